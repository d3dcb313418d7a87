#include "util/Text.h"

#include <gtest/gtest.h>

namespace rixam::text {
namespace {

TEST(ContainsKeyword, IsAPlainSubstringTestWithoutWordBoundaries)
{
    struct Case {
        std::string_view sentence;
        std::string_view keyword;
        bool found;
    };
    const Case cases[] = {
        {"I KNOW", "NO", true},        // inside a word
        {"MY EYES", "YES", true},
        {"I LIKE THIS", "HI", true},
        {"SORRY", " SORRY", false},     // a blank is the only boundary
        {"I'M SORRY", "M ", true},
        {"HI", "HIGH", false},          // longer than the sentence
        {"", "", true},                 // the empty keyword is always found
        {"ANYTHING", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(containsKeyword(c.sentence, c.keyword), c.found) << c.sentence << " / " << c.keyword;
    }
}

TEST(TrimBlanks, RemovesSpacesOnlyAtBothEnds)
{
    EXPECT_EQ(trimBlanks("  JOHN SMITH  "), "JOHN SMITH");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("\tTAB\t"), "\tTAB\t");
    EXPECT_EQ(trimLeadingBlanks("  A "), "A ");
    EXPECT_EQ(trimTrailingBlanks("  A "), "  A");
}

TEST(ToUpper, UpperCasesLatinGreekAndCyrillicLetters)
{
    EXPECT_EQ(toUpper("rixanne, don't!"), "RIXANNE, DON'T!");
    EXPECT_EQ(toUpper("café žluťoučký œuvre ÿ"), "CAFÉ ŽLUŤOUČKÝ ŒUVRE Ÿ");
    EXPECT_EQ(toUpper("łódź ľubica ğış ŉ"), "ŁÓDŹ ĽUBICA ĞIŞ ŉ");  // both pairings of Latin Extended-A
    EXPECT_EQ(toUpper("αλφάβητος привет ёж"), "ΑΛΦάΒΗΤΟΣ ПРИВЕТ ЁЖ");
    EXPECT_EQ(toUpper("ß 1+2=3"), "ß 1+2=3");  // no single upper-case letter; signs stay
    EXPECT_EQ(toLower("ÉCOLE ŠPAČEK ŁÓDŹ ΣΟΦΊΑ ЁЖ"), "école špaček łódź σοφΊα ёж");
    EXPECT_EQ(toUpper("\xff\xfe"), "\xff\xfe");  // invalid UTF-8 is kept byte for byte
}

TEST(Characters, AreCountedAsCodePoints)
{
    EXPECT_EQ(charCount("ÉTÉ"), 3u);
    EXPECT_EQ(firstChars("ÉTÉ!", 2), "ÉT");
    EXPECT_EQ(dropChars("ÉTÉ!", 3), "!");
    EXPECT_EQ(dropChars("AB", 5), "");
    EXPECT_EQ(charCount("\xff" "A"), 2u);
}

TEST(SignedNumber, PutsABlankBeforeNumbersThatAreNotNegative)
{
    EXPECT_EQ(signedNumber(42), " 42");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-7), "-7");
}

}  // namespace
}  // namespace rixam::text
