/*
 * Checks the two functions that turn a user's sentence into a reply: transformSentence, where one
 * template answers by reusing pieces of the sentence, and matchSentencePatterns, where several
 * patterns may add a part to the same reply. The helpers transform and patterns build a new
 * fixture, queue a single random number, make the call and hand back the results with the topics
 * stored in the conversation. Most tests are tables of sentence, draw and expected result. They
 * compare the text exactly, so doubled blanks and cut-off words in the expected replies matter.
 */
#include "engine/Transforms.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rixam {
namespace {

// Draws either side of one half: two alternatives must be equally likely.
constexpr double kFirst = 0.49;
// Exactly one half must already give the second alternative. Rounding the draw to the nearest
// whole number, halves to even, would turn 0.5 into 0 and give the first.
constexpr double kSecond = 0.5;

// The subject of a template that names none.
const std::string kNone;

// All that one call leaves to compare: the reply and subject it returns and the two topics it
// stores. The tables fill it by position, so changing the order of these fields would silently
// swap the expected values, as all four are strings.
struct Outcome {
    std::string reply;
    std::string subject;
    std::string nextTopic;
    std::string yesNoTopic;

    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Outcome. It makes a failed comparison show the four strings.
void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{reply \"" << o.reply << "\", subject \"" << o.subject << "\", next \"" << o.nextTopic
        << "\", yesNo \"" << o.yesNoTopic << "\"}";
}

// Runs one sentence in a new conversation, so an empty topic in the result means that this call
// stored none.
Outcome transform(const std::string& sentence, double draw = 0.0)
{
    test::EngineFixture f;
    // One number is enough, since the templates tested here make at most one choice. Whether it
    // was used is not checked, so templates with a single fixed reply can go through the same
    // helper.
    f.random.push(draw);
    auto answer = transformSentence(f.context, sentence);
    // The strings can be moved out because answer is local, but the topics are copied from the
    // fixture, which ends with this function.
    return {std::move(answer.reply), std::move(answer.subject), f.conversation.nextTopic, f.conversation.yesNoTopic};
}

struct Case {
    std::string sentence;
    double draw;
    Outcome expected;
};

// Runs the cases one by one with their own fixtures, so their order has no influence. EXPECT_EQ
// lets the remaining rows run after a mismatch, and the sentence in the message tells which row it
// was.
void expectAll(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(transform(c.sentence, c.draw), c.expected) << c.sentence;
    }
}

// Rows that repeat a sentence with kFirst and kSecond cover both replies of one template. The
// order of the templates counts too: "YOU ARE NICE TO ME" goes to the one for YOU with a later ME,
// while "YOU ARE SMART", tested further down, reaches the one for YOU ARE. Words are found as
// plain letters: in "YOU LIKE HOMEWORK" the ME inside HOMEWORK matches, the character before it is
// dropped, and "LIKE H" is what remains.
TEST(TransformSentence, EachTemplateAnswersTheSentencesThatReachIt)
{
    // clang-format off
    expectAll({
        {"MY DOG BITES ME",        kFirst,  {"@DO YOU LIKE IT WHEN YOUR DOG BITES YOU?", kNone, "", ""}},
        {"MY DOG BITES ME",        kSecond, {"@DO YOU WANT YOUR DOG BITES YOU?", kNone, "", ""}},
        {"I HATE RAIN",            kFirst,  {"@WHAT WOULD YOU SAY IF A LIKED RAIN?", kNone, "", ""}},
        {"I HATE RAIN",            kSecond, {"@WHY DO YOU HATE RAIN?  MAYBE IT ISN'T SO BAD.", kNone, "REASON", ""}},
        {"I COULD SING",           kFirst,  {"@DO YOU WANT TO SING?", kNone, "DOIT", ""}},
        {"I COULD SING",           kSecond, {"@WHY DON'T YOU SING?", kNone, "DOIT", ""}},
        {"YOU ARE NICE TO ME",     kFirst,  {"@ARE YOU HAPPY THAT I ARE NICE TO YOU?", kNone, "", "HAPPY"}},
        {"YOU LIKE HOMEWORK",      kFirst,  {"@ARE YOU HAPPY THAT I LIKE H YOU?", kNone, "", "HAPPY"}},
        {"YOU MEAN IT",            kFirst,  {"@ARE YOU HAPPY THAT I MEAN IT YOU?", kNone, "", "HAPPY"}},
        {"YOU  ME",                kFirst,  {"", kNone, "", ""}},
        {"WHAT ARE YOU DOING",     kFirst,  {"@I'M NOT TELLING.  WHAT ARE YOU DOING?", kNone, "", ""}},
        {"WHAT WILL YOU DO",       kFirst,  {"@I HAVE NO IDEA.  WHAT DO YOU WANT ME TO DO?", "YOU. WHAT WILL YOU DO?", "", ""}},
        {"DO I LOOK OK",           kFirst,  {"@I DON'T KNOW.  DO YOU WANT TO LOOK OK?", "ME.  DO I LOOK OK", "", ""}},
        {"I WANT A CAR",           kFirst,  {"@WHAT WOULD IT MEAN TO YOU IF YOU GOT A CAR?", "YOU WANTING A CAR.  I WANT IT TOO", "", ""}},
        {"I NEED SLEEP",           kSecond, {"@I THINK YOU SHOULD GET SLEEP?", "YOU NEEDING SLEEP.  I WANT IT TOO", "", ""}},
        {"ARE YOU OK",             kFirst,  {"@UHH, MAYBE.  ARE YOU OK?", kNone, "", ""}},
        {"ARE YOU OK",             kSecond, {"@I, UHH, MIGHT BE.  ARE YOU OK?", kNone, "", ""}},
        {"HOW DID YOU KNOW",       kFirst,  {"@HOW DO YOU KNOW I KNOW?", "YOU. DID YOU EVER KNOW?", "", ""}},
        {"WHY DO YOU CRY",         kFirst,  {"@UHHHHHHHHHHHHHH, UMMMMMM, WHY DO YOU THINK I WOULD CRY?", "YOU.  DO YOU CRY", "", ""}},
        {"HOW DO YOU SPELL IT",    kFirst,  {"@UMMMMMMMMMMMMMM, HOW WOULD YOU SPELL IT?", kNone, "", ""}},
        {"DO YOU SWIM",            kFirst,  {"@UHHHHHHH, MAYBE.  DO YOU SWIM?", "YOU.  DO YOU SWIM", "", ""}},
        {"I FEEL SAD",             kFirst,  {"@DO YOU LIKE FEELING SAD?", "YOU FEELING SAD", "", "FEELING"}},
        {"WHY DON'T YOU SING",     kFirst,  {"@WHY DO YOU WANT ME TO SING.", kNone, "", ""}},
        {"WHY CAN'T I FLY",        kFirst,  {"@IF YOU WANTED TO YOU COULD FLY.", kNone, "", ""}},
        {"COULD I FLY",            kFirst,  {"@IF YOU WANTED TO YOU COULD FLY.", kNone, "", ""}},
        {"I DO FEEL SAD",          kFirst,  {"@DO YOU LIKE FEELING SAD?", "YOU FEELING SAD", "", "FEELING"}},
        {"I DON'T FEEL WELL",      kFirst,  {"@DO YOU WANT TO FEEL WELL?", "YOU NOT FEELING WELL", "", ""}},
        {"I DO NOT FEEL WELL",     kFirst,  {"@DO YOU WANT TO FEEL WELL?", "YOU NOT FEELING WELL", "", ""}},
        {"YOU WERE RUDE",          kFirst,  {"@WERE YOU EVER RUDE?", "YOU SAYING I WAS RUDE", "", ""}},
        {"YOU WERE RUDE",          kSecond, {"@DO YOU LIKE BELIEVING THAT I WAS RUDE?", "YOU SAYING I WAS RUDE", "", ""}},
        {"GO TO BED",              kFirst,  {"@DO YOU WANT TO GO TO BED WITH ME?", "YOU WANTING ME TO GO TO BED", "", ""}},
        {"GO TO BED",              kSecond, {"@WHY DO YOU WANT ME TO GO TO BED?", "YOU WANTING ME TO GO TO BED", "", ""}},
        {"IS THAT YOUR CAT",       kFirst,  {"@I DON'T KNOW IS THAT YOUR CAT?", kNone, "", ""}},
        {"IS THAT YOUR CAT",       kSecond, {"@DO YOU THINK IT IS MY CAT?", kNone, "", ""}},
        {"I AM ALWAYS LATE",       kFirst,  {"@PROBALLY NOT ALWAYS, JUST SOMTIMES LATE?", kNone, "", ""}},
        {"I AM ALWAYS LATE",       kSecond, {"@DO YOU THINK I AM EVER LATE?", kNone, "", ""}},
        {"I AM A TEACHER",         kFirst,  {"@ARE YOU REALLY?  DO YOU THINK I'D MAKE A GOOD TEACHER?", kNone, "", ""}},
        {"I'M NOT HAPPY",          kFirst,  {"@DO YOU WANT TO BE HAPPY", kNone, "", ""}},
        {"I AM TIRED",             kFirst,  {"@ARE YOU REALLY?  DO YOU THINK I AM TIRED?", kNone, "", ""}},
        {"I HAVE A DOG",           kFirst,  {"@DO YOU LIKE HAVING A DOG?", kNone, "", ""}},
        {"DID YOU EAT",            kFirst,  {"@DO YOU THINK I EAT?", kNone, "", ""}},
        {"I DON'T KNOW",           kFirst,  {"@DON'T YOU REALLY KNOW?", kNone, "", ""}},
        {"I DON'T KNOW",           kSecond, {"@WHY DON'T YOU KNOW?", kNone, "", ""}},
        {"IT WOULD MEAN A LOT",    kFirst,  {"@WOULD IT REALLY MEAN A LOT?", kNone, "", ""}},
        {"IT WOULD MEAN A LOT",    kSecond, {"@IS IT BECAUSE IT MEANS A LOT THAT YOU CAME TO ME?", kNone, "", ""}},
        {"I DO NOT CARE",          kSecond, {"@WHY DON'T YOU CARE?", kNone, "", ""}},
        {"I LOVE YOU",             kFirst,  {"@WOULD YOU LIKE IT IF WE BOTH LOVE EACH OTHER?", kNone, "", ""}},
        {"I YOU",                  kFirst,  {"@UMM, THAT MAKES NO SENSE!", kNone, "", ""}},
        {"YOU MUST GO",            kFirst,  {"@WHAT IF I REFUSE TO GO?", "YOU.  DO YOU WANT TO GO?", "", ""}},
        {"YOU MUST GO",            kSecond, {"@WHY MUST I  GO?", "YOU.  DO YOU WANT TO GO?", "", ""}},
        {"OK I WILL GO",           kFirst,  {"@WHY DO YOU NEED TO TELL ME YOU WILL GO?", kNone, "", ""}},
        {"I WILL GO",              kSecond, {"@DO YOU SAY YOU WILL GO FOR SOME SPECIAL REASON?", kNone, "", ""}},
        {"CAN YOU SING",           kFirst,  {"@I WILL SING, IF YOU WILL", "YOU.  CAN YOU SING", "", ""}},
        {"CAN YOU SING",           kSecond, {"@WOULD YOU BE HAPPY IF I COULD SING?", "YOU.  CAN YOU SING", "", ""}},
        {"IT IS HOT",              kFirst,  {"@IS IT REALLY HOT?", kNone, "", ""}},
        {"IT IS HOT",              kSecond, {"@DO YOU LIKE IT WHEN IT IS HOT?", kNone, "", ""}},
        {"IT'S HOT",               kSecond, {"@DO YOU LIKE IT WHEN IT'S HOT?", kNone, "", ""}},
        {"YOU LIE",                kFirst,  {"@WHAT MAKES YOU BELIEVE THAT I LIE?", kNone, "", ""}},
        {"YOU LIE",                kSecond, {"@OH, I LIE?", kNone, "", ""}},
        {"WE'D BE HAPPY THEN",     kFirst,  {"@REALLY?  DO YOU THINK I'D BE HAPPY IF THEN?", kNone, "", ""}},
        {"YOUR CAT IS FAT",        kFirst,  {"@WHY DO YOU THINK MY CAT IS FAT?", kNone, "", ""}},
        {"YOUR CAT IS FAT",        kSecond, {"@DO YOU REALLY BELIEVE MY CAT IS FAT?", kNone, "", ""}},
        // No template: the reply is emptied.
        {"HI THERE",               kFirst,  {"", kNone, "", ""}},
        {"HI I WILL GO",           kFirst,  {"", kNone, "", ""}},  // only the first "I " counts, inside HI
        {"?!.",                    kFirst,  {"", kNone, "", ""}},
        {"",                       kFirst,  {"", kNone, "", ""}},
    });
    // clang-format on
}

// Templates cut a fixed number of characters from the rest of the sentence, called T in the rows.
// With "I'M NOT X", T is " NOT X", six characters, and less 5 leaves "X". With "I'M NOT" it has
// only four, so the reply is skipped. Later templates must not be tried after that. Steps are
// skipped singly: "I FEEL" gets no reply but still stores FEELING.
TEST(TransformSentence, ACutThatNeedsMoreCharactersSkipsItsStepAndStillEndsTheChain)
{
    // Where a later template would answer, the empty reply shows that the chain ended.
    // clang-format off
    expectAll({
        {"ARE YOU?",               kFirst,  {"", kNone, "", ""}},
        {"WHAT WILL YOU",          kFirst,  {"", kNone, "", ""}},          // reply and subject both skipped
        {"I FEEL",                 kFirst,  {"", kNone, "", "FEELING"}},   // the topic needs no cut
        {"YOU SEE MY ME",          kFirst,  {"", kNone, "", ""}},          // T "ME" is shorter than " ME"
        {"YOU SEE MY  ME",         kFirst,  {"@DO YOU LIKE IT WHEN YOUR  YOU?", kNone, "", ""}},
        {"YOU SEE I'M A",          kFirst,  {"", kNone, "", ""}},          // T " A" less 3
        {"YOU SEE I'M NOT",        kFirst,  {"", kNone, "", ""}},          // T " NOT" less 5
        {"YOU SEE I'M NOT X",      kFirst,  {"@DO YOU WANT TO BE X", kNone, "", ""}},
        {"NOT YOU ARE",            kFirst,  {"", kNone, "", ""}},          // T less 4
        {"YOU ARE",                0.9,     {"", kNone, "", ""}},
    });
    // clang-format on
}

// The split comes before the end marks are removed, and the comma counts towards the head. So "I
// HATE X," and "I HATE YY" both have nine characters and the head wins the tie. Counted in bytes,
// the six É and their comma would make 13 and beat the nine of "I HATE XY"; counted in characters
// they make seven and lose.
TEST(TransformSentence, KeepsTheLongerSideOfTheFirstCommaAndDropsEndMarks)
{
    // The opening of the first reply to I HATE, which repeats the rest of the sentence and so
    // shows exactly what was kept.
    const std::string liked = "@WHAT WOULD YOU SAY IF A LIKED ";
    // clang-format off
    expectAll({
        {"WELL, I HATE RAIN",      kFirst,  {liked + "RAIN?", kNone, "", ""}},
        {"I HATE RAIN, WELL",      kFirst,  {liked + "RAIN?", kNone, "", ""}},  // the kept comma goes too
        {"I HATE X, I HATE YY",    kFirst,  {liked + "X?", kNone, "", ""}},     // a tie keeps the head
        {"I HATE A, B, C",         kFirst,  {liked + "A?", kNone, "", ""}},     // split at the first only
        {"I HATE A,B",             kFirst,  {liked + "A,B?", kNone, "", ""}},   // no blank, no split
        {"ÉÉÉÉÉÉ, I HATE XY",      kFirst,  {liked + "XY?", kNone, "", ""}},    // lengths in characters
        {"I HATE RAIN!!?",         kFirst,  {liked + "RAIN?", kNone, "", ""}},
        {"I HATE RAIN.?'~,!.",     kFirst,  {liked + "RAIN?", kNone, "", ""}},
        {"I HATE RAIN ?",          kFirst,  {liked + "RAIN ?", kNone, "", ""}},  // a blank stops the removal
    });
    // clang-format on
}

// Covers the template for YOU ARE and YOU'RE. A final ME is replaced even inside a word, so HOME
// becomes HOYOU. After NOT the reply has a fixed form with two parts and no subject; otherwise the
// draw picks one of three replies, and only the first of them stores REASON.
TEST(TransformSentence, YouAreTurnsAFinalMeIntoYouAndChoosesOneOfThreeReplies)
{
    // Shared by the five rows on either side of the limits: 0.25 doubles to 0.5 and rounds to 0,
    // 0.26 gives 0.52 and 1, 0.74 gives 1.48 and still 1, 0.76 gives 1.52 and 2.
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
        {"YOU ARE NOT SMART",      0.9,     {"@HOW DO YOU KNOW I AM NOT  SMART?@I MIGHT BE  SMART", kNone, "", ""}},
        {"YOU'RE NOT HOME",        0.9,     {"@HOW DO YOU KNOW I AM NOT  HOYOU?@I MIGHT BE  HOYOU", kNone, "", ""}},
    });
    // clang-format on
}

