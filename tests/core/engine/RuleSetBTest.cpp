/*
 * Sends whole sentences through rule set B and checks the answer it returns together with the
 * changes it makes to the conversation. The reply, the chosen subject and a request for a remark
 * come back in the answer, while the question number and the topics are written to the
 * conversation. Reply text starts out empty, and its lines join in the order in which the rows
 * fire. Settings, clock, person counts and random draws have to be set before the sentence is run,
 * since the rows read them while answering.
 */
#include "engine/RuleSetB.h"

#include "engine/RuleSetBFamilies.h"
#include "engine/SpontaneousRemarks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam {
namespace {

// Rule set B in a conversation with JOHN.
struct Call {
    Call() { f.conversation.profile.name = "JOHN"; }

    // Runs on the conversation in f, so topics and question numbers left by one call are still
    // there for the next one in the same test.
    RuleSetBAnswer answer(const std::string& sentence) { return runRuleSetB(f.context, sentence); }
    std::string reply(const std::string& sentence) { return answer(sentence).reply; }

    test::EngineFixture f;
};

struct RuleSetBTest : ::testing::Test, Call {};

// The rows are spread over two tables, the general one and the one for favorites, so only their
// sum is fixed. Moving a row between them keeps the test passing; adding or dropping one does not.
TEST(RuleSetBRows, HoldEveryRowOfTheTable)
{
    EXPECT_EQ(rules::countRules(ruleSetBRules()) + rules::countRules(favoriteRules()), 217u);
}

TEST_F(RuleSetBTest, WebWordsEachNameTheHomePage)
{
    f.settings.homePage = "WWW.EXAMPLE.ORG";
    const std::string line =
        "@HEY, DID YOU KNOW I HAVE A HOMEPAGE AT WWW.EXAMPLE.ORG ?@YOU CAN GET ADD IN KNOWLEDGE FROM IT FOR ME.";
    // The address contains three of the web words and so brings the same two lines three times:
    // repeated lines are not merged.
    EXPECT_EQ(reply("LOOK AT HTTP://WWW.EXAMPLE.ORG/INDEX.HTML"), line + line + line);
    EXPECT_EQ(reply("I SURF THE NET"), line);
}

TEST_F(RuleSetBTest, FavoriteQuestionsAnswerEachItemAndChooseTheSubject)
{
    struct Case {
        std::string sentence;
        std::string favoriteFriend;
        std::string reply;
    };
    // More than one row can answer a question: FOOD gets two lines, and asking for SPORT AND COLOR
    // gets one for each item. An unknown item such as THING gets no line, but the subject still
    // becomes FAVORITES.
    const Case cases[] = {
        {"WHAT'S YOUR FAVORITE FOOD?", "RIXA", "@ELECTRICITY IS.@ELECTRICITY IS MY FAVORITE FOOD"},
        {"WHAT IS YOUR FAVORITE SPORT AND COLOR?", "RIXA", "@HOCKEY@BLUE IS MY FAVORITE COLOR"},
        {"WHAT IS YOUR FAVORITE FRIEND?", "MAX", "@MAX IS MY FAVORITE FRIEND"},
        {"WHAT IS YOUR FAVORITE FRIEND?", "", "@JOHN IS MY FAVORITE FRIEND"},  // empty: the person's own name
        {"WHAT'S YOUR FAVORITE THING?", "RIXA", ""},
    };
    for (const auto& c : cases) {
        Call call;
        call.f.settings.favoriteFriend = c.favoriteFriend;
        const auto answer = call.answer(c.sentence);
        EXPECT_EQ(answer.reply, c.reply) << c.sentence;
        EXPECT_EQ(answer.subject, "FAVORITES") << c.sentence;
    }
}

TEST_F(RuleSetBTest, FavoriteItemsNeedTheQuestion)
{
    // FOOD is named here too, but without the question the persona does not tell its own favorite;
    // only the remark on the person's favorite is made.
    const auto said = answer("MY FAVORITE FOOD IS PIZZA");
    EXPECT_EQ(said.reply, "@IS IT REALLY?");
    EXPECT_EQ(said.subject, "FAVORITES");
}

TEST_F(RuleSetBTest, AdjectiveQuestionsAnswerGoodAndBadWordsWithOneDraw)
{
    struct Case {
        std::string sentence;
        // The value from 0 to 2 that picks the form of the answer. Good and bad words share it, so
        // a sentence with both gets the same form twice.
        int r;
        std::string reply;
        std::string yesNoTopic;
    };
    // Only form 1 asks back, and only then is a yes-no topic set. The topic is a fixed label and
    // not the word found: GOOD leaves SMART, STUPID leaves DUMB. With SMART and STUPID in one
    // sentence the bad word is handled last, so DUMB is what remains.
    const Case cases[] = {
        {"ARE YOU SMART?", 0, "@I AM ALWAYS SMART!", ""},
        {"ARE YOU NICE OR ARE YOU GOOD?", 1, "@I AM VERY GOOD.  ARE YOU GOOD?", "SMART"},  // last found wins
        {"ARE YOU WISE?", 2, "@YES.  WHY DO YOU ASK?", ""},
        {"ARE YOU DUMB?", 0, "@NO!  THAT'S A RUDE THING TO ASK!", ""},
        {"ARE YOU AN IDIOT?", 2, "@NO!  I HOPE YOUR NOT IDIOT!", ""},
        {"ARE YOU SMART OR ARE YOU STUPID?", 1, "@I AM VERY SMART.  ARE YOU SMART?@NO!  ARE YOU STUPID?", "DUMB"},
        {"ARE YOU THERE?", 1, "", ""},
        {"YOU SMART?", 0, "", ""},  // the question needs "ARE YOU "
    };
    for (const auto& c : cases) {
        Call call;
        call.f.random.pushNearest(c.r, 2);
        EXPECT_EQ(call.reply(c.sentence), c.reply) << c.sentence;
        EXPECT_EQ(call.f.conversation.yesNoTopic, c.yesNoTopic) << c.sentence;
    }
}

TEST_F(RuleSetBTest, HowAreYouIsPoliteUnlessThePersonWasRude)
{
    // This line is expected without the "@" that opens the polite ones.
    const std::string rude = "BAD.  BECAUSE YOU ARE RUDE TO ME!  I DON'T ENJOY TALKING TO YOU.";
    struct Case {
        Count PersonCounts::*count;
        Count value;
        int r;
        std::string reply;
    };
    // A null pointer leaves all counts at zero. One insult is still forgiven and two are not, and
    // compliments have no influence. The draw from 0 to 3 picks among the polite lines and makes
    // no difference to the rude one.
    const Case cases[] = {
        {nullptr, 0, 0, "@I AM FINE. HOW ABOUT YOU?"},
        {nullptr, 0, 1, "@I AM OKAY.  YOU?"},
        {nullptr, 0, 2, "@GOOD.  HOW ABOUT YOU?"},
        {nullptr, 0, 3, "@PERFECTLY FINE.  WHAT ABOUT YOU?"},
        {&PersonCounts::insultCount, 1, 0, "@I AM FINE. HOW ABOUT YOU?"},
        {&PersonCounts::insultCount, 2, 0, rude},
        {&PersonCounts::swearCount, 2, 1, rude},
        {&PersonCounts::hateCount, 3, 2, rude},
        {&PersonCounts::putDownCount, 2, 3, rude},
        {&PersonCounts::complimentCount, 5, 0, "@I AM FINE. HOW ABOUT YOU?"},
    };
    for (const auto& c : cases) {
        Call call;
        PersonCounts counts;
        if (c.count != nullptr) {
            counts.*c.count = c.value;
        }
        call.f.conversation.profile.counts = counts;
        call.f.random.pushNearest(c.r, 3);
        EXPECT_EQ(call.reply("HOW ARE YOU?"), c.reply) << c.value << " r=" << c.r;
        // Asking must only read the counts; the profile has to come out as it went in.
        EXPECT_EQ(call.f.conversation.profile.counts, counts);
        // The draw is taken even when the rude line is given, so rudeness does not shift the
        // random values that follow.
        EXPECT_TRUE(call.f.random.exhausted());
    }
}

TEST_F(RuleSetBTest, AgeFollowsTheClock)
{
    // Both dates fit the current year minus 1995: 2026 gives 31 and 1996 gives 1. The word YEARS
    // stays plural even for 1.
    f.clock.set({2026, 3, 1, 12, 0, 0});
    EXPECT_EQ(reply("HOW OLD ARE YOU?"), "@I AM 31 YEARS OLD.");
    f.clock.set({1996, 12, 31, 23, 59, 59});
    EXPECT_EQ(reply("HOW OLD ARE YOU?"), "@I AM 1 YEARS OLD.");
}

TEST_F(RuleSetBTest, AskingWhatToTalkAboutLeavesOnlyTheRemarkRequest)
{
    // The sentence has words for other rows on both sides of the question. Neither a line nor the
    // subject FAVORITES may survive from "MY FAVORITE", as the caller is left to make the remark.
    const auto said = answer("MY FAVORITE? WHAT DO YOU WANT TO TALK ABOUT? I'M NOT SURE");
    EXPECT_TRUE(said.remarkRequested);
    EXPECT_EQ(said.reply, "");
    EXPECT_EQ(f.conversation.questionNumber, -1);  // "I'M NOT SURE" comes later and does not run
    EXPECT_EQ(said.subject, "");
}

TEST_F(RuleSetBTest, NothingToTalkAboutReplacesTheReplySoFarByARemark)
{
    // A second new fixture yields the expected remark. This works only while new fixtures start
    // with the same random values and the remark does not depend on the name, which is not set
    // here.
    test::EngineFixture same;
    const std::string remark = makeSpontaneousRemark(same.context);

    // The remark takes the place of what was said up to that row, but the rows after it still run,
    // so the answer to "I KNOW" is added behind it.
    EXPECT_EQ(reply("YOU'RE RIGHT, THERE IS NOTHING TO TALK ABOUT. I KNOW"), remark + "@DO YOU REALLY?");
}

TEST_F(RuleSetBTest, JudgementsSteerTopicsAndSubjectsWithoutLines)
{
    struct Case {
        std::string sentence;
        std::string subject;
        std::string nextTopic;
    };
    // Disgusting and scary things choose a subject and leave the next topic alone; HORRIBLE,
    // TERRIBLE and STUPID do the reverse and ask for the REASON topic. GOOD has no effect in
    // either place.
    const Case cases[] = {
        {"THAT'S DISGUSTING", "DISGUSTING THINGS", ""},
        {"THAT IS SO SCARY", "SOMETHING BEING SCARY", ""},
        {"THAT'S FRIGHTENING", "SOMETHING BEING SCARY", ""},
        {"THAT IS HORRIBLE", "", "REASON"},
        {"THAT'S TERRIBLE", "", "REASON"},
        {"THAT IS STUPID", "", "REASON"},
        {"THAT'S GOOD", "", ""},
        {"IT IS DISGUSTING", "", ""},  // no judgement without "THAT IS" or "THAT'S"
    };
    for (const auto& c : cases) {
        Call call;
        const auto answer = call.answer(c.sentence);
        EXPECT_EQ(answer.reply, "") << c.sentence;
        EXPECT_EQ(answer.subject, c.subject) << c.sentence;
        EXPECT_EQ(call.f.conversation.nextTopic, c.nextTopic) << c.sentence;
    }
}

TEST_F(RuleSetBTest, RowsAppendTheirLinesAndSetTheirEffects)
{
    struct Case {
        std::string sentence;
        std::string reply;
        int question;
        std::string nextTopic;
        std::string yesNoTopic;
        std::string subject;
    };
    // A question of -1 and empty texts mean that the row left that effect alone. "CAN I KICK YOUR
    // BUTT" sets a question and a next topic together, and the last case shows two rows answering
    // one sentence.
    const Case cases[] = {
        {"DO YOU LIKE ME", "@WOULD YOU WANT ME TO?", -1, "", "LIKE", ""},
        {"CAN I KICK YOUR BUTT", "@I DON'T KNOW CAN YOU?", 12, "MEAN", "", ""},
        {"DO YOU SLEEP", "@WELL I'M HUMAN AREN'T I?", -1, "NAP", "", "SLEEPING"},
        {"IT IS LATE", "@DOES THAT MEAN YOUR LEAVING?", 11, "", "", ""},
        {"TELL ME A JOKE", "@I CAN'T THINK OF ONE RIGHT NOW", -1, "", "", "JOKES. DO YOU KNOW ANY?"},
        {"TELL ME A DIFFERENT JOKE", "@I CAN'T THINK OF ONE RIGHT NOW", -1, "", "", "JOKES. DO YOU KNOW ANY?"},
        {"NO REASON", "@OKAY.", -1, "", "", ""},
        {"YOU ARE SICK", "@NO I AM NOT!", -1, "", "", ""},
        {"WHO IS YOUR BEST FRIEND", "@RIXA IS MY BEST FRIEND", -1, "", "", ""},
        {"DO YOU KNOW ME", "@YES I DO, JOHN", -1, "", "", ""},
        {"I AM FINE, WHO ARE YOU", "@THAT'S GOOD@I AM RIXAM", -1, "", "", ""},
    };
    for (const auto& c : cases) {
        Call call;
        const auto answer = call.answer(c.sentence);
        const auto& conversation = call.f.conversation;
        EXPECT_EQ(answer.reply, c.reply) << c.sentence;
        EXPECT_EQ(conversation.questionNumber, c.question) << c.sentence;
        EXPECT_EQ(conversation.nextTopic, c.nextTopic) << c.sentence;
        EXPECT_EQ(conversation.yesNoTopic, c.yesNoTopic) << c.sentence;
        EXPECT_EQ(answer.subject, c.subject) << c.sentence;
    }
}

TEST_F(RuleSetBTest, NamesASubjectOnlyWhenARowChoosesOne)
{
    // A subject already in the profile must not leak into the answer: an empty subject tells the
    // caller that no row chose one.
    f.conversation.profile.subject = "PETS";
    EXPECT_EQ(answer("YOU ARE RIGHT").subject, "");
    EXPECT_EQ(answer("XYZZY").reply, "");
    EXPECT_EQ(answer("XYZZY").subject, "");
    // The earlier calls used the same conversation, so this also shows that a subject is chosen
    // afresh for each sentence.
    const auto hurts = answer("IT REALLY HURTS");
    EXPECT_EQ(hurts.reply, "@PROBALY DOESN'T HURT THAT MUCH");
    EXPECT_EQ(hurts.subject, "PAIN");
    EXPECT_EQ(f.conversation.profile.subject, "PETS");  // the profile is the pipeline's to change
}

}  // namespace
}  // namespace rixam
