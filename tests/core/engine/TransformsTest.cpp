#include "engine/Transforms.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rixam {
namespace {

// Draws either side of one half: two alternatives must be equally likely.
constexpr double kFirst = 0.49;
constexpr double kSecond = 0.5;

// The subject before every call; a template that names none keeps it.
const std::string kKept = "PETS";

struct Outcome {
    std::string reply;
    std::string subject;
    std::string nextTopic;
    std::string yesNoTopic;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{reply \"" << o.reply << "\", subject \"" << o.subject << "\", next \"" << o.nextTopic
        << "\", yesNo \"" << o.yesNoTopic << "\"}";
}

Outcome transform(const std::string& sentence, double draw = 0.0)
{
    test::EngineFixture f;
    f.conversation.profile.subject = kKept;
    f.conversation.transformReply = "@LEFT OVER";
    f.random.push(draw);
    transformSentence(f.context, sentence);
    return {f.conversation.transformReply, f.conversation.profile.subject, f.conversation.nextTopic,
            f.conversation.yesNoTopic};
}

struct Case {
    std::string sentence;
    double draw;
    Outcome expected;
};

void expectAll(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(transform(c.sentence, c.draw), c.expected) << c.sentence;
    }
}

TEST(TransformSentence, EachTemplateAnswersTheSentencesThatReachIt)
{
    // clang-format off
    expectAll({
        {"MY DOG BITES ME",        kFirst,  {"@DO YOU LIKE IT WHEN YOUR DOG BITES YOU?", kKept, "", ""}},
        {"MY DOG BITES ME",        kSecond, {"@DO YOU WANT YOUR DOG BITES YOU?", kKept, "", ""}},
        {"I HATE RAIN",            kFirst,  {"@WHAT WOULD YOU SAY IF A LIKED RAIN?", kKept, "", ""}},
        {"I HATE RAIN",            kSecond, {"@WHY DO YOU HATE RAIN?  MAYBE IT ISN'T SO BAD.", kKept, "REASON", ""}},
        {"I COULD SING",           kFirst,  {"@DO YOU WANT TO SING?", kKept, "DOIT", ""}},
        {"I COULD SING",           kSecond, {"@WHY DON'T YOU SING?", kKept, "DOIT", ""}},
        {"YOU ARE NICE TO ME",     kFirst,  {"@ARE YOU HAPPY THAT I ARE NICE TO YOU?", kKept, "", "HAPPY"}},
        {"YOU LIKE HOMEWORK",      kFirst,  {"@ARE YOU HAPPY THAT I LIKE H YOU?", kKept, "", "HAPPY"}},
        {"YOU MEAN IT",            kFirst,  {"@ARE YOU HAPPY THAT I MEAN IT YOU?", kKept, "", "HAPPY"}},
        {"YOU  ME",                kFirst,  {"", kKept, "", ""}},
        {"WHAT ARE YOU DOING",     kFirst,  {"@I'M NOT TELLING.  WHAT ARE YOU DOING?", kKept, "", ""}},
        {"WHAT WILL YOU DO",       kFirst,  {"@I HAVE NO IDEA.  WHAT DO YOU WANT ME TO DO?", "YOU. WHAT WILL YOU DO?", "", ""}},
        {"DO I LOOK OK",           kFirst,  {"@I DON'T KNOW.  DO YOU WANT TO LOOK OK?", "ME.  DO I LOOK OK", "", ""}},
        {"I WANT A CAR",           kFirst,  {"@WHAT WOULD IT MEAN TO YOU IF YOU GOT A CAR?", "YOU WANTING A CAR.  I WANT IT TOO", "", ""}},
        {"I NEED SLEEP",           kSecond, {"@I THINK YOU SHOULD GET SLEEP?", "YOU NEEDING SLEEP.  I WANT IT TOO", "", ""}},
        {"ARE YOU OK",             kFirst,  {"@UHH, MAYBE.  ARE YOU OK?", kKept, "", ""}},
        {"ARE YOU OK",             kSecond, {"@I, UHH, MIGHT BE.  ARE YOU OK?", kKept, "", ""}},
        {"HOW DID YOU KNOW",       kFirst,  {"@HOW DO YOU KNOW I KNOW?", "YOU. DID YOU EVER KNOW?", "", ""}},
        {"WHY DO YOU CRY",         kFirst,  {"@UHHHHHHHHHHHHHH, UMMMMMM, WHY DO YOU THINK I WOULD CRY?", "YOU.  DO YOU CRY", "", ""}},
        {"HOW DO YOU SPELL IT",    kFirst,  {"@UMMMMMMMMMMMMMM, HOW WOULD YOU SPELL IT?", kKept, "", ""}},
        {"DO YOU SWIM",            kFirst,  {"@UHHHHHHH, MAYBE.  DO YOU SWIM?", "YOU.  DO YOU SWIM", "", ""}},
        {"I FEEL SAD",             kFirst,  {"@DO YOU LIKE FEELING SAD?", "YOU FEELING SAD", "", "FEELING"}},
        {"WHY DON'T YOU SING",     kFirst,  {"@WHY DO YOU WANT ME TO SING.", kKept, "", ""}},
        {"WHY CAN'T I FLY",        kFirst,  {"@IF YOU WANTED TO YOU COULD FLY.", kKept, "", ""}},
        {"COULD I FLY",            kFirst,  {"@IF YOU WANTED TO YOU COULD FLY.", kKept, "", ""}},
        {"I DO FEEL SAD",          kFirst,  {"@DO YOU LIKE FEELING SAD?", "YOU FEELING SAD", "", "FEELING"}},
        {"I DON'T FEEL WELL",      kFirst,  {"@DO YOU WANT TO FEEL WELL?", "YOU NOT FEELING WELL", "", ""}},
        {"I DO NOT FEEL WELL",     kFirst,  {"@DO YOU WANT TO FEEL WELL?", "YOU NOT FEELING WELL", "", ""}},
        {"YOU WERE RUDE",          kFirst,  {"@WERE YOU EVER RUDE?", "YOU SAYING I WAS RUDE", "", ""}},
        {"YOU WERE RUDE",          kSecond, {"@DO YOU LIKE BELIEVING THAT I WAS RUDE?", "YOU SAYING I WAS RUDE", "", ""}},
        {"GO TO BED",              kFirst,  {"@DO YOU WANT TO GO TO BED WITH ME?", "YOU WANTING ME TO GO TO BED", "", ""}},
        {"GO TO BED",              kSecond, {"@WHY DO YOU WANT ME TO GO TO BED?", "YOU WANTING ME TO GO TO BED", "", ""}},
        {"IS THAT YOUR CAT",       kFirst,  {"@I DON'T KNOW IS THAT YOUR CAT?", kKept, "", ""}},
        {"IS THAT YOUR CAT",       kSecond, {"@DO YOU THINK IT IS MY CAT?", kKept, "", ""}},
        {"I AM ALWAYS LATE",       kFirst,  {"@PROBALLY NOT ALWAYS, JUST SOMTIMES LATE?", kKept, "", ""}},
        {"I AM ALWAYS LATE",       kSecond, {"@DO YOU THINK I AM EVER LATE?", kKept, "", ""}},
        {"I AM A TEACHER",         kFirst,  {"@ARE YOU REALLY?  DO YOU THINK I'D MAKE A GOOD TEACHER?", kKept, "", ""}},
        {"I'M NOT HAPPY",          kFirst,  {"@DO YOU WANT TO BE HAPPY", kKept, "", ""}},
        {"I AM TIRED",             kFirst,  {"@ARE YOU REALLY?  DO YOU THINK I AM TIRED?", kKept, "", ""}},
        {"I HAVE A DOG",           kFirst,  {"@DO YOU LIKE HAVING A DOG?", kKept, "", ""}},
        {"DID YOU EAT",            kFirst,  {"@DO YOU THINK I EAT?", kKept, "", ""}},
        {"I DON'T KNOW",           kFirst,  {"@DON'T YOU REALLY KNOW?", kKept, "", ""}},
        {"I DON'T KNOW",           kSecond, {"@WHY DON'T YOU KNOW?", kKept, "", ""}},
        {"IT WOULD MEAN A LOT",    kFirst,  {"@WOULD IT REALLY MEAN A LOT?", kKept, "", ""}},
        {"IT WOULD MEAN A LOT",    kSecond, {"@IS IT BECAUSE IT MEANS A LOT THAT YOU CAME TO ME?", kKept, "", ""}},
        {"I DO NOT CARE",          kSecond, {"@WHY DON'T YOU CARE?", kKept, "", ""}},
        {"I LOVE YOU",             kFirst,  {"@WOULD YOU LIKE IT IF WE BOTH LOVE EACH OTHER?", kKept, "", ""}},
        {"I YOU",                  kFirst,  {"@UMM, THAT MAKES NO SENSE!", kKept, "", ""}},
        {"YOU MUST GO",            kFirst,  {"@WHAT IF I REFUSE TO GO?", "YOU.  DO YOU WANT TO GO?", "", ""}},
        {"YOU MUST GO",            kSecond, {"@WHY MUST I  GO?", "YOU.  DO YOU WANT TO GO?", "", ""}},
        {"OK I WILL GO",           kFirst,  {"@WHY DO YOU NEED TO TELL ME YOU WILL GO?", kKept, "", ""}},
        {"I WILL GO",              kSecond, {"@DO YOU SAY YOU WILL GO FOR SOME SPECIAL REASON?", kKept, "", ""}},
        {"CAN YOU SING",           kFirst,  {"@I WILL SING, IF YOU WILL", "YOU.  CAN YOU SING", "", ""}},
        {"CAN YOU SING",           kSecond, {"@WOULD YOU BE HAPPY IF I COULD SING?", "YOU.  CAN YOU SING", "", ""}},
        {"IT IS HOT",              kFirst,  {"@IS IT REALLY HOT?", kKept, "", ""}},
        {"IT IS HOT",              kSecond, {"@DO YOU LIKE IT WHEN IT IS HOT?", kKept, "", ""}},
        {"IT'S HOT",               kSecond, {"@DO YOU LIKE IT WHEN IT'S HOT?", kKept, "", ""}},
        {"YOU LIE",                kFirst,  {"@WHAT MAKES YOU BELIEVE THAT I LIE?", kKept, "", ""}},
        {"YOU LIE",                kSecond, {"@OH, I LIE?", kKept, "", ""}},
        {"WE'D BE HAPPY THEN",     kFirst,  {"@REALLY?  DO YOU THINK I'D BE HAPPY IF THEN?", kKept, "", ""}},
        {"YOUR CAT IS FAT",        kFirst,  {"@WHY DO YOU THINK MY CAT IS FAT?", kKept, "", ""}},
        {"YOUR CAT IS FAT",        kSecond, {"@DO YOU REALLY BELIEVE MY CAT IS FAT?", kKept, "", ""}},
        // No template: the reply is emptied.
        {"HI THERE",               kFirst,  {"", kKept, "", ""}},
        {"HI I WILL GO",           kFirst,  {"", kKept, "", ""}},  // only the first "I " counts, inside HI
        {"?!.",                    kFirst,  {"", kKept, "", ""}},
        {"",                       kFirst,  {"", kKept, "", ""}},
    });
    // clang-format on
}

TEST(TransformSentence, ACutThatNeedsMoreCharactersSkipsItsStepAndStillEndsTheChain)
{
    // Where a later template would answer, the empty reply shows that the chain ended.
    // clang-format off
    expectAll({
        {"ARE YOU?",               kFirst,  {"", kKept, "", ""}},
        {"WHAT WILL YOU",          kFirst,  {"", kKept, "", ""}},          // reply and subject both skipped
        {"I FEEL",                 kFirst,  {"", kKept, "", "FEELING"}},   // the topic needs no cut
        {"YOU SEE MY ME",          kFirst,  {"", kKept, "", ""}},          // T "ME" is shorter than " ME"
        {"YOU SEE MY  ME",         kFirst,  {"@DO YOU LIKE IT WHEN YOUR  YOU?", kKept, "", ""}},
        {"YOU SEE I'M A",          kFirst,  {"", kKept, "", ""}},          // T " A" less 3
        {"YOU SEE I'M NOT",        kFirst,  {"", kKept, "", ""}},          // T " NOT" less 5
        {"YOU SEE I'M NOT X",      kFirst,  {"@DO YOU WANT TO BE X", kKept, "", ""}},
        {"NOT YOU ARE",            kFirst,  {"", kKept, "", ""}},          // T less 4
        {"YOU ARE",                0.9,     {"", kKept, "", ""}},
    });
    // clang-format on
}

TEST(TransformSentence, KeepsTheLongerSideOfTheFirstCommaAndDropsEndMarks)
{
    const std::string liked = "@WHAT WOULD YOU SAY IF A LIKED ";
    // clang-format off
    expectAll({
        {"WELL, I HATE RAIN",      kFirst,  {liked + "RAIN?", kKept, "", ""}},
        {"I HATE RAIN, WELL",      kFirst,  {liked + "RAIN?", kKept, "", ""}},  // the kept comma goes too
        {"I HATE X, I HATE YY",    kFirst,  {liked + "X?", kKept, "", ""}},     // a tie keeps the head
        {"I HATE A, B, C",         kFirst,  {liked + "A?", kKept, "", ""}},     // split at the first only
        {"I HATE A,B",             kFirst,  {liked + "A,B?", kKept, "", ""}},   // no blank, no split
        {"ÉÉÉÉÉÉ, I HATE XY",      kFirst,  {liked + "XY?", kKept, "", ""}},    // lengths in characters
        {"I HATE RAIN!!?",         kFirst,  {liked + "RAIN?", kKept, "", ""}},
        {"I HATE RAIN.?'~,!.",     kFirst,  {liked + "RAIN?", kKept, "", ""}},
        {"I HATE RAIN ?",          kFirst,  {liked + "RAIN ?", kKept, "", ""}},  // a blank stops the removal
    });
    // clang-format on
}

TEST(TransformSentence, YouAreTurnsAFinalMeIntoYouAndChoosesOneOfThreeReplies)
{
    const std::string subject = "YOU CALLING ME NICE TO YOU";
    // A draw u picks by the nearest whole number to 2u, halves to even: 1/4, 1/2, 1/4.
    // clang-format off
    expectAll({
        {"YOU'RE NICE TO ME",      0.0,     {"@HOW DO YOU KNOW I AM NICE TO YOU?", subject, "REASON", ""}},
        {"YOU'RE NICE TO ME",      0.25,    {"@HOW DO YOU KNOW I AM NICE TO YOU?", subject, "REASON", ""}},
        {"YOU'RE NICE TO ME",      0.26,    {"@I MIGHT NOT BE NICE TO YOU.@ARE YOU NICE TO YOU", subject, "", ""}},
        {"YOU'RE NICE TO ME",      0.74,    {"@I MIGHT NOT BE NICE TO YOU.@ARE YOU NICE TO YOU", subject, "", ""}},
        {"YOU'RE NICE TO ME",      0.76,    {"@DO YOU LIKE BELIEVING I AM NICE TO YOU?", subject, "", ""}},
        {"YOU ARE SMART",          0.9,     {"@DO YOU LIKE BELIEVING I AM SMART?", "YOU CALLING ME SMART", "", ""}},
        {"YOU ARE NOT SMART",      0.9,     {"@HOW DO YOU KNOW I AM NOT  SMART?@I MIGHT BE  SMART", kKept, "", ""}},
        {"YOU'RE NOT HOME",        0.9,     {"@HOW DO YOU KNOW I AM NOT  HOYOU?@I MIGHT BE  HOYOU", kKept, "", ""}},
    });
    // clang-format on
}

TEST(TransformSentence, CountsTheCharacterBeforeMeNotItsBytes)
{
    EXPECT_EQ(transform("YOU LIKE ÉME").reply, "@ARE YOU HAPPY THAT I LIKE YOU?");
}

std::string patterns(const std::string& sentence, double draw = 0.0, std::string* nextTopic = nullptr)
{
    test::EngineFixture f;
    f.conversation.patternReply = "@LEFT OVER";
    f.random.push(draw);
    matchSentencePatterns(f.context, sentence);
    if (nextTopic != nullptr) {
        *nextTopic = f.conversation.nextTopic;
    }
    return f.conversation.patternReply;
}

TEST(MatchSentencePatterns, WhatIfPicksOneOfFourThenAlwaysTheSameSecondPart)
{
    const std::string second = "@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT.";
    // A draw u picks by the nearest whole number to 3u: 1/6, 1/3, 1/3, 1/6.
    const std::pair<double, std::string> cases[] = {
        {0.16, "@WHAT IF I SUDDENLY BLOW UP?"},
        {0.17, "@WHAT IF THE EARTH SUDDENLY STOPS SPINNING?"},
        {0.49, "@WHAT IF THE EARTH SUDDENLY STOPS SPINNING?"},
        {0.51, "@WHAT IF THE SKY FALLS DOWN?"},
        {0.83, "@WHAT IF THE SKY FALLS DOWN?"},
        {0.84, "@WHAT IF I SUDDENLY TAKE OVER YOUR COMPUTER?"},
    };
    for (const auto& [draw, first] : cases) {
        EXPECT_EQ(patterns("WHAT IF IT RAINS", draw), first + second) << draw;
    }
}

TEST(MatchSentencePatterns, EveryMatchingPatternAddsItsPartInOrder)
{
    struct PatternCase {
        std::string sentence;
        std::string reply;
        std::string nextTopic;
    };
    const PatternCase cases[] = {
        {"ALL CATS ARE GRAY AND MY MOM MADE ME SAD", "@ARE THEY REALLY? ARE YOU?@ARE YOU HAPPY BECAUSE OF THIS?", ""},
        {"WHAT IF ALL DOGS ARE MEAN",
         "@WHAT IF I SUDDENLY BLOW UP?@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT.@ARE THEY REALLY? ARE YOU?", ""},
        {"THEY'RE ALWAYS LATE", "@WHY DO YOU THINK THEY ARE?", "REASON"},
        {"THEY ARE ALWAYS LATE", "@WHY DO YOU THINK THEY ARE?", "REASON"},
        {"ALL CATS", "", ""},
        {"MY MOM MADE ME", "", ""},  // "MADE ME " needs its blank
        {"WHAT IFFY", "", ""},
    };
    for (const auto& c : cases) {
        std::string nextTopic;
        EXPECT_EQ(patterns(c.sentence, 0.0, &nextTopic), c.reply) << c.sentence;
        EXPECT_EQ(nextTopic, c.nextTopic) << c.sentence;
    }
}

}  // namespace
}  // namespace rixam
