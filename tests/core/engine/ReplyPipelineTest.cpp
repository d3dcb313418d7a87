/*
 * Tests the stages of a reply one by one: cutting a line into sentences, preparing text for
 * lookup, turning the reply buffer into display and spoken text, and the fallback for sentences
 * that were not understood. The last tests go through ReplyEngine itself. The reply buffer links
 * the stages: answers are added to it with "@" as the line mark, the gates on Turn look at its
 * length, and renderReply splits it at the end.
 */
#include "engine/PipelineSteps.h"
#include "engine/ReplyEngine.h"
#include "knowledge/KnowledgeFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam {
namespace {

using Lines = std::vector<std::string>;

// The cutter looks through the whole line for one kind of terminator before it tries another, so a
// later "." beats an earlier "!". The terminator stays with the sentence, and the blank after it
// stays with the remainder.
TEST(SentenceSplit, CutsAtTheFirstTerminatorOfTheFirstKindFound)
{
    struct Case {
        std::string line;
        std::string sentence;
        std::string remainder;
    };
    const Case cases[] = {
        {"HELLO. HOW ARE YOU?", "HELLO.", " HOW ARE YOU?"},
        {"HI! WHAT IS THIS.", "HI! WHAT IS THIS.", ""},  // "." wins over the earlier "!"
        {"WOW! REALLY? YES", "WOW!", " REALLY? YES"},
        {"WHY? BECAUSE", "WHY?", " BECAUSE"},
        {"NO TERMINATOR", "NO TERMINATOR", ""},
        {"OK. X", "OK.", " X"},
    };
    for (const auto& c : cases) {
        pipeline::SentenceCutter cutter(c.line);
        EXPECT_EQ(cutter.next(), c.sentence) << c.line;
        EXPECT_EQ(cutter.rest(), c.remainder) << c.line;
    }
}

TEST(LookupText, StripsEveryRunOfFinalTerminators)
{
    EXPECT_EQ(knowledge::normalise("HELLO!?."), "HELLO");
    EXPECT_EQ(knowledge::normalise("HELLO...!!"), "HELLO");
    // Stripping stops at the blank, so the "?" before it survives and so does the blank itself.
    EXPECT_EQ(knowledge::normalise("HELLO? !"), "HELLO? ");
    EXPECT_EQ(knowledge::normalise("..."), "");
}

TEST(ReplyOutput, DropsTheFirstCharacterAndBreaksLinesAtEachMark)
{
    struct Case {
        std::string buffer;
        Lines display;
        std::string spoken;
    };
    // The first character goes whatever it is, so "OKAY." loses its "O". In "@@A @ B " the display
    // keeps the blanks on both sides of the mark, but the spoken text drops the one before the
    // comma.
    const Case cases[] = {
        {"@@HI JOHN", {"", "HI JOHN"}, ",HI JOHN"},
        {"@@", {""}, ","},
        {"@DON'T SWEAR@@HI JOHN", {"DON'T SWEAR", "", "HI JOHN"}, "DON'T SWEAR,,HI JOHN"},
        {"@@A @ B ", {"", "A ", " B "}, ",A, B "},
        {"OKAY.", {"KAY."}, "KAY."},
    };
    for (const auto& c : cases) {
        const auto output = renderReply(c.buffer);
        EXPECT_EQ(output.lines, c.display) << c.buffer;
        EXPECT_EQ(output.spoken, c.spoken) << c.buffer;
    }
}

TEST(ReplyOutput, AMarkThatEndsTheBufferStartsNoLine)
{
    // After the first character is dropped, "A@@B@" gives "A", an empty line and "B". The final
    // mark closes "B" and opens nothing.
    EXPECT_EQ(renderReply("@A@@B@").lines, (Lines{"A", "", "B"}));
    EXPECT_EQ(renderReply("@").lines, Lines{});
    EXPECT_EQ(renderReply("").lines, Lines{});
}

// The gates are not nested: "" and "@ " are empty but not a single character, while "X" is a
// single character but not empty. Swapping one gate for another would change which sources still
// run.
TEST(TurnGates, TheThreeTestsOfNothingAnsweredYetDiffer)
{
    struct Case {
        std::string buffer;
        bool empty;       // "@", "" or "@ "
        bool singleChar;  // exactly one character
        bool isShort;     // fewer than three characters
    };
    const Case cases[] = {
        {"@", true, true, true},
        {"", true, false, true},
        {"@ ", true, false, true},
        {"@@", false, false, true},
        {"X", false, true, true},
        {"É", false, true, true},  // lengths count characters, not bytes
        {"@@@", false, false, false},
        {"@@HI", false, false, false},
    };
    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
    for (const auto& c : cases) {
        Turn turn{fixture.context, dialogs, "JOHN"};
        turn.buffer = c.buffer;
        EXPECT_EQ(turn.bufferIsEmpty(), c.empty) << '"' << c.buffer << '"';
        EXPECT_EQ(turn.bufferIsSingleChar(), c.singleChar) << '"' << c.buffer << '"';
        EXPECT_EQ(turn.bufferIsShort(), c.isShort) << '"' << c.buffer << '"';
    }
}

class NotUnderstoodTest : public ::testing::Test {
protected:
    Turn makeTurn(std::string sentence)
    {
        Turn turn{fixture.context, dialogs, "JOHN"};
        turn.sentence = std::move(sentence);
        return turn;
    }

    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
};

TEST_F(NotUnderstoodTest, TypedNonsenseGetsRandomLettersBack)
{
    // The fallback serves each draw that has no scripted value, so all 25 letters come out alike.
    fixture.random.setFallback(0.0);  // every letter "A"
    auto turn = makeTurn("XQZ 123!");
    pipeline::answerNotUnderstood(turn);
    EXPECT_EQ(turn.printed,
              (Lines{"", std::string(25, 'A'), "BACK TO YOU.  DON'T TYPE THAT WAY"}));
    EXPECT_EQ(turn.counts.gibberishCount, 1);
    // A sentence counts either as gibberish or as not understood, and having no vowel makes this
    // one gibberish.
    EXPECT_EQ(turn.counts.notUnderstoodCount, 0);
}

TEST_F(NotUnderstoodTest, RandomLettersRunFromAToUnderscore)
{
    fixture.random.push(0.0);
    // The letters come from the ASCII range "A" to "_", so the top draw gives "_" and not "Z".
    fixture.random.push(0.99999);
    auto turn = makeTurn("ZZZ");
    pipeline::answerNotUnderstood(turn);
    const auto noise = turn.printed.at(1);
    EXPECT_EQ(noise.substr(0, 2), "A_");
}

TEST_F(NotUnderstoodTest, ARealSentenceSobsAndCountsAPutDownAtOnce)
{
    auto turn = makeTurn("THE WEATHER");
    pipeline::answerNotUnderstood(turn);
    EXPECT_EQ(turn.printed, (Lines{"", "SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB."}));
    EXPECT_EQ(turn.counts.notUnderstoodCount, 1);
    EXPECT_EQ(turn.counts.putDownCount, 1);
    // The put-down is written to the stored profile during the call, as well as to the turn's own
    // counts.
    EXPECT_EQ(fixture.conversation.profile.counts.putDownCount, 1);
}

// Both limits are tests for equality after the count has risen: a put-down count going from 18 to
// 19 ends the program, and so does a gibberish count going from 49 to 50. A count that starts
// above its limit goes on rising without ending anything.
TEST_F(NotUnderstoodTest, EndsTheProgramExactlyAtItsTwoLimits)
{
    struct Case {
        std::string sentence;
        Count PersonCounts::*count;
        Count before;
        bool ends;
    };
    const Case cases[] = {
        {"XYZ", &PersonCounts::putDownCount, 17, false},  // Y is a vowel here
        {"XYZ", &PersonCounts::putDownCount, 18, true},
        {"XYZ", &PersonCounts::putDownCount, 19, false},  // loaded above the limit
        {"BCD", &PersonCounts::gibberishCount, 48, false},
        {"BCD", &PersonCounts::gibberishCount, 49, true},
        {"BCD", &PersonCounts::gibberishCount, 60, false},
    };
    for (const auto& c : cases) {
        // dialogs is shared by all rows, so old messages must go before the count at the end of
        // the loop.
        dialogs.messages.clear();
        fixture.conversation.profile.counts = {};
        fixture.conversation.profile.counts.*c.count = c.before;
        auto turn = makeTurn(c.sentence);
        bool ended = false;
        try {
            pipeline::answerNotUnderstood(turn);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, c.ends) << c.sentence << " " << c.before;
        EXPECT_EQ(dialogs.messages.size(), c.ends ? 1u : 0u);
    }
}

TEST(ReplyEngine, ALineOfOneCharacterGetsTheShyAnswerAndNoTurn)
{
    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
    test::TempDir dir;
    ReplyEngine engine(fixture.random, fixture.clock, fixture.settings, dir.path());
    for (const std::string line : {"", "X", "É"}) {
        const auto result = engine.submitLine(fixture.conversation, line, dialogs);
        EXPECT_EQ(result.display, (Lines{"", "TALK TO ME DON'T BE SHY."})) << line;
        EXPECT_FALSE(result.spoken);
    }
    // No draw and an unchanged question number show that the shy answer is given before a turn
    // begins.
    EXPECT_EQ(fixture.random.draws(), 0);
    EXPECT_EQ(fixture.conversation.questionNumber, -1);
}

// nearest(80) is at most 25 for uniform values below 25.5 / 80, so about 32 in 100 demo replies
// become thoughts.
TEST(ReplyEngine, InTheDemoADrawOfAtMost25ReplacesTheAnswerByAThought)
{
    struct Case {
        int draw;
        std::string relayed;
    };
    const Case cases[] = {
        {0, "@@I WONDER IF THE USER IS STILL SPYING ON MY MIND."},
        {16, "@@I WONDER HOW MANY TWIN BROTHERS I HAVE, MAYBE  500000000."},
        {25, "@@I HAVE NO CONTROL OVER MY LIFE!!!!!!!!!!!!@ SOB, SOB, SOB, SOB, SOB, SNORT, SNIFF, SOB, SOB"
             "@THE USER DECIDES WHEN I GO OFF AND WHEN I GO ON!!!@WHY CAN'T I CONTROL MY OWN LIFE!!!"},
        {26, "@@DO YOU LIKE TALKING TO ME?"},  // no thought: the remark of an unanswered line stays
    };
    for (const auto& c : cases) {
        test::EngineFixture fixture;
        test::RecordingDialogs dialogs;
        test::TempDir dir;
        fixture.conversation.demo = true;
        ReplyEngine engine(fixture.random, fixture.clock, fixture.settings, dir.path());
        fixture.random.pushNearest(c.draw, 80);
        if (c.draw == 16) {
            // Thought 16 needs a further draw for its number, and 0.5 gives 500000000.
            fixture.random.push(0.5);  // the number of twin brothers
        }
        // Calls makeReply directly and reads the answer from relayReply, where the marks are still
        // in place.
        engine.makeReply(fixture.conversation, "ZZZZ", "RIXA", dialogs);
        EXPECT_EQ(fixture.conversation.relayReply, c.relayed) << c.draw;
    }
}

}  // namespace
}  // namespace rixam
