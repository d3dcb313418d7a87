/*
 * Runs the engine against the real espeak-ng library, mostly through a Voice, and judges the
 * speech by the WAV file it leaves. The fixture skips its tests where the library cannot be
 * loaded, while the EspeakUnavailable test needs no espeak-ng, as it names libraries that cannot
 * serve. One engine holds the library at a time, from a successful open until it is destroyed, so
 * the tests end one engine before another is to speak. An engine that cannot open reports a
 * silenceReason() and stays quiet without throwing.
 */
#include "EspeakEngine.h"
#include "Voice.h"

#include "TestSupport.h"
#include "WavReading.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>

namespace rixam::speech {
namespace {

const std::string kReply = "HELLO, I AM RIX. WHAT IS YOUR NAME?";

// Speaks `text` as a reply into a fresh WAV file and reads it back.
test::WavContents spokenReply(const std::string& text, EspeakSettings settings = {})
{
    // Declared before the voice, so the engine is destroyed before its directory. The file is read
    // while the engine still exists, which relies on it being complete after each utterance.
    rixam::test::TempDir dir;
    Voice voice{std::make_unique<EspeakEngine>(dir / "reply.wav", std::move(settings))};
    voice.speakReply(text, false);
    return test::readWav(dir / "reply.wav");
}

// The tests that speak need the library; without it they are skipped, and
// say so.
class EspeakPresent : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running. The library name comes from default
    // settings, so the probe loads what the engines in these tests load.
    void SetUp() override
    {
        void* library = dlopen(EspeakSettings{}.library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            // dlerror() may return null, and streaming a null character pointer is undefined,
            // hence the substitute text below.
            const char* error = dlerror();
            GTEST_SKIP() << "espeak-ng is not installed here: " << (error != nullptr ? error : "no reason given");
        }
        // The probe gives its reference back, leaving the engine to load the library for itself.
        dlclose(library);
    }

