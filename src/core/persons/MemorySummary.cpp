#include "persons/MemorySummary.h"

#include <array>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>

namespace rixam::persons {

namespace {

// The score is bad - good with
//   bad  = (insults / 5 + swearing / 3 + hate / 3) x 100 / 3
//   good = (compliments + love + feelings - 5 x not nice) x 2
// so 9 x score = 20 x (3 insults + 5 swearing + 5 hate) - 18 x (...).
constexpr long double kScale = 9.0L;

enum class Number { None, Times, Percent };

struct CountSentence {
    Count PersonCounts::*count;
    std::string_view text;  // added when the count is above 0
    Number number;          // what follows the text
};

// One sentence per count, in the order they are recited.
constexpr std::array<CountSentence, 10> kCountSentences = {{
    {&PersonCounts::talkAboutMeCount,   "You annoyed me ",              Number::Percent},
    {&PersonCounts::insultCount,        "You insulted me ",             Number::Times},
    {&PersonCounts::swearCount,         "You swore at me ",             Number::Times},
    {&PersonCounts::hateCount,          "Sob, You said you hate me ",   Number::Times},
    {&PersonCounts::putDownCount,       "You were not nice to me.  ",   Number::None},
    {&PersonCounts::gibberishCount,     "You banged on my ketboard ",   Number::Times},
    {&PersonCounts::notUnderstoodCount, "You confused me ",             Number::Times},
    {&PersonCounts::complimentCount,    "You complimented me.  ",       Number::None},
    {&PersonCounts::loveCount,          "You said you love me.  ",      Number::None},
    {&PersonCounts::moodCount,          " You told me how you feel.  ", Number::None},
}};

struct RatingBand {
    long double upTo;  // scaled upper bound, included
    std::string_view text;
};

// A score above the previous band's bound and at most this one's; a score
// above 70 and at most 80 gets no sentence.
constexpr std::array<RatingBand, 6> kRatingBands = {{
    {20 * kScale, "You were very kind and fun to talk to, I enjoyed talking to you very much.  "},
    {30 * kScale, "You were nice to talk to, I enjoyed it.  "},
    {40 * kScale, "You were sometimes nice and sometimes rude.  "},
    {70 * kScale, "You were mostly rude, but SOMETIMES nice.  "},
    {80 * kScale, ""},
    {90 * kScale, "YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  "},
}};
constexpr std::string_view kRudestRating = "Sob, cry, sniff, snort.  You were very uncivilized and you made me sad!  ";

std::string_view rating(long double scaledScore)
{
    for (const auto& band : kRatingBands) {
        if (scaledScore <= band.upTo) {
            return band.text;
        }
    }
    return kRudestRating;
}

// The rudeness score times 9: a whole number, so the bands compare exactly.
long double scaledRudenessScore(const PersonCounts& c)
{
    const auto n = [](Count count) { return static_cast<long double>(count); };
    const long double bad = 20 * (3 * n(c.insultCount) + 5 * n(c.swearCount) + 5 * n(c.hateCount));
    const long double good = 18 * (n(c.complimentCount) + n(c.loveCount) + n(c.moodCount) - 5 * n(c.putDownCount));
    return bad - good;
}

}  // namespace

std::string annoyancePercent(Count annoyanceCount)
{
    const double percent = static_cast<double>(annoyanceCount) * 100.0 / 17.0;
    // Fixed notation in the classic locale, with a point whatever locale the
    // program runs in; it rounds the exact value as std::to_chars does, and
    // every standard library has it.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << percent;
    std::string text = std::move(out).str();
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string memorySummary(const PersonProfile& profile)
{
    const auto& c = profile.counts;
    std::string summary = "Your name is " + profile.name + ".  ";
    for (const auto& sentence : kCountSentences) {
        const Count count = c.*sentence.count;
        if (count <= 0) {
            continue;
        }
        summary += sentence.text;
        switch (sentence.number) {
        case Number::Percent:
            summary += annoyancePercent(count) + "%.  ";
            break;
        case Number::Times:
            summary += std::to_string(count) + " times.  ";
            break;
        case Number::None:
            break;
        }
    }
    if (!profile.subject.empty()) {
        summary += "I REALLY LIKED TALKING ABOUT " + profile.subject + ".  ";
    }

    const long double score = scaledRudenessScore(c);
    summary += rating(score);
    if (c.loveCount > 0 && score < 20 * kScale) {
        if (profile.sex == "F") {
            summary += "and I love you.  ";
        } else if (profile.sex == "M") {
            summary += "I like you very much";
        }
    }
    return summary;
}

std::string memorySummaryMessage(const PersonProfile& profile)
{
    return "SOB, Since you're erasing my memory I'll tell you my entire memory of this conversation: "
           + memorySummary(profile);
}

}  // namespace rixam::persons
