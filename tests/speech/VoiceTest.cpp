/*
 * Checks the order and content of the calls Voice makes to its engine, with a RecordingEngine in
 * place of real speech. A test fills the Script with handles to give out or a call to fail,
 * speaks, and compares the log of calls. An utterance is open, say, close on one handle; replies
 * are put in lower case first, phrases are passed on as written, and demo replies make no call.
 * Faults thrown by the engine must stay inside Voice.
 */
#include "Voice.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rixam::speech {
namespace {

// What a recording engine was asked, and how it answers.
struct Script {
    // "open", "say <handle> <text>", "close <handle>", "wait", in order.
    std::vector<std::string> calls;
    // Results of the opens to come; an unscripted open gives no handle.
    std::deque<std::optional<Handle>> opens;
    // Thrown by the call whose name it is ("open", "say", "close", "wait").
    std::string failing;
    // Can be replaced by a function that throws something not derived from std::exception.
    std::function<void()> fault = [] { throw std::runtime_error("engine fault"); };
};

// Keeps only a reference to the Script, so a test can still change the answers and read the log
// after Voice has taken ownership of the engine. The Script must therefore outlive the Voice.
class RecordingEngine final : public SpeechEngine {
public:
    explicit RecordingEngine(Script& script) : m_script(script) {}

    std::optional<Handle> open() override
    {
        // Recording comes first: when "open" is set to fail, the exception leaves here before a
        // scripted handle is used up.
        record("open", "open");
        if (m_script.opens.empty()) {
            return std::nullopt;
        }
        const auto result = m_script.opens.front();
        m_script.opens.pop_front();
        return result;
    }
    void say(Handle channel, std::string_view text) override
    {
        record("say", "say " + std::to_string(channel) + " " + std::string(text));
    }
    void close(Handle channel) override { record("close", "close " + std::to_string(channel)); }
    void waitUntilSpoken() override { record("wait", "wait"); }

private:
    // The call is logged before the fault is raised, so a failing call still shows in the list.
    void record(const std::string& name, std::string call)
    {
        m_script.calls.push_back(std::move(call));
        if (m_script.failing == name) {
            m_script.fault();
        }
    }