TEST(TransformSentence, CountsTheCharacterBeforeMeNotItsBytes)
{
    // The template drops one character before ME. É takes two bytes in UTF-8, so dropping a single
    // byte would leave half of it in the reply.
    EXPECT_EQ(transform("YOU LIKE ÉME").reply, "@ARE YOU HAPPY THAT I LIKE YOU?");
}

// The counterpart of transform for matchSentencePatterns, which returns only the reply text. A
// caller that also wants the stored topic passes a string to receive it; the others leave the
// pointer null.
std::string patterns(const std::string& sentence, double draw = 0.0, std::string* nextTopic = nullptr)
{
    test::EngineFixture f;
    f.random.push(draw);
    auto reply = matchSentencePatterns(f.context, sentence);
    // The topic has to be copied out here, after the call that may set it and before the fixture
    // ends with the function.
    if (nextTopic != nullptr) {
        *nextTopic = f.conversation.nextTopic;
    }
    return reply;
}

// The draws sit close to the three limits. Times 3, 0.16 is 0.48 and rounds to 0, while 0.17 is
// 0.51 and rounds to 1; 0.49 and 0.51 give 1.47 and 1.53, and 0.83 and 0.84 give 2.49 and 2.52.
// The two end choices therefore come up half as often as the middle ones.
TEST(MatchSentencePatterns, WhatIfPicksOneOfFourThenAlwaysTheSameSecondPart)
{
    // Follows whichever first part was drawn, so the expected reply is the two joined with nothing
    // between; the "@" that starts this part is its own.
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

// Unlike transformSentence, a match here does not end the search. "WHAT IF ALL DOGS ARE MEAN" gets
// both WHAT IF parts and then the part for ALL with a later ARE, in that fixed order.
TEST(MatchSentencePatterns, EveryMatchingPatternAddsItsPartInOrder)
{
    struct PatternCase {
        std::string sentence;
        std::string reply;
        std::string nextTopic;
    };
    // The last three rows are near misses that must add nothing: ALL without ARE, MADE ME at the
    // very end, and WHAT IF running on into a longer word. Only the THEY ARE rows store a topic.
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
        // The draw 0.0 makes WHAT IF give its first opening. This call also fills nextTopic, so it
        // has to come before the check of the topic.
        EXPECT_EQ(patterns(c.sentence, 0.0, &nextTopic), c.reply) << c.sentence;
        EXPECT_EQ(nextTopic, c.nextTopic) << c.sentence;
    }
}

}  // namespace
}  // namespace rixam
