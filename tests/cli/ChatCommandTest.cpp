/*
 * Runs the chat command in-process, feeds it typed lines and checks the exit status, the two
 * output streams and the files it leaves. With --json the tests parse standard output line by line
 * through objects(), so a stray line of plain text already fails there. A fixed --seed is given
 * where the persona's random choices could change the expected replies. One test skips the command
 * and drives ConsoleDialogs directly, to see exactly what a box prints and reads.
 */
#include "CliRun.h"
#include "ConsoleDialogs.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace rixam::cli {
namespace {

TEST(ChatJson, WritesOneObjectPerInputLine)
{
    test::TempDir dir;
    // The empty middle line counts as input too: it gets the same reply as "X", and three lines
    // give three objects.
    const auto run = runWith({"chat", "--json", "--seed", "1", "--dir", dir.path().string(), "--name", "john"},
                             "X\n\nHELLO\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(objects[i]["display"], nlohmann::json::array({"", "TALK TO ME DON'T BE SHY."}));
        // A reply that is not spoken gives null, not an empty string.
        EXPECT_TRUE(objects[i]["spoken"].is_null());
        EXPECT_EQ(objects[i]["messages"], nlohmann::json::array());
        EXPECT_EQ(objects[i]["prompts"], nlohmann::json::array());
        EXPECT_EQ(objects[i]["ended"], false);
    }
    const auto& state = objects[2]["state"];
    EXPECT_EQ(state["name"], "JOHN");
    EXPECT_EQ(state["sex"], "M");
    // For the counters only the type is checked, so the test does not depend on how a greeting is
    // counted.
    for (const auto* count : {"talkAboutMeCount", "insultCount", "swearCount", "hateCount", "gibberishCount",
                              "notUnderstoodCount", "complimentCount", "loveCount", "moodCount", "putDownCount"}) {
        EXPECT_TRUE(state[count].is_number_integer()) << count;
    }
    for (const auto* slot : {"subject", "nextTopic", "yesNoTopic"}) {
        EXPECT_TRUE(state[slot].is_string()) << slot;
    }
    EXPECT_TRUE(state["questionNumber"].is_number_integer());
    EXPECT_EQ(objects[2]["display"], nlohmann::json::array({"", "HI JOHN"}));
    // The spoken text is kept apart from the display: it has a leading comma and lacks the blank
    // first line.
    EXPECT_EQ(objects[2]["spoken"], ",HI JOHN");
}

TEST(ChatJson, AnInputBoxTakesTheNextLineAsItsAnswer)
{
    test::TempDir dir;
    // Seeded: the subject the renaming leaves could otherwise bore the persona at random.
    const auto run = runWith({"chat", "--json", "--seed", "1", "--dir", dir.path().string(), "--name", "john"},
                             "I AM NOT JOHN\nbob\nHELLO\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    // Three input lines give two objects. The box opened by the first line consumes "bob", which
    // therefore gets no object of its own and shows up as the answer under "prompts".
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["prompts"],
              nlohmann::json::parse(R"([{"title": "NAME CHANGING", "answer": "bob",
                                        "prompt": "YOU'RE NOT JOHN?  THEN WHAT'S YOUR ``NEW NAME''?"}])"));
    EXPECT_EQ(objects[0]["display"], nlohmann::json::array({"", "HELLO, BOB, FORMER JOHN"}));
    EXPECT_EQ(objects[1]["display"], nlohmann::json::array({"", "HI BOB"}));
    EXPECT_EQ(objects[1]["state"]["name"], "BOB");
}

// Answers every read with "bob" and notes the prompt it was asked to show.
class PromptRecorder final : public LineSource {
public:
    std::optional<std::string> readLine(std::string_view prompt) override
    {
        prompts.emplace_back(prompt);
        return "bob";
    }
    std::vector<std::string> prompts;
};

// In JSON mode the question must stay off the output and the reader gets an empty prompt.
// Otherwise the question is printed as a marked line and the reader is asked to show "? ".
TEST(ChatJson, AnInputBoxPutsNothingButObjectsOnStandardOutput)
{
    for (const bool json : {true, false}) {
        PromptRecorder lines;
        std::ostringstream out;
        ConsoleDialogs dialogs(lines, out, json);
        dialogs.collect(json);
        EXPECT_EQ(dialogs.askText("NAME CHANGING", "NEW NAME?"), "bob");
        // An empty prompt is still an entry in the list, so this also proves that exactly one line
        // was read.
        EXPECT_EQ(lines.prompts, std::vector<std::string>{json ? "" : "? "}) << json;
        EXPECT_EQ(out.str(), json ? "" : "[NAME CHANGING] NEW NAME?\n");
    }
}

