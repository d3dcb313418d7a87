#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text helpers shared by the engine, the knowledge files and the person files.
// Text is UTF-8 throughout; lengths and positions that the persona's rules
// count are counted in characters (code points), never in bytes.
namespace rixam::text {

// True when `keyword` occurs anywhere in `sentence` as a plain substring, with
// no word boundaries ("NO" is found in "KNOW"). An empty keyword is always found.
bool containsKeyword(std::string_view sentence, std::string_view keyword);

// Blanks (spaces only) removed at both ends, as the persona's old string
// routines did; tabs and other white space stay.
std::string_view trimBlanks(std::string_view text);
std::string_view trimLeadingBlanks(std::string_view text);
std::string_view trimTrailingBlanks(std::string_view text);

// Upper case for the letters of the Latin (ASCII, Latin-1, Latin
// Extended-A), Greek and Cyrillic alphabets; every other character is kept
// as it is. Ligatures such as "ß" have no single upper-case letter and stay.
std::string toUpper(std::string_view text);
// Lower case for the same set of letters.
std::string toLower(std::string_view text);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t c);
// The code point at byte `pos`, advancing `pos` past it; a byte that starts
// no well-formed sequence is taken as the code point of the same number.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

// Number of characters in valid UTF-8; an invalid byte counts as one character.
std::size_t charCount(std::string_view text);
// The first `count` characters (all of `text` when it is shorter).
std::string_view firstChars(std::string_view text, std::size_t count);
// `text` without its first `count` characters (empty when it is shorter).
std::string_view dropChars(std::string_view text, std::size_t count);

// Whole number in the format that puts a blank in front of a number that is
// not negative: 42 -> " 42", -7 -> "-7".
std::string signedNumber(long long value);

}  // namespace rixam::text
