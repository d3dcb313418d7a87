// Whole turns through the reply engine: the order in which the answer
// sources run, how sentences and cycles combine, and what a turn leaves.

#include "engine/ReplyEngine.h"
#include "persons/PersonFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace rixam {
namespace {

using Lines = std::vector<std::string>;

// Gives each test an engine and a conversation with JOHN, a male user. Tests set up the
// conversation and script the draws first, then call say(), which runs one whole turn.
class ConversationTest : public ::testing::Test {
protected:
    ConversationTest()
    {
        conversation().profile.name = "JOHN";
        conversation().profile.sex = "M";
    }

    Conversation& conversation() { return fixture.conversation; }
    // Returns only the display lines; the spoken text and the flags of the same turn stay in
    // lastResult until the next call.
    Lines say(const std::string& line)
    {
        lastResult = engine.submitLine(fixture.conversation, line, dialogs);
        return lastResult.display;
    }

    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
    test::TempDir dir;
    // Declared after fixture and dir because members are built in declaration order and this
    // initialiser reads both.
    ReplyEngine engine{fixture.random, fixture.clock, fixture.settings, dir.path()};
    TurnResult lastResult;
};

TEST_F(ConversationTest, AGreetingIsAnsweredWithTheUsersName)
{
    EXPECT_EQ(say("hello"), (Lines{"", "HI JOHN"}));
    // The comma is the second mark of "@@HI JOHN": the first character is dropped, and the mark
    // left over is spoken as a comma.
    EXPECT_EQ(lastResult.spoken, ",HI JOHN");
    EXPECT_FALSE(lastResult.programEnded);
}

TEST_F(ConversationTest, EachSentenceOfALineIsAnsweredInItsOwnCycle)
{
    // pushNearest(v, n) scripts a draw so that nearest(n) gives v.
    fixture.random.pushNearest(0, 3);  // the "HOW ARE YOU" answer
    // The second cycle adds to the first one's answer, so there is one empty opening line, not
    // two.
    EXPECT_EQ(say("HELLO. HOW ARE YOU?"), (Lines{"", "HI JOHN", "I AM FINE. HOW ABOUT YOU?"}));
    EXPECT_EQ(lastResult.spoken, ",HI JOHN,I AM FINE. HOW ABOUT YOU?");
}

TEST_F(ConversationTest, ARemainderOfTwoCharactersIsNotAnswered)
{
    // "HI" would be greeted if it were answered; with a blank before it, it is.
    EXPECT_EQ(say("HELLO.HI"), (Lines{"", "HI JOHN"}));
    // The cut after "HELLO." leaves " HI", three characters, one more than the remainder that was
    // dropped above.
    EXPECT_EQ(say("HELLO. HI"), (Lines{"", "HI JOHN", "HI JOHN"}));
}

TEST_F(ConversationTest, NamingThePersonaOpensTheLaterTiers)
{
    fixture.random.pushBelow(0, 6);  // the name rule's line
    // One sentence collects two answers, the name rule's line and then a reply to "WHY", so the
    // first does not close the sources behind it.
    EXPECT_EQ(say("RIX, WHY?"), (Lines{"", "I AM RIX, I'M THE ONLY RIX", "UMM, I DON'T KNOW."}));
}

TEST_F(ConversationTest, AYesAnswersThePendingYesNoTopicAndClearsTheNextTopic)
{
    // This topic is dropped unanswered: the pending yes/no topic takes the "YES" first.
    conversation().nextTopic = "HOBBY";
    conversation().yesNoTopic = "LIKEME";
    const auto lines = say("YES");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "I'M SO HAPPY YOU LIKE ME!");
    EXPECT_EQ(conversation().nextTopic, "");
    EXPECT_EQ(conversation().yesNoTopic, "");
}