    rixam::test::TempDir dir;
};

TEST_F(EspeakPresent, AReplyIsSpokenIntoTheWavFile)
{
    const auto file = dir / "out.wav";
    auto engine = std::make_unique<EspeakEngine>(file);
    // Moving the unique_ptr hands over ownership but not the object, so this reference stays valid
    // as long as the voice lives.
    const EspeakEngine& espeak = *engine;
    Voice voice{std::move(engine)};
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing starts before the first utterance";

    voice.speakReply(kReply, false);
    EXPECT_EQ(espeak.silenceReason(), "");
    EXPECT_NE(voice.lastHandle(), 0u);

    const auto wav = test::readWav(file);
    ASSERT_EQ(wav.problem, "");
    // The limits are wide because voices differ in rate, length and level. They rule out silence
    // and noise near zero: a peak of 3000 is about 9% of full 16-bit scale.
    EXPECT_GE(wav.sampleRate, 8000u);
    EXPECT_GT(wav.seconds(), 0.3);
    EXPECT_LT(wav.seconds(), 10.0);
    EXPECT_GT(wav.peak(), 3000);
    EXPECT_GT(wav.rms(), 300.0);
}

TEST_F(EspeakPresent, TheUtterancesOfARunFollowEachOtherInOneFile)
{
    const auto file = dir / "out.wav";
    std::size_t reply = 0;
    {
        Voice voice{std::make_unique<EspeakEngine>(file)};
        voice.speakReply(kReply, false);
        reply = test::readWav(file).samples.size();
        voice.speakPhrase("Hello!  I am rixam.  How are you?");
        const auto withPhrase = test::readWav(file).samples.size();
        voice.speakReply("THE DEMO IS NOT HEARD.", true);
        const auto wav = test::readWav(file);

        ASSERT_EQ(wav.problem, "");
        EXPECT_GT(reply, 0u);
        // In a mono file half the sample rate is half a second, so the phrase must add at least
        // that much after the reply.
        EXPECT_GT(withPhrase, reply + wav.sampleRate / 2);
        // The reply flagged as belonging to the demo adds no samples.
        EXPECT_EQ(wav.samples.size(), withPhrase);
    }

    // The next run starts the file afresh.
    Voice nextRun{std::make_unique<EspeakEngine>(file)};
    nextRun.speakPhrase("Good Bye");
    const auto next = test::readWav(file);
    EXPECT_EQ(next.problem, "");
    EXPECT_GT(next.samples.size(), 0u);
    // "Good Bye" is shorter than the first reply alone, so a smaller count shows that the old
    // samples are gone.
    EXPECT_LT(next.samples.size(), reply);
}

TEST_F(EspeakPresent, TheSettingsChooseTheSpeedAndAMissingVoiceFallsBackToEnglish)
{
    EspeakSettings slow;
    slow.wordsPerMinute = 100;
    EspeakSettings fast;
    fast.wordsPerMinute = 300;
    // The speeds differ threefold, but pauses need not shrink in proportion, so a ratio of 1.8 is
    // enough.
    EXPECT_GT(spokenReply(kReply, slow).seconds(), 1.8 * spokenReply(kReply, fast).seconds());

    EspeakSettings unknown;
    unknown.voice = "no-such-voice";
    const auto wav = spokenReply(kReply, unknown);
    EXPECT_EQ(wav.problem, "");
    EXPECT_GT(wav.seconds(), 0.3);
    EXPECT_GT(wav.peak(), 3000);
}

TEST_F(EspeakPresent, OneEngineAtATimeHasTheLibrary)
{
    auto first = std::make_unique<EspeakEngine>(dir / "first.wav");
    ASSERT_TRUE(first->open().has_value()) << first->silenceReason();

    EspeakEngine second(dir / "second.wav");
    // The first engine still has the library. The second must be refused, explain itself and leave
    // no file behind.
    EXPECT_FALSE(second.open().has_value());
    EXPECT_NE(second.silenceReason(), "");
    EXPECT_NO_THROW(second.say(1, "hello"));
    EXPECT_FALSE(std::filesystem::exists(dir / "second.wav"));

    // Given back, the library starts again for the next engine.
    first.reset();
    const auto wav = spokenReply(kReply);
    EXPECT_EQ(wav.problem, "");
    EXPECT_GT(wav.seconds(), 0.3);
}

TEST_F(EspeakPresent, AFileThatCannotBeWrittenLeavesTheEngineSilent)
{
    EspeakEngine engine(dir / "no-such-folder" / "out.wav");
    EXPECT_FALSE(engine.open().has_value());
    EXPECT_NE(engine.silenceReason(), "");
    EXPECT_NO_THROW(engine.say(1, "hello"));
    EXPECT_NO_THROW(engine.close(1));
}

// Without a usable library every call is a quiet no-op.
TEST(EspeakUnavailable, EveryCallDoesNothingAndNothingFails)
{
    const char* libraries[] = {
        "libespeak-ng-not-installed.so.1",  // no such file
        "libm.so.6",                        // loads, but has none of the entries
    };
    for (const char* library : libraries) {
        rixam::test::TempDir dir;
        EspeakSettings settings;
        settings.library = library;
        // Both constructors are tried, the one that writes a file and the one that plays aloud.
        for (const bool toFile : {true, false}) {
            auto engine = toFile ? std::make_unique<EspeakEngine>(dir / "out.wav", settings)
                                 : std::make_unique<EspeakEngine>(settings);
            EXPECT_FALSE(engine->open().has_value()) << library;
            EXPECT_NE(engine->silenceReason(), "") << library;
            EXPECT_NO_THROW(engine->say(1, "hello"));
            EXPECT_NO_THROW(engine->close(1));
            EXPECT_NO_THROW(engine->waitUntilSpoken());

            Voice voice{std::move(engine)};
            voice.speakReply(kReply, false);
            voice.speakPhrase("Good Bye");
            voice.waitUntilSpoken();
            // Handle 0 means that no open has ever succeeded.
            EXPECT_EQ(voice.lastHandle(), 0u) << library;
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "out.wav")) << library;
    }
}

}  // namespace
}  // namespace rixam::speech
