/*
 * Runs the tier functions of rule set A one at a time on hand-made turns and compares what they
 * leave behind. A turn carries the sentence in and collects reply lines in its buffer, while the
 * subject and put-down count stay on the turn and topics and question numbers go to the
 * conversation. Random draws, clock, settings and dialog answers come from the test fixture, so
 * they have to be prepared before the tier runs. The table-driven tests that run tiers build a new
 * conversation per case, which keeps one row's effects out of the next expectation.
 */
#include "engine/RuleSetA.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rixam {
namespace {

using Tier = void (*)(Turn&);

// The tiers in a conversation with JOHN.
struct Call {
    Call() { fixture.conversation.profile.name = "JOHN"; }

    // The user name is read from the profile at this moment, so a test that changes the profile
    // name must do so before making the turn. The turn works on the dialogs and conversation held
    // here, which is why tests can inspect both after a tier has run.
    Turn makeTurn(std::string sentence)
    {
        Turn turn{fixture.context, dialogs, fixture.conversation.profile.name};
        turn.sentence = std::move(sentence);
        return turn;
    }

    // A turn on which no row fires comes back as "@". Every reply line adds its own "@" in front,
    // so one line reads "@@HI JOHN", and three lines read "@@...@...@...".
    std::string answer(Tier tier, std::string sentence)
    {
        auto turn = makeTurn(std::move(sentence));
        tier(turn);
        return turn.buffer;
    }

    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
};

// The fixture is itself a conversation, so a test with a single conversation uses these members
// directly, and a loop over cases makes a local Call instead.
struct TierTest : ::testing::Test, Call {};

// Pins the size of each table, 192 rows in total. Adding or removing a row means changing its
// number here. Tier 3 is kept as two tables, 21 rows before the transforms and 30 after them, so a
// row moved across that border changes two numbers.
TEST_F(TierTest, EachTierHoldsTheRowsOfItsTable)
{
    struct Case {
        const char* name;
        const rules::Steps<Turn>& steps;
        std::size_t rows;
    };
    const Case cases[] = {
        {"tier 1", tier1Rules(), 29},
        {"tier 2", tier2Rules(), 2},
        {"tier 3 before the transforms", tier3OpeningRules(), 21},
        {"tier 3 after the transforms", tier3ClosingRules(), 30},
        {"tier 4", tier4Rules(), 29},
        {"tier 5", tier5Rules(), 47},
        {"tier 6", tier6Rules(), 31},
        {"tier 7", tier7Rules(), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::countRules(c.steps), c.rows) << c.name;
    }
}

// Keywords are plain substrings: short ones hide inside longer words.
TEST_F(TierTest, KeywordsMatchInsideWords)
{
    struct Case {
        Tier tier;
        const char* sentence;
        const char* buffer;
    };
    // Rows do not exclude one another by default: "I WILL NOT GO" collects three lines in one
    // pass. A row can also be held back by another word in the sentence: "WHICH ONE" contains "HI"
    // just as "HIGH" does, yet only the latter is greeted.
    const Case cases[] = {
        {ruleSetATier3Closing, "I LIKE THIS", "@"},  // "HI" in THIS, but so is "HIS"
        {ruleSetATier3Closing, "HIGH", "@@HI JOHN"},
        {ruleSetATier3Closing, "WHICH ONE", "@"},
        {ruleSetATier3Closing, "HELLO", "@@HI JOHN"},
        {ruleSetATier4, "I LIKE THIS", "@@WHY?  DO YOU THINK I WOULD LIKE IT?"},
        {ruleSetATier5, "NOBODY", "@@WHY NOT?"},
        {ruleSetATier5, "I KNOW", "@"},  // "NO" in KNOW, but so is "NOW"
        {ruleSetATier5, "NO, NOT YET", "@"},
        {ruleSetATier5, "I DO", "@@WHY DO YOU?"},
        {ruleSetATier5, "I DON'T", "@@WHY DON'T YOU"},
        {ruleSetATier5, "I WILL NOT GO", "@@WHY WILL YOU?@WHY WON'T YOU?@WHY?"},
        {ruleSetATier1, "MONEY", "@"},            // no wish
        {ruleSetATier1, "I WANTED MONEY", "@"},   // "I WANT " needs its blank
        {ruleSetATier1, "I NEED MONEY", "@@THEN GO GET A JOB."},
        {ruleSetATier7, "THIS IS IT", "@@OKAY."},
    };
    for (const auto& c : cases) {
        Call call;
        EXPECT_EQ(call.answer(c.tier, c.sentence), c.buffer) << c.sentence;
    }
}

TEST_F(TierTest, RowsAppendTheirLinesAndApplyTheirEffects)
{
    struct Case {
        Tier tier;
        const char* sentence;
        const char* buffer;
        // The defaults from here on are what a new conversation holds when no row has touched it.
        // A case that leaves a column out therefore still checks that the row has no such effect.
        const char* subject = "";
        const char* nextTopic = "";
        const char* yesNoTopic = "";
        // -1 means that no question is waiting for an answer.
        int question = -1;
        Count putDowns = 0;
    };
    // "THE TEMPERATURE IS 20" shows that a row may choose a subject without saying anything: the
    // buffer stays "@" while the subject becomes WEATHER. "SCREW YOU" counts as a put-down but,
    // unlike "TOO BAD", sets no next topic.
    const Case cases[] = {
        {ruleSetATier1, "I WANT A GIRLFRIEND", "@@ANY ONE IN MIND?", "", "", "GIRLFRIEND"},
        {ruleSetATier1, "I WANT TO BE A STAR", "@@THEN WHY DON'T YOU BECOME THAT?", "", "DREAM"},
        {ruleSetATier1, "TOO BAD", "@@ARE YOU TRYING TO BE RUDE SAYING \"TOO BAD\"?", "", "RUDE", "", -1, 1},
        {ruleSetATier1, "YOU NERD", "@@WHO ARE YOU CALLING A NERD?", "NERDS", "RUDE", "", -1, 1},
        {ruleSetATier1, "SCREW YOU", "@@SCREW YOURSELF", "YOUR RUDENSS", "", "", -1, 1},
        {ruleSetATier1, "BE NICE", "@@I AM VERY NICE.  ARE YOU?", "", "", "", 6},
        {ruleSetATier1, "DO YOU KNOW ME", "@@I KNOW MYSELF AND I KNOW YOU, JOHN"},
        {ruleSetATier2, "DO YOU HAVE A CAT", "@@I HAVE A MONITER, KEYBOARD, MOUSE, SOME OTHER JUNK, BUT I AM HUMAN."},
        {ruleSetATier3Opening, "YOU'RE RUDE", "@@I'M ONLY RUDE IF YOU'RE RUDE.", "", "", "", -1, 1},
        {ruleSetATier3Opening, "I DON'T LIKE YOU", "@@SOB.  SNIFF.  WHY NOT?", "", "LIKEYOU"},
        {ruleSetATier3Closing, "I EAT", "@@I EAT ELECTRICITY.", "FOOD"},
        {ruleSetATier3Closing, "I'M GOING HOME", "@@DO YOU THINK IT WILL BE FUN?", "", "FN"},
        {ruleSetATier4, "IT'S COLD", "@@DO YOU LIKE COLD?", "WEATHER"},
        {ruleSetATier4, "THE TEMPERATURE IS 20", "@", "WEATHER"},
        {ruleSetATier4, "I WOULD LOVE TO", "@@THEN WHY DON'T YOU DO IT?", "", "DOIT"},
        {ruleSetATier4, "DO YOU LIKE THAT?", "@@I DON'T KNOW IF I LIKE IT.  DO YOU?"},
        {ruleSetATier5, "I LIKE TO SPELL", "@@I KNOW HOW TO SPELL EVERYTHING.", "SPELLING"},
        {ruleSetATier5, "PERHAPS", "@@WHY JUST PERHAPS?", "", "REASON"},
        {ruleSetATier6, "GROSS", "@@I DON'T THINK ANYTHING IS GROSS", "DISGUSTING THINGS"},
        {ruleSetATier6, "OK", "@@PLEASE GO ON."},
        {ruleSetATier7, "AND YOU", "@@UM, I DON'T KNOW."},
    };
    for (const auto& c : cases) {
        Call call;
        auto turn = call.makeTurn(c.sentence);
        c.tier(turn);
        const auto& conversation = call.fixture.conversation;
        // The six checks cover both places a row can write to: the turn for text, subject and
        // counts, and the conversation for topics and question.
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
        EXPECT_EQ(turn.subject, c.subject) << c.sentence;
        EXPECT_EQ(conversation.nextTopic, c.nextTopic) << c.sentence;
        EXPECT_EQ(conversation.yesNoTopic, c.yesNoTopic) << c.sentence;
        EXPECT_EQ(conversation.questionNumber, c.question) << c.sentence;
        EXPECT_EQ(turn.counts.putDownCount, c.putDowns) << c.sentence;
    }
}

TEST_F(TierTest, TellsTheTimeAndTheDateByTheClock)
{
    // Single-digit parts are chosen so that the zero padding shows: 7:05:09 must print as
    // 07:05:09, and March 4 as 03-04, month first.
    fixture.clock.set({2027, 3, 4, 7, 5, 9});
    EXPECT_EQ(answer(ruleSetATier2, "WHAT TIME IS IT"), "@@THE TIME IS 07:05:09");
    EXPECT_EQ(answer(ruleSetATier2, "THE DAY IS LONG"), "@@TODAY IS 03-04-2027");
    // The word TIME alone is not enough to be told the time.
    EXPECT_EQ(answer(ruleSetATier2, "TIME FLIES"), "@");
    EXPECT_EQ(answer(ruleSetATier7, "TODAY"), "@@TODAY IS 03-04-2027");
}

TEST_F(TierTest, ArithmeticGuessesASignedNumberAndAsksQuestionEight)
{
    struct Case {
        const char* sentence;
        // Raw random values between 0 and 1, in the order the rows will take them.
        std::vector<double> draws;
        const char* buffer;
    };
    // The guess is the draw times 1000 with the fraction cut off: 0.5 gives 500 and 0.9999 gives
    // 999, not 1000. The second blank before the number is the place of a sign. "1 + 1" takes no
    // draw and gets a fixed line, while "5 MINUS 2 * 2" holds two operators and so takes two draws
    // and gives two lines.
    const Case cases[] = {
        {"TWO PLUS TWO", {0.5}, "@@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  500?"},
        {"6 / 3", {0.0}, "@@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  0?"},
        {"9 X 9", {0.9999}, "@@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  999?"},
        {"1 + 1", {}, "@@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH"},
        {"5 MINUS 2 * 2", {0.1, 0.2},
         "@@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  100?@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  200?"},
    };
    for (const auto& c : cases) {
        Call call;
        for (const double draw : c.draws) {
            call.fixture.random.push(draw);
        }
        EXPECT_EQ(call.answer(ruleSetATier3Opening, c.sentence), c.buffer) << c.sentence;
        EXPECT_EQ(call.fixture.conversation.questionNumber, 8) << c.sentence;
        // Confirms that the rows took all the prepared draws, one for each number guessed.
        EXPECT_TRUE(call.fixture.random.exhausted()) << c.sentence;
    }
}

TEST_F(TierTest, RemarksNowAndThenOnARudePerson)
{
    struct Case {
        // A pointer to member lets one table raise a different counter in each case.
        Count PersonCounts::*count;
        Count value;
        int percent;
        int chanceDraw;  // below(100)
        int lineDraw;    // nearest(2)
        const char* buffer;
        // Number of draws expected: none when the person is not rude enough, one when the chance
        // misses, two when a line is picked as well.
        int draws;
    };
    const auto swears = &PersonCounts::swearCount;
    // The chance hits when the draw is less than the percentage: with 25 percent, 24 hits and 25
    // misses, and with 0 percent even a draw of 0 misses. Three swears are enough and two are not,
    // even at 100 percent. Compliments do not count as rudeness.
    const Case cases[] = {
        {swears, 3, 25, 24, 0, "@@I HATE TALKING TO PEOPLE WHO INSULT ME OR SWEAR.", 2},
        {&PersonCounts::insultCount, 3, 25, 0, 1, "@@DO YOU KNOW WHAT?  I THINK YOU'RE RUDE SOMETIMES.", 2},
        {&PersonCounts::hateCount, 3, 25, 0, 2, "@@I'M GOING TO LEAVE IF YOU DON'T STIO BEING RUDE.", 2},
        {&PersonCounts::putDownCount, 9, 25, 0, 2, "@@I'M GOING TO LEAVE IF YOU DON'T STIO BEING RUDE.", 2},
        {swears, 3, 25, 25, 0, "@", 1},  // the chance missed
        {swears, 3, 0, 0, 0, "@", 1},    // never
        {swears, 2, 100, 0, 0, "@", 0},  // not rude enough
        {&PersonCounts::complimentCount, 9, 100, 0, 0, "@", 0},
    };
    for (const auto& c : cases) {
        Call call;
        call.fixture.settings.rudenessRemarkPercent = c.percent;
        // The chance is drawn before the line, so the two values must be queued in this order.
        call.fixture.random.pushBelow(c.chanceDraw, 100);
        call.fixture.random.pushNearest(c.lineDraw, 2);
        auto turn = call.makeTurn("WELL");
        turn.counts.*c.count = c.value;
        ruleSetATier3Opening(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.value << " " << c.percent << " " << c.chanceDraw;
        // Both values are queued in every case, even where fewer are used, so the draws are
        // counted here instead of testing that the queue is empty.
        EXPECT_EQ(call.fixture.random.draws(), c.draws) << c.value << " " << c.percent;
    }
}

TEST_F(TierTest, WhatDoYouWantToEchoesTheRestOfTheSentence)
{
    // Whatever follows the opening words is copied behind "WHAT EVER YOU WANT TO ". With nothing
    // after them, the line ends in that blank.
    EXPECT_EQ(answer(ruleSetATier3Closing, "WHAT DO YOU WANT TO EAT?"), "@@WHAT EVER YOU WANT TO EAT?");
    EXPECT_EQ(answer(ruleSetATier3Closing, "WHAT DO YOU WANT TO"), "@@WHAT EVER YOU WANT TO ");
    // The words must open the sentence; a later cycle keeps its leading blank.
    EXPECT_EQ(answer(ruleSetATier3Closing, " WHAT DO YOU WANT TO EAT?"), "@");
}

TEST_F(TierTest, NamingThePersonaOpensTheLaterTiers)
{
    // Indexed by the draw from 0 to 5. The last three stay silent, so naming the persona gets a
    // line in half of the cases.
    const char* lines[] = {
        "@@I AM RIX, I'M THE ONLY RIX",
        "@@MY NAME IS RIX.  YOUR NAME IS JOHN",
        "@@RIX IS MY NAME.",
        "@", "@", "@",
    };
    for (int draw = 0; draw < 6; ++draw) {
        Call call;
        call.fixture.random.pushBelow(draw, 6);
        auto turn = call.makeTurn("RIX!");
        ruleSetATier4(turn);
        EXPECT_EQ(turn.buffer, lines[draw]) << draw;
        // The mention is recorded even for the draws that say nothing, so the flag cannot be told
        // from the buffer.
        EXPECT_TRUE(turn.nameMentioned) << draw;
    }
    auto turn = makeTurn("WHY?");
    ruleSetATier4(turn);
    EXPECT_EQ(turn.buffer, "@@UMM, I DON'T KNOW.");
    EXPECT_FALSE(turn.nameMentioned);
}

TEST_F(TierTest, AnswersToNoYesAndSorryAreDrawn)
{
    struct Case {
        const char* sentence;
        double draw;
        const char* buffer;
    };
    // Raw draws are used so that the rounding itself is tested. For "NO", 0.4 scales to 1.2 and
    // rounds to 1, the first line, while 0.6 scales to 1.8 and rounds to 2. The number of brothers
    // is scaled from its draw too, 0.5 giving 5000000.
    const Case cases[] = {
        {"NO", 0.4, "@@WHY NOT?"},
        {"NO", 0.5, "@@ARE YOU SURE?"},  // 1.5 rounds to 2
        {"NO", 0.6, "@@ARE YOU SURE?"},
        {"YES", 0.4, "@@REALLY?"},
        {"YES", 0.6, "@@NO WAY!"},
        {"SORRY", 0.1, "@@YOU DON'T HAVE TO APPOLIGIZE"},
        {"SORRY", 0.6, "@@APPOLIGIES ARE NO NECESSART"},
        {"SORRY", 0.9, "@@DO NOT APPOLIGIZE TO ME"},
        {"MY BROTHER", 0.5, "@@I DO HAVE MANY TWIN BROTHERS.  MAYBE  5000000"},
    };
    for (const auto& c : cases) {
        Call call;
        call.fixture.random.push(c.draw);
        EXPECT_EQ(call.answer(ruleSetATier5, c.sentence), c.buffer) << c.sentence << " " << c.draw;
    }
}

TEST_F(TierTest, GetLostCallsThePersonRudeForTheRestOfTheTurn)
{
    auto turn = makeTurn("GET LOST");
    ruleSetATier5(turn);
    EXPECT_EQ(turn.buffer, "@@WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE");
    // Only the turn's copy of the name changes; the profile keeps JOHN, so a new turn would start
    // with the real name again.
    EXPECT_EQ(turn.userName, "RUDE");
    EXPECT_EQ(fixture.conversation.profile.name, "JOHN");

    // The same turn is used again with a cleared buffer, because a turn from makeTurn would take
    // its name from the profile and greet JOHN.
    turn.sentence = "HELLO";
    turn.buffer = "@";
    ruleSetATier3Closing(turn);
    EXPECT_EQ(turn.buffer, "@@HI RUDE");
}

TEST_F(TierTest, TheUsersNameIsItsOwnKeyword)
{
    EXPECT_EQ(answer(ruleSetATier2, "JOHN IS HERE"), "@@I KNOW YOU'RE JOHN");
    // A denial without the name in the sentence is neither answered nor followed up with a dialog.
    EXPECT_EQ(answer(ruleSetATier2, "I AM NOT HERE"), "@");
    fixture.conversation.profile.name.clear();  // an empty name is found in every sentence
    EXPECT_EQ(answer(ruleSetATier2, "HOW ARE YOU"), "@@I KNOW YOU'RE ");
    EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(TierTest, DenyingTheNameAsksForTheNewOne)
{
    struct Case {
        const char* sentence;
        const char* typed;
        const char* buffer;
        const char* newName;
        std::vector<std::string> messages;
    };
    // The typed name is trimmed and put in capitals, so "  nick " becomes NICK. The persona's own
    // name is refused: the greeting still says RIX, but the name stored is NIX and a message tells
    // the person so.
    const Case cases[] = {
        {"I'M NOT JOHN", "  nick ", "@@HELLO, NICK, FORMER JOHN", "NICK", {}},
        {"JOHN? I AM NOT", "Rix", "@@HELLO, RIX, FORMER JOHN", "NIX", {"I'm Rix, you're new name is Nix"}},
    };
    for (const auto& c : cases) {
        Call call;
        call.dialogs.answers.push_back(c.typed);
        auto turn = call.makeTurn(c.sentence);
        // Text already in the buffer shows that the greeting replaces earlier lines instead of
        // being added to them.
        turn.buffer = "@EARLIER LINE";
        ruleSetATier2(turn);
        EXPECT_EQ(call.dialogs.prompts,
                  std::vector<std::string>{"NAME CHANGING|YOU'RE NOT JOHN?  THEN WHAT'S YOUR ``NEW NAME''?"});
        EXPECT_EQ(turn.buffer, c.buffer);
        EXPECT_EQ(turn.subject, "JOHN, WHY DID YOU SAY YOU WERE THIS PERSON");
        EXPECT_EQ(call.dialogs.messages, c.messages);
        // Here the turn and the profile both take the new name, unlike the nickname given for "GET
        // LOST", which stays on the turn.
        EXPECT_EQ(turn.userName, c.newName);
        EXPECT_EQ(call.fixture.conversation.profile.name, c.newName);
    }
}

}  // namespace
}  // namespace rixam