// Five lines go in, but the fourth "I HATE YOU" ends the program. HELLO stays unread, which leaves
// four objects instead of five.
TEST(ChatJson, NothingMoreIsReadOnceThePersonaEndsTheProgram)
{
    test::TempDir dir;
    const auto run = runWith({"chat", "--json", "--seed", "7", "--dir", dir.path().string()},
                             "I HATE YOU\nI HATE YOU\nI HATE YOU\nI HATE YOU\nHELLO\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[2]["ended"], false);
    EXPECT_EQ(objects[3]["ended"], true);
    // The farewell has to be the last message of the turn; others may come before it.
    EXPECT_EQ(objects[3]["messages"].back(), "Since you hate me so much I don't want to talk to you, GOOD BYE!  "
                                             "And another thing I won't Save changes!");
}

// Without --dir the directory comes from XDG_DATA_HOME, which the test environment points at a
// scratch directory, so LEARN.DAT is not created among the user's own data.
TEST(ChatOptions, TheDefaultDirectoryIsThePerUserDataDirectoryAndIsCreated)
{
    const auto run = runWith({"chat", "--json"}, "HELLO\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Stops the test here, since a path must not be built from a null pointer.
    ASSERT_NE(dataHome, nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataHome) / "rixam" / "LEARN.DAT"));
}

// Both runs share one directory, so the first must also leave nothing behind that changes the
// second.
TEST(ChatJson, TheSameSeedRepeatsARunExactly)
{
    test::TempDir dir;
    const std::vector<std::string> args{"chat", "--json", "--seed", "42", "--dir", dir.path().string()};
    const std::string input = "TELL ME SOMETHING\nWHAT DO YOU WANT TO TALK ABOUT\nZZZ\n";
    const auto first = runWith(args, input);
    const auto second = runWith(args, input);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.objects().size(), 3u);
    // Compares the raw text, so the state and the order of keys count as well as the replies.
    EXPECT_EQ(first.out, second.out);
}

// The name " rixanne " is replaced by NIXA. The notice about it goes to standard error, where it
// cannot mix with the JSON objects.
TEST(ChatOptions, NameRulesApplyToTheNewPerson)
{
    test::TempDir dir;
    const auto run = runWith({"chat", "--json", "--dir", dir.path().string(), "--name", " rixanne ", "--sex", "F"},
                             "ZZZ\n");
    ASSERT_EQ(run.status, 0);
    // at(0) throws when nothing was printed, so the test fails instead of reading past the end.
    EXPECT_EQ(run.objects().at(0)["state"]["name"], "NIXA");
    EXPECT_EQ(run.objects().at(0)["state"]["sex"], "F");
    EXPECT_NE(run.err.find("I'll call you NIXA."), std::string::npos);
}

TEST(ChatOptions, BadInputGetsAnErrorAndAFailureStatus)
{
    test::TempDir dir;
    // A plain file, so that "file/sub" below cannot be created as a directory.
    test::writeFile(dir / "file", "x");
    const std::vector<std::vector<std::string>> cases{
        {"chat", "--bogus"},
        {"chat", "--sex", "X"},
        {"chat", "--seed", "many"},
        {"chat", "--learning", "maybe"},
        {"chat", "--dir", (dir / "file" / "sub").string()},
        {"chat", "--dir", dir.path().string(), "--name", "  "},
        {},
    };
    for (const auto& args : cases) {
        const auto run = runWith(args);
        // The last argument labels the case. back() on an empty list is undefined, hence the
        // "(none)".
        EXPECT_NE(run.status, 0) << (args.empty() ? "(none)" : args.back());
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(ChatOptions, HelpAndVersionSucceed)
{
    EXPECT_EQ(runWith({"--version"}).status, 0);
    const auto help = runWith({"chat", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--seed"), std::string::npos);
}

TEST(ChatSpeech, WhatRixSaysCanGoIntoAWavFile)
{
    test::TempDir dir;
    const auto wav = dir / "said.wav";
    const auto run = runWith({"chat", "--json", "--seed", "1", "--dir", dir.path().string(), "--speech-wav",
                              wav.string()},
                             "HELLO\nX\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The chat itself has to succeed without the speech program too: its status was checked above,
    // before this way out.
    if (!std::filesystem::exists(wav)) {
        GTEST_SKIP() << "espeak-ng is not installed here, so nothing is spoken";
    }
    // A RIFF header and well over a tenth of a second of 16-bit samples at 22050 Hz.
    EXPECT_EQ(test::readFile(wav).substr(0, 4), "RIFF");
    // 44 bytes are the plain WAV header. 4410 bytes are 2205 samples of two bytes each, and 2205 /
    // 22050 = 0.1 seconds.
    EXPECT_GT(std::filesystem::file_size(wav), 44u + 4410u);
    EXPECT_EQ(run.objects().size(), 2u);  // speaking changes nothing the console prints
}

}  // namespace
}  // namespace rixam::cli