TEST_F(ConversationTest, AYesNoQuestionAskedByTheNextSentenceTopicIsAnsweredAtOnce)
{
    // The topic asks a yes/no question, and the "YES" that triggered it answers that question in
    // the same turn. What remains is the follow-up topic WHATBOOK.
    conversation().nextTopic = "READAGOODBOOK";
    const auto lines = say("YES");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "WHAT BOOK IS THIS");
    EXPECT_EQ(conversation().yesNoTopic, "");
    EXPECT_EQ(conversation().nextTopic, "WHATBOOK");
}

TEST_F(ConversationTest, ANumberedQuestionIsAnsweredByTheNextSentenceOnly)
{
    conversation().questionNumber = 4;
    auto lines = say("YES");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DO YOU LIKE IT BEING THIS KIND OF DAY?"), lines.end());
    // The answer to question 4 asks question 7, which the "NO" below then answers, leaving no
    // question open.
    EXPECT_EQ(conversation().questionNumber, 7);
    lines = say("NO");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "BUT I THINK I LIKE THIS KIND OF DAY."), lines.end());
    EXPECT_EQ(conversation().questionNumber, 0);
}

TEST_F(ConversationTest, TheFifthSwearGetsAngryAndInsults)
{
    conversation().profile.counts.swearCount = 4;
    fixture.random.pushNearest(0, 3);  // insult: a smell
    fixture.random.pushNearest(2, 4);  // MOLD
    const auto lines = say("SHIT");
    ASSERT_GE(lines.size(), 3u);
    // Only the first three lines are compared, so later sources may add more without breaking the
    // test.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"", "I'M PISSED OFF", "YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE MOLD"}));
    EXPECT_EQ(conversation().profile.counts.swearCount, 5);
}

TEST_F(ConversationTest, TheFourthHateEndsTheProgramWithoutSaving)
{
    // The count rises from 3 to 4, the point at which hate ends the program. say() still returns
    // normally, and the end shows in lastResult.
    conversation().profile.counts.hateCount = 3;
    say("I HATE YOU");
    EXPECT_TRUE(lastResult.programEnded);
    EXPECT_EQ(dialogs.messages, (Lines{"Since you hate me so much I don't want to talk to you, GOOD BYE!  "
                                    "And another thing I won't Save changes!"}));
}

TEST_F(ConversationTest, TalkingOnAboutTheSameSubjectBoresThePersona)
{
    // The sentence about a dog gives the turn the subject PETS again, and that repetition is what
    // brings on boredom. The bored lines follow the ordinary answer, so the last two lines are
    // compared.
    conversation().profile.subject = "PETS";
    fixture.random.pushBelow(3, 14);
    const auto lines = say("DO YOU HAVE A DOG");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{"I DON'T REALLY WANT TO TALK ABOUT THIS", "I WANT TO TALK ABOUT PETS"}));
}

TEST_F(ConversationTest, AnAnswerLongerThan310CharactersConfusesThePersona)
{
    const std::string reply308(308, 'Z');
    // The engine already exists when this file is written, so the entries must be read during the
    // turn. The second reply has 309 characters, which makes 311 with its two marks, one over the
    // limit.
    test::writeFile(dir / "LEARN.DAT", "False\r\nLONG\r\n" + reply308 + "\r\nFalse\r\nLONGER\r\n" + reply308 + "Z\r\n");
    EXPECT_EQ(say("LONG"), (Lines{"", reply308}));  // "@@" and 308 characters: exactly 310
    EXPECT_EQ(say("LONGER"), (Lines{"", "AHHHHH!  I'M VERY CONFUSED.", "TALK IN PLAIN ENGLISH"}));
}

TEST_F(ConversationTest, TaughtRepliesAreUsedOnlyWhileLearningIsOn)
{
    // "True" marks a phrase, which is why it matches in the middle of the sentence below.
    test::writeFile(dir / "LEARN.DAT", "True\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n");
    EXPECT_EQ(say("I think Rover ran away again!"), (Lines{"", "THAT'S TOO BAD"}));
    conversation().learning = false;
    EXPECT_NE(say("I think Rover ran away again!"), (Lines{"", "THAT'S TOO BAD"}));
}

