/*
 * Checks how the engine answers the sentence that follows one of its own questions or topics. The
 * state sits in the conversation: questionNumber selects a numbered yes/no question, yesNoTopic a
 * topic awaiting yes or no, and nextTopic a topic that answers whatever comes next. The table rows
 * each run in a new EngineFixture, set the state, call the follow-up function and compare both the
 * reply and the state left behind. That second check matters because one follow-up can set up
 * another.
 */
#include "engine/TopicFollowUps.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace rixam {
namespace {

// Yes and no are found as letters anywhere in the sentence, not as whole words, so PLEASURE counts
// as yes through SURE. A sentence with both gets the "NOT BOTH" reply, and MAYBE wins over a YES
// beside it.
TEST(YesNoQuestion, AnswersTheSentenceAndLeavesTheNextState)
{
    struct Case {
        int number;
        std::string sentence;
        std::string reply;
        int numberAfter;
    };
    // Three rows lead on to another question: yes to 4 leaves 7, yes to 5 leaves 8 and yes to 12
    // leaves 13. Other replies may read like questions, such as "DO YOU WANT ONE?", yet leave -1.
    const Case cases[] = {
        {3,   "SURE",             "@OK THEN, TALK.",                          -1},
        {3,   "I KNOW",           "@BUT I WANT TO TALK ABOUT THAT!",          -1},  // KNOW holds NO
        {3,   "LOOK, NO",         "@JUST ANSWER YES OR NO, NOT BOTH!",        -1},  // LOOK holds OK
        {3,   "MAYBE YES",        "@JUST ANSWER YES OR NO!",                  -1},
        {3,   "MAYBE",            "@JUST ANSWER YES OR NO!",                  -1},
        {3,   "I LIKE CHEESE",    "",                                         -1},
        {14,  "I LIKE YOUR EYES", "@I'M HAPPY!",                              -1},  // EYES holds YES
        {15,  "WITH PLEASURE",    "@I WANT TO BE SURE ALSO!",                 -1},
        {4,   "YES",              "@DO YOU LIKE IT BEING THIS KIND OF DAY?",   7},
        {4,   "NO",               "@THEN WHY DID YOU LIE TO ME?",             -1},
        {4,   "MAYBE YES",        "@JUST ANSWER YES OR NO!",                  -1},
        {7,   "NO",               "@BUT I THINK I LIKE THIS KIND OF DAY.",    -1},
        {5,   "YEH",              "@DO YOU LIKE YOUR PET?",                    8},
        {5,   "NO",               "@DO YOU WANT ONE?",                        -1},
        {8,   "YEA",              "@IF I HAD A PET I WOULD LIKE IT ALSO.",    -1},
        {12,  "OK",               "@DO YOU ENJOY HAVING THIS ABILITY?",       13},
        {12,  "NO",               "@DO YOU WANT TO HAVING THIS ABILITY?",     -1},
        {13,  "NO",               "@WHY WOULDN'T YOU ENJOY IT?",              -1},
        {9,   "YES",              "",                                         -1},
        {16,  "YES",              "",                                         -1},  // no such question
        {200, "NO",               "@SOB, SOB, FINE.",                         -1},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.conversation.questionNumber = c.number;
        EXPECT_EQ(answerYesNoQuestion(f.context, c.sentence), c.reply) << c.number << " " << c.sentence;
        // The number has to change even when the reply is empty: "I LIKE CHEESE" answers nothing,
        // but question 3 is still dropped.
        EXPECT_EQ(f.conversation.questionNumber, c.numberAfter) << c.number << " " << c.sentence;
    }
}

// The reply keeps the hour of the clock, padded to two digits, and always names minute 59. At 9:15
// it says 09 59, and at 23:59 it stays at 23 59 without moving to the next hour.
TEST(YesNoQuestion, DateIsPickedUpAtTheCurrentHour)
{
    struct Case {
        int hour;
        int minute;
        std::string reply;
    };
    const Case cases[] = {
        {9,  15, "@I'LL PICK YOU UP AT 09 59!"},
        {23, 59, "@I'LL PICK YOU UP AT 23 59!"},
        {0,  0,  "@I'LL PICK YOU UP AT 00 59!"},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.clock.set({2026, 3, 1, c.hour, c.minute, 0});
        // Question 200 is the one whose yes reply names the time; its no reply is in the table of
        // the test above.
        f.conversation.questionNumber = 200;
        EXPECT_EQ(answerYesNoQuestion(f.context, "YES"), c.reply);
        EXPECT_EQ(f.conversation.questionNumber, -1);
    }
}

// nextTopicReply is not given the sentence, so the stored topic alone decides the reply. These
// replies carry no leading "@", unlike those of answerYesNoQuestion.
TEST(NextTopic, RepliesAndStoresTheTopicOfItsQuestion)
{
    struct Case {
        std::string topic;
        std::string reply;
        std::string yesNoTopicAfter;
    };
    // READAGOODBOOK and LIKEYOU end in a yes/no question and replace the yes/no topic; the other
    // rows must leave "OLD" alone. Blanks count in the comparison, including the one after
    // "AGAIN.".
    const Case cases[] = {
        {"HOBBY",         "MY ONLY HOBBY IS TO TALK TO PEOPLE.",  "OLD"},
        {"FOOD",          "I DON'T HAVE ANY FOOD.  DO YOU?",      "OLD"},
        {"WORK",          "I HOPE IT STARTS WORKING AGAIN. ",     "OLD"},
        {"WHATBOOK",      "I NEVER HEARD OF THAT BOOK.",          "OLD"},
        {"TRIP",          "I HOPE YOU HAVE A GOOD TIME.",         "OLD"},
        {"IH",            "I HOPE YOU HAVE A GOOD TIME.",         "OLD"},
        {"BOYFRIEND",     "JUST ASK HIM OUT.  WHAT IS SO TOUGH?", "OLD"},
        {"READAGOODBOOK", "DID YOU READ ANY GOOD BOOKS LATELY?",  "GOODBOOK"},
        {"LIKEYOU",       "BUT I LIKE YOU, PLEASE LET'S BE FRIENDS. DO YOU WANT TO BE FRIENDS?", "FRIENDS"},
        {"FN",            "",                                     "OLD"},  // stored without a reply
        {"LIKEME",        "",                                     "OLD"},  // a yes/no topic only
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.conversation.nextTopic = c.topic;
        f.conversation.yesNoTopic = "OLD";
        EXPECT_EQ(nextTopicReply(f.context), c.reply) << c.topic;
        EXPECT_EQ(f.conversation.yesNoTopic, c.yesNoTopicAfter) << c.topic;
    }
}

// Yes and no have separate functions, and either may store a topic for the next sentence. With the
// test above this gives whole chains: READAGOODBOOK stores GOODBOOK, a yes to that stores
// WHATBOOK, and WHATBOOK answers "I NEVER HEARD OF THAT BOOK."
TEST(YesNoTopic, RepliesToYesAndNoAndStoresTheNextTopic)
{
    struct Case {
        std::string topic;
        bool yes;
        std::string reply;
        std::string nextTopicAfter;
    };
    // An empty last column means that no next topic was stored. GIRLFRIEND stores its own name,
    // which then counts as a next topic; the two kinds are looked up separately, as the HOBBY row
    // shows.
    const Case cases[] = {
        {"GOODBOOK",   true,  "WHAT BOOK IS THIS",                          "WHATBOOK"},
        {"GOODBOOK",   false, "OH, OKAY, WHAT DO YOU WANT TO TALK ABOUT?",  ""},
        {"INTERNET",   true,  "DO YOU WANT TO VISIT MY HOME?  I'LL GIVE YOU FREE PRESENTS.  COME TO WWW.HOME.TEST", ""},
        {"LIKEME",     true,  "I'M SO HAPPY YOU LIKE ME!",                  ""},
        {"FRIENDS",    true,  "GREAT!  I LOVE HAVING FRIENDS!!!!",          ""},
        {"FRIENDS",    false, "SOB, SOB, WHY DON'T YOU LIKE ME?",           "HATE"},
        {"DUMB",       false, "I AM VERY HAPPY TO HEAR THIS.",              ""},
        {"GIRLFRIEND", true,  "WHO IS THIS WONDERFUL GIRL?",                "GIRLFRIEND"},
        {"GIRLFRIEND", false, "JUST FIND SOME NICE GIRL AND ASK HER OUT",   ""},
        {"LIKE",       true,  "",                                           ""},  // stored without a reply
        {"LIKE",       false, "",                                           ""},
        {"HOBBY",      true,  "",                                           ""},  // a next-sentence topic only
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        // The yes reply for INTERNET quotes this setting, so it is fixed here to make the expected
        // text known.
        f.settings.homePage = "WWW.HOME.TEST";
        f.conversation.yesNoTopic = c.topic;
        const auto reply = c.yes ? topicYesReply(f.context) : topicNoReply(f.context);
        EXPECT_EQ(reply, c.reply) << c.topic << " " << c.yes;
        EXPECT_EQ(f.conversation.nextTopic, c.nextTopicAfter) << c.topic << " " << c.yes;
    }
}

}  // namespace
}  // namespace rixam
