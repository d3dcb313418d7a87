// Lines of many sentences: how a line is cut into cycles and what the
// cycles answer together, and that a turn takes time linear in its line.

#include "engine/PipelineSteps.h"
#include "engine/ReplyEngine.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace rixam {
namespace {

using Lines = std::vector<std::string>;

// The replies taught in every case: a phrase, a sentence and a reply too
// long to show.
const std::string kTaught = "True\r\nROVER\r\nWOOF\r\nFalse\r\nHELLO\r\nHI THERE\r\nTrue\r\nLONGWINDED\r\n"
                            + std::string(200, 'W') + "\r\n";

// The display of one line said to a new conversation.
Lines answer(const std::string& line, bool learning, std::size_t entries = 0)
{
    test::EngineFixture fixture;
    fixture.conversation.profile.name = "JOHN";
    fixture.conversation.profile.sex = "M";
    fixture.conversation.learning = learning;
    test::RecordingDialogs dialogs;
    test::TempDir dir;
    std::string taught = kTaught;
    for (std::size_t i = 0; i < entries; ++i) {
        const auto n = std::to_string(i);
        taught += (i % 2 == 0 ? "True\r\nTAUGHT PHRASE " : "False\r\nTAUGHT SENTENCE ") + n + "\r\nREPLY " + n + "\r\n";
    }
    test::writeFile(dir / "LEARN.DAT", taught);
    ReplyEngine engine{fixture.random, fixture.clock, fixture.settings, dir.path()};
    return engine.submitLine(fixture.conversation, line, dialogs).display;
}

// The rule cut by cut, each time searching the whole remainder afresh.
std::string cutFirstSentence(std::string& sentence)
{
    for (const char terminator : {'.', '!', '?'}) {
        const auto position = sentence.find(terminator);
        if (position != std::string::npos) {
            std::string remainder = sentence.substr(position + 1);
            sentence.resize(position + 1);
            return remainder;
        }
    }
    return {};
}

TEST(SentenceCutter, CutsEveryRemainderAsCuttingItAfreshWould)
{
    const std::string lines[] = {
        "HELLO. HOW ARE YOU?", "HI! WHAT IS THIS.", "A? B! C?", "A! B! C! D.", "...", "!?!?", ". ! ? . ! ?",
        "NO TERMINATOR", "", "A.B.C", "?A!B.C?D!E.F",
    };
    for (const auto& line : lines) {
        pipeline::SentenceCutter cutter(line);
        std::string sentence = line;
        for (;;) {
            std::string remainder = cutFirstSentence(sentence);
            EXPECT_EQ(cutter.next(), sentence) << line;
            EXPECT_EQ(cutter.rest(), remainder) << line;
            if (remainder.empty()) {
                break;
            }
            sentence = remainder;
        }
    }
}

TEST(SentenceCycles, TrickyLinesGetTheirAnswers)
{
    struct Case {
        std::string line;
        bool learning;
        Lines display;
    };
    const Case cases[] = {
        // Cut at the first terminator of the first kind found, wherever it stands.
        {"hello. how are you?", true, {"", "HI JOHN", "I AM FINE. HOW ABOUT YOU?"}},
        {"HI! WHAT IS THIS.", true, {"", "UMM, I DON'T KNOW."}},
        {"WOW! REALLY? YES", true, {"", "REALLY?"}},
        {"A? B! C?", true, {"", "DO YOU LIKE TALKING TO ME?"}},
        // A remainder of at most two characters (not bytes) is not answered.
        {"OK. X", true, {"", "PLEASE GO ON."}},
        {"OK.\xC3\x89\xC3\x89", true, {"", "PLEASE GO ON."}},
        {"...", true, {"", "DO YOU LIKE TALKING TO ME?"}},
        {". . . .", true, {"", "DO YOU LIKE TALKING TO ME?"}},
        {"   ", true, {"", "DO YOU LIKE TALKING TO ME?"}},
        // The lookup takes the whole line, in every cycle, with learning on only.
        {"HELLO", true, {"", "HI THERE"}},
        {"HELLO...", true, {"", "HI THERE"}},
        {"HELLO. HELLO", true, {"", "HI JOHN", "HI JOHN"}},
        {"HELLO. HELLO", false, {"", "HI JOHN", "HI JOHN"}},
        {"MY DOG ROVER. RAN AWAY. TODAY", true, {"", "WOOF", "", "WOOF", "", "WOOF"}},
        {"MY DOG ROVER. RAN AWAY. TODAY", false, {"", "IS THAT GOOD?", "TODAY IS 12-22-2026"}},
        {"YOU ARE STUPID. YOU ARE STUPID. YOU ARE STUPID", true, {"", "DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.", "I DON'T LIKE BEING CALLED STUPID", "I THINK YOU'RE STUPID ALSO."}},
        // What all cycles say together is too long to show.
        {"LONGWINDED", true, {"", std::string(200, 'W')}},
        {"SO LONGWINDED. YES", true, {"", "AHHHHH!  I'M VERY CONFUSED.", "TALK IN PLAIN ENGLISH"}},
        {"WHY? HI! THERE. HELLO", true, {"", "HI JOHN", "HI JOHN"}},
        {"HELLO.HI", true, {"", "HI JOHN"}},
        {"HELLO. HI", true, {"", "HI JOHN", "HI JOHN"}},
        {"HELLO.\xC3\x89""HI", true, {"", "HI JOHN", "HI JOHN"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.line, c.learning), c.display) << c.line;
    }
}

// This thread's processor time: a loaded machine's waiting does not count.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Lines of many shapes, each long enough that a turn taking time quadratic
// in its line would need minutes, answered over thousands of taught
// replies. The bound leaves room for a slow machine and a sanitizer build.
TEST(SentenceCycles, ALongLineOfAnyShapeIsAnsweredInTimeLinearInItsLength)
{
    constexpr std::size_t kLength = 200 * 1024;
    const auto repeated = [](const std::string& part) {
        std::string line;
        while (line.size() < kLength) {
            line += part;
        }
        return line;
    };
    const struct {
        const char* shape;
        std::string line;
    } lines[] = {
        {"short sentences", repeated("A. ")},
        {"only terminators", repeated(".")},
        {"other terminators", repeated("A? B! ")},
        {"only blanks", repeated(" ")},
        {"one long sentence", repeated("ROVER ") + "."},
        {"repeated keywords", repeated("YOU ARE STUPID. I LOVE YOU! ")},
        {"one long word", repeated("Z")},
        {"letters beyond ASCII", repeated("\xC3\x89. ")},
    };
    for (const auto& [shape, line] : lines) {
        const double start = threadSeconds();
        answer(line, true, 3000);
        const double seconds = threadSeconds() - start;
        EXPECT_LT(seconds, 30.0) << shape;
        RecordProperty(shape, std::to_string(seconds));
        std::printf("%s: %.3f s\n", shape, seconds);
    }
}

}  // namespace
}  // namespace rixam
