/*
 * Checks the farewell text made from a person's counts. Each test feeds a count or a PersonProfile
 * to the summary functions and compares the whole text or the sentences it holds. The rating and
 * the love sentence depend on one score, which insults, swearing, hate and put-downs raise and
 * which compliments, love and told moods lower. The last two tables therefore aim at the bounds of
 * that score.
 */
#include "persons/MemorySummary.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

namespace rixam::persons {
namespace {

// The two spaces at the end belong to each text, since the summary joins its sentences with
// nothing else between them.
constexpr std::string_view kKind = "You were very kind and fun to talk to, I enjoyed talking to you very much.  ";
constexpr std::string_view kNice = "You were nice to talk to, I enjoyed it.  ";
constexpr std::string_view kMixed = "You were sometimes nice and sometimes rude.  ";
constexpr std::string_view kMostlyRude = "You were mostly rude, but SOMETIMES nice.  ";
constexpr std::string_view kRude = "YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  ";
constexpr std::string_view kRudest = "Sob, cry, sniff, snort.  You were very uncivilized and you made me sad!  ";
constexpr std::array<std::string_view, 6> kRatings = {kKind, kNice, kMixed, kMostlyRude, kRude, kRudest};

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

TEST(MemorySummary, AnnoyanceIsAPercentageWithAtMostTwoDecimals)
{
    // A count is worth 100/17 percent: 1 gives 5.882, cut to 5.88, and 3 gives 17.647, rounded up
    // to 17.65. Nothing caps the result at 100.
    const std::pair<Count, std::string_view> cases[] = {
        {1, "5.88"}, {3, "17.65"}, {8, "47.06"}, {17, "100"}, {34, "200"}, {1000, "5882.35"},
    };
    for (const auto& [count, expected] : cases) {
        EXPECT_EQ(annoyancePercent(count), expected) << count;
    }
}

TEST(MemorySummary, AnnoyanceUsesAPointWhateverTheLocale)
{
    // The desktop toolkit takes the user's locale for the C library's numbers.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma here";
    }
    const std::string percent = annoyancePercent(1);
    // Restored before the check, so that later tests run in the earlier locale. The name was
    // copied because another setlocale call may overwrite the text the first one returned.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(percent, "5.88");
}

TEST(MemorySummary, AnEmptyProfileIsOnlyTheNameAndTheKindRating)
{
    // A sex alone brings no love sentence while the love count is 0, and an empty subject drops
    // its sentence too.
    PersonProfile profile{"ANNE", "F", {}, ""};
    EXPECT_EQ(memorySummary(profile), "Your name is ANNE.  " + std::string(kKind));
}

TEST(MemorySummary, EveryCountAddsItsSentenceInOrder)
{
    PersonProfile profile;
    profile.name = "BOB";
    profile.sex = "M";
    auto& c = profile.counts;
    c.talkAboutMeCount = 1;
    c.insultCount = 2;
    c.swearCount = 3;
    c.hateCount = 4;
    c.putDownCount = 5;
    c.gibberishCount = 6;
    c.notUnderstoodCount = 7;
    c.complimentCount = 8;
    c.loveCount = 9;
    c.moodCount = 10;
    profile.subject = "DOGS";
    // bad = (2/5 + 3/3 + 4/3) x 100 / 3 = 820/9, good = (8 + 9 + 10 - 25) x 2 = 4: score 87.1
    EXPECT_EQ(memorySummaryMessage(profile),
              "SOB, Since you're erasing my memory I'll tell you my entire memory of this conversation: "
              "Your name is BOB.  You annoyed me 5.88%.  You insulted me 2 times.  You swore at me 3 times.  "
              "Sob, You said you hate me 4 times.  You were not nice to me.  You banged on my ketboard 6 times.  "
              "You confused me 7 times.  You complimented me.  You said you love me.   You told me how you feel.  "
              "I REALLY LIKED TALKING ABOUT DOGS.  YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  ");
}

// Two put-downs give 20 and still rate kKind, while 1 insult, 2 put-downs and 3 compliments give
// 6.67 + 20 - 6 = 20.67 and rate kNice. The next bounds are 30, 40, 70, 80 and 90; above 70 and up
// to 80 there is no rating sentence.
TEST(MemorySummary, RatingBandsIncludeTheirUpperBound)
{
    struct Case {
        Count insults, putDowns, compliments;
        std::string_view rating;  // empty: no rating sentence
    };
    // Each not-nice count adds 10 to the score, an insult 20/3, a compliment -2.
    const Case cases[] = {
        {0, 0, 5, kKind},       {3, 0, 0, kKind},       {0, 2, 0, kKind},
        {1, 2, 3, kNice},       {0, 3, 0, kNice},       {1, 3, 3, kMixed},
        {0, 4, 0, kMixed},      {1, 4, 3, kMostlyRude}, {0, 7, 0, kMostlyRude},
        {1, 7, 3, ""},          {0, 8, 0, ""},          {1, 8, 3, kRude},
        {0, 9, 0, kRude},       {1, 9, 3, kRudest},
    };
    for (const auto& c : cases) {
        PersonProfile profile;
        profile.counts.insultCount = c.insults;
        profile.counts.putDownCount = c.putDowns;
        profile.counts.complimentCount = c.compliments;
        const auto summary = memorySummary(profile);
        // All six ratings are looked for, so a second one in the same summary fails as well. An
        // empty expected rating equals none of them, so that case demands that none appears.
        for (const auto rating : kRatings) {
            EXPECT_EQ(contains(summary, rating), rating == c.rating)
                << c.insults << " " << c.putDowns << " " << c.compliments << ": " << summary;
        }
    }
}

// The love sentence follows the rating, so the end of the summary shows whether it was added.
// Three insults and one love give 20 - 2 = 18, which is low enough; five loves and a put-down give
// 20 - 10 + 10 = 20, which is not.
TEST(MemorySummary, LoveSentenceNeedsAScoreBelowTwentyAndASex)
{
    struct Case {
        Count insults, loves, putDowns;
        std::string_view sex;
        std::string_view ending;
    };
    const Case cases[] = {
        {0, 1, 0, "F", "and I love you.  "},
        {0, 1, 0, "M", "I like you very much"},
        {0, 1, 0, "", kKind},
        {3, 1, 0, "F", "and I love you.  "},  // score 18
        {3, 5, 1, "F", kKind},                // score exactly 20
        {4, 1, 0, "M", kNice},                // score 24.67
    };
    for (const auto& c : cases) {
        PersonProfile profile;
        profile.sex = c.sex;
        profile.counts.insultCount = c.insults;
        profile.counts.loveCount = c.loves;
        profile.counts.putDownCount = c.putDowns;
        const auto summary = memorySummary(profile);
        EXPECT_TRUE(summary.ends_with(c.ending)) << summary;
    }
}

}  // namespace
}  // namespace rixam::persons
