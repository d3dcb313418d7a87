/*
 * Searches, trims, cuts and changes the case of UTF-8 text. Finding where a character ends is left
 * to charLengthAt(), and the counting, cutting and case functions step through the text with it. A
 * byte that belongs to no well-formed sequence counts as one character, so malformed text is still
 * walked to its end. The trimming and cutting functions return views into their argument, which
 * must outlive them, while the case functions build new strings.
 */
#include "util/Text.h"

#include <cstdint>

namespace rixam::text {

// Compares bytes, so case matters and a match may lie inside a word: "MATRIX" contains "RIX". An
// empty keyword is found in every sentence.
bool containsKeyword(std::string_view sentence, std::string_view keyword)
{
    return sentence.find(keyword) != std::string_view::npos;
}

// Only the space character counts as a blank; tabs and line ends stay. Text made up of spaces
// alone gives an empty view.
std::string_view trimLeadingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimBlanks(std::string_view text)
{
    return trimTrailingBlanks(trimLeadingBlanks(text));
}

namespace {

// Length of the UTF-8 sequence that starts with `lead`, or 0 when `lead`
// cannot start one.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up end here.
    return 0;
}

// Length of the character at `pos`: a well-formed sequence, or 1 for a stray byte.
std::size_t charLengthAt(std::string_view text, std::size_t pos)
{
    const auto length = sequenceLength(static_cast<unsigned char>(text[pos]));
    // A sequence cut off by the end of the text is treated as a stray byte, which also keeps the
    // loop below inside the text.
    if (length <= 1 || pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

// `length` must come from charLengthAt() for the same position, as nothing is checked here. The
// bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9. With length 1 the byte's own value is returned.
char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    switch (length) {
    case 2:
        return static_cast<char32_t>(((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu));
    case 3:
        return static_cast<char32_t>(((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu));
    case 4:
        return static_cast<char32_t>(((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12)
                                     | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu));
    default:
        return byte(0);
    }
}

// Latin Extended-A pairs its letters as (upper, lower) from U+0100, except
// for the stretches U+0139-U+0148 and U+0179-U+017E, which pair as
// (lower, upper) shifted by one.
bool extendedLatinUpperIsOdd(char32_t c)
{
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

bool isExtendedLatinPaired(char32_t c)
{
    // U+0131 is left out so that upperOf() gets as far as its own case for it.
    return c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149;
}

// Upper case for Latin (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic letters.
char32_t upperOf(char32_t c)
{
    // 0xF7 is the division sign, not a letter. 0xFF stays outside the range because its upper case
    // is not 0x20 below it; the switch handles it.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (isExtendedLatinPaired(c)) {
        // A letter is lower case when its parity differs from that of the upper-case letters in
        // its stretch: U+0101 is odd and becomes U+0100, while U+013A is even, lies in a shifted
        // stretch and becomes U+0139.
        const bool odd = (c & 1u) != 0;
        return odd != extendedLatinUpperIsOdd(c) ? c - 1 : c;
    }
    // Final sigma is excluded because 0x3C2 - 0x20 is 0x3A2, which is no letter; the switch maps
    // it to the ordinary capital sigma.
    if ((c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    switch (c) {
    case 0xFF: return 0x178;   // y with diaeresis
    case 0x131: return U'I';   // dotless i
    case 0x3C2: return 0x3A3;  // final sigma
    default: return c;
    }
}

char32_t lowerOf(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (isExtendedLatinPaired(c)) {
        const bool odd = (c & 1u) != 0;
        return odd == extendedLatinUpperIsOdd(c) ? c + 1 : c;
    }
    // Capital sigma becomes 0x3C3, so a final sigma that went through toUpper() does not come back
    // from toLower().
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    switch (c) {
    case 0x178: return 0xFF;
    default: return c;
    }
}

template <typename Map>
std::string mapLetters(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto length = charLengthAt(text, pos);
        if (length == 1) {
            const auto c = static_cast<unsigned char>(text[pos]);
            // A stray byte must not reach `map`: 0xE9 on its own would be taken for the letter
            // U+00E9 and changed.
            out += c < 0x80 ? static_cast<char>(map(c)) : text[pos];
            ++pos;
        } else {
            appendUtf8(out, map(nextCodePoint(text, pos)));
        }
    }
    return out;
}

}  // namespace

// The size of the value decides the number of bytes: U+00C9 is below 0x800 and becomes C3 89. The
// value is not checked, so it has to be a valid code point.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// `pos` must lie inside the text and moves to the next character. A stray byte comes back as its
// own value, which looks the same as the code point of that number.
char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto length = charLengthAt(text, pos);
    const char32_t c = decodeAt(text, pos, length);
    pos += length;
    return c;
}

std::string toUpper(std::string_view text)
{
    return mapLetters(text, upperOf);
}

std::string toLower(std::string_view text)
{
    return mapLetters(text, lowerOf);
}

// Counts code points, not bytes or visible characters: a letter followed by a combining accent
// counts as two.
std::size_t charCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charLengthAt(text, pos)) {
        ++count;
    }
    return count;
}

// The cut falls between characters and never inside a sequence; a text with fewer than `count`
// characters is returned whole.
std::string_view firstChars(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    for (; pos < text.size() && count > 0; --count) {
        pos += charLengthAt(text, pos);
    }
    return text.substr(0, pos);
}

std::string_view dropChars(std::string_view text, std::size_t count)
{
    // When the text has no more than `count` characters, the offset equals its size and the result
    // is empty.
    return text.substr(firstChars(text, count).size());
}

// A space takes the place of the minus sign: 5 gives " 5" and -5 gives "-5".
std::string signedNumber(long long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace rixam::text