    Script& m_script;
};

class VoiceTest : public ::testing::Test {
protected:
    // Order matters: members are built from the top and destroyed from the bottom, so the script
    // exists for as long as the engine refers to it.
    Script script;
    Voice voice{std::make_unique<RecordingEngine>(script)};
};

using Calls = std::vector<std::string>;

TEST_F(VoiceTest, EachReplyOpensSaysInLowerCaseAndClosesItsOwnChannel)
{
    script.opens = {4, 9};
    voice.speakReply("HELLO, JOHN!", false);
    voice.speakReply("HOW ARE YOU?,I'M FINE.", false);

    EXPECT_EQ(script.calls, (Calls{"open", "say 4 hello, john!", "close 4",
                                   "open", "say 9 how are you?,i'm fine.", "close 9"}));
    EXPECT_EQ(voice.lastHandle(), 9u);
}

TEST_F(VoiceTest, LowerCasesTheLettersOfEveryAlphabetAndKeepsEveryOtherCharacter)
{
    struct Case {
        std::string_view reply;
        std::string_view spoken;
    };
    // The texts are UTF-8, where most of these letters take several bytes, so lowering single
    // bytes would not do. Characters without case, such as digits, signs and Japanese, must come
    // through unchanged, as must the already small ß. An empty reply is still opened, said and
    // closed.
    const Case cases[] = {
        {"ÇA VA, ÉLODIE? ÜBER 42 STRAßEN", "ça va, élodie? über 42 straßen"},
        {"ΓΕΙΑ ΧΑΡΑ, ΦΙΛΕ", "γεια χαρα, φιλε"},
        {"ПРИВЕТ, МИР! ЁЖИК", "привет, мир! ёжик"},
        {"I'M 100% SURE :-) <OK> @ #1\tTAB", "i'm 100% sure :-) <ok> @ #1\ttab"},
        {"already lower, 日本語 €", "already lower, 日本語 €"},
        {"", ""},
    };
    for (const auto& c : cases) {
        script.calls.clear();
        script.opens = {1};
        voice.speakReply(c.reply, false);
        EXPECT_EQ(script.calls, (Calls{"open", "say 1 " + std::string(c.spoken), "close 1"})) << c.reply;
    }
}

TEST_F(VoiceTest, RepliesOfTheDemoAreNotSpoken)
{
    script.opens = {3};
    voice.speakReply("HELLO, PERSONA.", true);
    // Not even open is called, so handle 3 is still waiting for the reply below.
    EXPECT_TRUE(script.calls.empty());
    EXPECT_EQ(voice.lastHandle(), 0u);

    voice.speakReply("BACK TO YOU.", false);
    EXPECT_EQ(script.calls, (Calls{"open", "say 3 back to you.", "close 3"}));
}

TEST_F(VoiceTest, PhrasesAreSpokenAsTheyAreWritten)
{
    script.opens = {2};
    voice.speakPhrase("Hello!  I am rixam.  How are you?");
    EXPECT_EQ(script.calls, (Calls{"open", "say 2 Hello!  I am rixam.  How are you?", "close 2"}));
}

TEST_F(VoiceTest, AFailedOpenKeepsThePreviousHandleForSayAndClose)
{
    // The handle starts at 0 and changes only when an open succeeds. The first failure therefore
    // speaks on 0, the second utterance gets 5, and the third, failing again, goes on using 5.
    script.opens = {std::nullopt, 5, std::nullopt};
    voice.speakReply("ONE", false);
    voice.speakPhrase("Two");
    voice.speakReply("THREE", false);

    EXPECT_EQ(script.calls, (Calls{"open", "say 0 one", "close 0",
                                   "open", "say 5 Two", "close 5",
                                   "open", "say 5 three", "close 5"}));
    EXPECT_EQ(voice.lastHandle(), 5u);
}

TEST(VoiceFaults, AStepThatThrowsIsSkippedAndTheNextStepsStillRun)
{
    struct Case {
        std::string failing;
        std::function<void()> fault;
        Calls second;  // the calls of the utterance made while the step fails
    };
    const auto stdError = [] { throw std::runtime_error("engine fault"); };
    // An int is thrown to show that catching std::exception alone would not be enough.
    const auto otherError = [] { throw 42; };
    // When open throws, handle 8 is never handed out and the utterance goes on with 3 from the
    // first one. When say or close throws, 8 has already been taken, and a failed say must still
    // be followed by close.
    const std::vector<Case> cases = {
        {"open", stdError, {"open", "say 3 hi", "close 3"}},
        {"open", otherError, {"open", "say 3 hi", "close 3"}},
        {"say", stdError, {"open", "say 8 hi", "close 8"}},
        {"say", otherError, {"open", "say 8 hi", "close 8"}},
        {"close", stdError, {"open", "say 8 hi", "close 8"}},
        {"close", otherError, {"open", "say 8 hi", "close 8"}},
    };
    for (const auto& c : cases) {
        Script script;
        Voice voice{std::make_unique<RecordingEngine>(script)};
        script.opens = {3, 8};
        voice.speakPhrase("first");
        // Drops the calls of the first utterance, which only served to set the last handle to 3.
        script.calls.clear();
        script.failing = c.failing;
        script.fault = c.fault;

        EXPECT_NO_THROW(voice.speakReply("HI", false)) << c.failing;
        EXPECT_EQ(script.calls, c.second) << c.failing;
        // The next utterance is not held up by the failed one.
        script.calls.clear();
        script.failing.clear();
        // Replaces the whole queue, so an 8 left over from a failed open cannot be given to this
        // utterance.
        script.opens = {11};
        voice.speakPhrase("again");
        EXPECT_EQ(script.calls, (Calls{"open", "say 11 again", "close 11"})) << c.failing;
    }
}

TEST_F(VoiceTest, WaitingIsPassedToTheEngineAndItsFaultStaysInside)
{
    voice.waitUntilSpoken();
    script.failing = "wait";
    EXPECT_NO_THROW(voice.waitUntilSpoken());
    // The second wait is in the log although it threw.
    EXPECT_EQ(script.calls, (Calls{"wait", "wait"}));
}

TEST(VoiceWithoutSpeech, SpeaksNothingAndNeverFails)
{
    // Three ways to have no speech: no engine given, a null engine pointer, and an engine that
    // does nothing. All must behave alike and leave the handle at 0.
    Voice none;
    Voice null{nullptr};
    Voice silent{std::make_unique<SilentEngine>()};
    for (Voice* voice : {&none, &null, &silent}) {
        EXPECT_NO_THROW(voice->speakReply("HELLO", false));
        EXPECT_NO_THROW(voice->speakReply("HELLO", true));
        EXPECT_NO_THROW(voice->speakPhrase("Good Bye"));
        EXPECT_NO_THROW(voice->waitUntilSpoken());
        EXPECT_EQ(voice->lastHandle(), 0u);
    }
}

}  // namespace
}  // namespace rixam::speech