TEST_F(ConversationTest, InDemoModeAThoughtMayReplaceTheAnswerAndIsRelayed)
{
    conversation().demo = true;
    fixture.random.pushNearest(5, 80);
    EXPECT_EQ(say("HELLO"), (Lines{"", "WHEN WILL THE USER STOP INVADING MY MIND?"}));
    EXPECT_TRUE(lastResult.displayCleared);
    // The relayed copy keeps its marks, unlike the display lines, which are already split at them.
    EXPECT_EQ(conversation().relayReply, "@@WHEN WILL THE USER STOP INVADING MY MIND?");
}

TEST_F(ConversationTest, WhenNothingAnswersThePersonaMakesARemarkOfItsOwn)
{
    fixture.random.pushNearest(6, 7);  // confused remarks
    fixture.random.pushNearest(4, 5);  // "HUH?"
    EXPECT_EQ(say("ZZZZ"), (Lines{"", "HUH?"}));
    // "ZZZZ" has no vowel, yet the remark answers it, so it is not counted as gibberish.
    EXPECT_EQ(conversation().profile.counts.gibberishCount, 0);
}

// A person file whose ten counts all stand at `count`.
std::string personFileWithCounts(const std::string& count)
{
    std::string file = "RIXAM V.3.0 BY THE RIXAM TEAM\r\n--RIXAM SAVE PERSON FILE\r\nJOHN\r\nM\r\n";
    for (int line = 5; line <= 14; ++line) {
        file += count + "\r\n";
    }
    return file + "\r\n";
}

constexpr Count kLargestCount = std::numeric_limits<Count>::max();

// Adding one to the largest signed value would overflow, so a count has to stop there. The limits
// for insults and swearing match one exact value, which a count this high has passed, while the
// limit for hate holds for every higher value too.
TEST_F(ConversationTest, CountsLoadedAtTheirLargestStayThereAndStillEndTheProgram)
{
    test::writeFile(dir / "JOHN.PSN", personFileWithCounts("9223372036854775807"));
    ASSERT_EQ(persons::loadPerson(dir / "JOHN.PSN", conversation().profile).status, persons::LoadStatus::Loaded);

    const struct {
        const char* line;
        Count PersonCounts::*count;
    } raising[] = {
        {"YOU ARE STUPID", &PersonCounts::insultCount},
        {"SHIT", &PersonCounts::swearCount},
        {"YOU ARE NICE", &PersonCounts::complimentCount},
        {"I LOVE YOU", &PersonCounts::loveCount},
        {"I AM SAD", &PersonCounts::moodCount},
    };
    for (const auto& [line, count] : raising) {
        say(line);
        EXPECT_FALSE(lastResult.programEnded) << line;
        EXPECT_EQ(conversation().profile.counts.*count, kLargestCount) << line;
    }
    // The count is also written back in full, so saving and loading keeps it.
    EXPECT_NE(persons::personFileText(conversation().profile).find("\r\n9223372036854775807\r\n"),
              std::string::npos);

    // A limit reached from any count above it still ends the program.
    say("I HATE YOU");
    EXPECT_TRUE(lastResult.programEnded);
    EXPECT_EQ(conversation().profile.counts.hateCount, kLargestCount);
}

TEST_F(ConversationTest, ACountOneBelowTheLargestRisesToItAndNoFurther)
{
    test::writeFile(dir / "JOHN.PSN", personFileWithCounts("9223372036854775806"));
    ASSERT_EQ(persons::loadPerson(dir / "JOHN.PSN", conversation().profile).status, persons::LoadStatus::Loaded);
    say("YOU ARE STUPID");
    EXPECT_EQ(conversation().profile.counts.insultCount, kLargestCount);
    say("YOU ARE STUPID");
    EXPECT_EQ(conversation().profile.counts.insultCount, kLargestCount);
    // Raising one count leaves the others alone.
    EXPECT_EQ(conversation().profile.counts.swearCount, kLargestCount - 1);
}

}  // namespace
}  // namespace rixam
