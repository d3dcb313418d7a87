/*
 * Checks makeSpontaneousRemark by feeding it scripted random numbers and comparing the remark, the
 * stored topics and the number of draws used. A first draw picks one of eight groups and a second
 * draw, where the group has one, picks the remark inside it. The scripted tests share
 * scriptRemark, which queues both draws in that order, and forEveryRemark, which walks the whole
 * range of groups and second draws. The last test swaps the script for a seeded generator and
 * counts how often the groups turn up.
 */
#include "engine/SpontaneousRemarks.h"

#include "engine/TopicFollowUps.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace rixam {
namespace {

// The second draw of each group is Rnd x this to the nearest integer; group 7
// draws nothing.
constexpr std::array<int, 8> kSecondDraw = {6, 5, 4, 5, 3, 7, 5, 0};

// Queues the draws for one remark, the group first because it is drawn first. For group 7 the
// value r is ignored and nothing more is queued, since a leftover number would make exhausted()
// false.
void scriptRemark(test::ScriptedRandom& random, int group, int r)
{
    random.pushNearest(group, 7);
    if (kSecondDraw[static_cast<std::size_t>(group)] > 0) {
        random.pushNearest(r, kSecondDraw[static_cast<std::size_t>(group)]);
    }
}

TEST(SpontaneousRemark, EachGroupGivesItsRemarkAndTopic)
{
    struct Case {
        int group;
        int r;
        std::string reply;
        std::string yesNoTopic;
        std::string nextTopic;
    };
    // Both topics start with this marker, so a remark that stores no topic must leave it standing;
    // clearing a topic would fail as clearly as storing a wrong one.
    const std::string old = "OLD";
    // Not a full list: group 0 has no row for r = 5, for example. Within group 3, r = 0 and 2 give
    // the same remark, as do 4 and 5.
    const Case cases[] = {
        {0, 0, "@@DO YOU LIKE TALKING TO ME?",                               "LIKEME",   old},
        {0, 1, "@@YOU ARE A GOOD FRIEND.",                                   old,        old},
        {0, 2, "@@DO YOU HAVE THE INTERNET?",                                "INTERNET", old},
        {0, 3, "@@WHAT DO YOU DO FOR A LIVING?",                             old,        "LIVING"},
        {0, 4, "@@WHAT'S YOUR FAVORITE HOBBY?",                              old,        "HOBBY"},
        {0, 6, "@@HOW IS THE WEATHER?",                                      old,        old},
        {1, 0, "@@DID YOU KNOW THAT I DON'T KNOW MATH.  I MUST BE DUMB.  SOB.", old,     old},
        {1, 5, "@@DID YOU KNOW MY HOBBY IS TALKING.",                        old,        old},
        {2, 0, "@@DO YOU WANT TO, UHH.  WHAT DO YOU WANT TO DO?",            old,        old},
        {2, 1, "@@DO YOU WANT TO EAT SOMETHING?",                            old,        "FOOD"},
        {2, 2, "@@DO YOU WANT TO DRINK SOMETHING?",                          old,        "FOOD"},
        {2, 4, "@@DO YOU WANT TO TALK ABOUT SOMETHING WISE?",                old,        old},
        {3, 0, "@@DO YOU ENJOY TALKING TO ME?",                              "LIKEME",   old},
        {3, 1, "@@DO YOU ENJOY MAKING NOISE?",                               old,        old},
        {3, 2, "@@DO YOU ENJOY TALKING TO ME?",                              "LIKEME",   old},
        {3, 3, "@@DO YOU ENJOY READING BOOKS?",                              old,        "READAGOODBOOK"},
        {3, 4, "@@DO YOU ENJOY PLAYING COMPUTER GAMES?",                     old,        "WHATGAMESHAVE"},
        {3, 5, "@@DO YOU ENJOY PLAYING COMPUTER GAMES?",                     old,        "WHATGAMESHAVE"},
        {4, 0, "@@DID YOU EVER TALK TO A NICE HUMAN LIKE ME BEFORE?",        old,        "LIKETALK"},
        {4, 1, "@@DID YOU EVER READ A GOOD BOOK?",                           "GOODBOOK", old},
        {4, 2, "@@DID YOU EVER WATCH TV?",                                   old,        "TV"},
        {4, 3, "@@DID YOU EVER PLAY COMPUTER GAMES?",                        old,        "WHATGAMESHAVE"},
        {5, 0, "@@WHEN WILL I THINK OF SOMETHING SMART TO THINK ABOUT?",     old,        old},
        {5, 6, "@@I THINK THAT I CAN THINK, BUT CAN I REALLY THINK?  I DON'T KNOW.@WHAT DO YOU THINK?", old, old},
        {5, 7, "@@I WISH I KNEW MATH.",                                      old,        old},
        {6, 0, "@@YOU'RE CONFUSING ME.",                                     old,        old},
        {6, 5, "@@WHAT DO YOU MEAN?",                                        old,        old},
        {7, 0, "@@DO YOU WANT TO VISIT MY HOME?  PLEASE COME VISIT ME.  I WILL GIVE@ YOU FREE GIFTS IF YOU COME.  MY ADDRESS IS WWW.HOME.TEST", old, old},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.settings.homePage = "WWW.HOME.TEST";
        f.conversation.yesNoTopic = old;
        f.conversation.nextTopic = old;
        // A number is planted here so that the check below shows a remark neither sets nor clears
        // the question number.
        f.conversation.questionNumber = 4;
        scriptRemark(f.random, c.group, c.r);
        EXPECT_EQ(makeSpontaneousRemark(f.context), c.reply) << c.group << "/" << c.r;
        EXPECT_EQ(f.conversation.yesNoTopic, c.yesNoTopic) << c.group << "/" << c.r;
        EXPECT_EQ(f.conversation.nextTopic, c.nextTopic) << c.group << "/" << c.r;
        EXPECT_EQ(f.conversation.questionNumber, 4) << c.group << "/" << c.r;
        // Together these two checks pin the use of the generator: no queued number is left over,
        // and the count is one for group 7 and two for the others.
        EXPECT_TRUE(f.random.exhausted()) << c.group << "/" << c.r;
        EXPECT_EQ(f.random.draws(), c.group == 7 ? 1 : 2) << c.group << "/" << c.r;
    }
}

// Draws every remark once with scripted numbers and hands each to `check`
// with the fixture it was drawn in and the remark.
template <typename Check>
void forEveryRemark(Check check)
{
    for (int group = 0; group < 8; ++group) {
        // The upper bound is included because the nearest integer to Rnd x 6 can be 6 itself.
        // Group 7 has the bound 0 and so still gets one pass, with r = 0.
        for (int r = 0; r <= kSecondDraw[static_cast<std::size_t>(group)]; ++r) {
            test::EngineFixture f;
            scriptRemark(f.random, group, r);
            const auto remark = makeSpontaneousRemark(f.context);
            check(f, remark, group, r);
        }
    }
}

TEST(SpontaneousRemark, EveryRemarkIsAWholeLineAndEveryTopicItStoresIsAnswered)
{
    forEveryRemark([](test::EngineFixture& f, const std::string& reply, int group, int r) {
        // rfind with start 0 can match only at the beginning, so this tests for the "@@" prefix.
        EXPECT_EQ(reply.rfind("@@", 0), 0u) << reply;
        EXPECT_NE(reply.back(), ' ') << group << "/" << r << ": " << reply;
        // Yes and no are asked of the same conversation, so the yes reply has to leave yesNoTopic
        // in place for the no reply.
        if (!f.conversation.yesNoTopic.empty()) {
            EXPECT_NE(topicYesReply(f.context), "") << f.conversation.yesNoTopic;
            EXPECT_NE(topicNoReply(f.context), "") << f.conversation.yesNoTopic;
        }
        if (!f.conversation.nextTopic.empty()) {
            EXPECT_NE(nextTopicReply(f.context), "") << f.conversation.nextTopic;
        }
    });
}

TEST(SpontaneousRemark, GroupsComeWithTheirFrequencies)
{
    std::map<std::string, int> groupOf;
    // Turns the remark text back into its group. A text repeated within a group does no harm, but
    // one shared by two groups would be counted for the later group only.
    forEveryRemark([&groupOf](test::EngineFixture&, const std::string& remark, int group, int) { groupOf[remark] = group; });
    test::EngineFixture f;
    SeededRandom random(20261222);
    // Uses the fixture's state but not its scripted generator. The settings stay at the fixture's
    // defaults, as in forEveryRemark, so group 7 quotes the same home page and its text is found
    // in the map.
    EngineContext context{f.conversation, random, f.clock, f.settings};
    constexpr int kCalls = 14000;
    std::array<int, 8> histogram{};
    for (int i = 0; i < kCalls; ++i) {
        const auto remark = makeSpontaneousRemark(context);
        const auto found = groupOf.find(remark);
        // ASSERT rather than EXPECT, because the next line dereferences the iterator and must not
        // run on end().
        ASSERT_NE(found, groupOf.end()) << remark;
        ++histogram[static_cast<std::size_t>(found->second)];
    }
    // 1/14 for the first and last group, 1/7 for each of the others.
    for (std::size_t group = 0; group < histogram.size(); ++group) {
        // Rounding Rnd x 7 gives the end values 0 and 7 only half an interval each: 14000 / 14 =
        // 1000 calls, against 14000 / 7 = 2000 for the groups between.
        const int expected = group == 0 || group == 7 ? kCalls / 14 : kCalls / 7;
        // The margin of 150 still tells this from an even choice among eight groups, which would
        // give about 1750 each.
        EXPECT_NEAR(histogram[group], expected, 150) << "group " << group;
    }
}

}  // namespace
}  // namespace rixam
