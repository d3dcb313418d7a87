#pragma once

// The knowledge files both benchmark programs generate.

#include "knowledge/KnowledgeFile.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace rixam::bench {

// Words of ordinary chat, so that phrase triggers share prefixes and hit
// the typed lines as real taught phrases would.
inline constexpr std::array<std::string_view, 64> kWords = {
    "I",      "YOU",    "ME",     "MY",      "YOUR",   "A",       "THE",    "IS",     "ARE",   "AM",
    "DOG",    "CAT",    "PUPPY",  "RAIN",    "RAINY",  "DAY",     "DAYS",   "FOOD",   "DRINK", "BEACH",
    "HOW",    "WHAT",   "WHY",    "WHEN",    "LIKE",   "LOVE",    "HATE",   "HAVE",   "DO",    "GO",
    "SAD",    "MAD",    "HAPPY",  "SMART",   "FUNNY",  "TOMORROW", "TODAY", "NIGHT",  "MUSIC", "SCHOOL",
    "FRIEND", "MOTHER", "FATHER", "SISTER",  "BROTHER", "GAME",   "BOOK",   "MOVIE",  "TV",    "CAR",
    "WORK",   "HOME",   "SLEEP",  "DREAM",   "TALK",   "TELL",    "THINK",  "KNOW",   "WANT",  "NEED",
    "GOOD",   "BAD",    "BIG",    "LITTLE",
};

inline std::string words(std::mt19937& random, int least, int most)
{
    std::string text;
    for (int count = std::uniform_int_distribution<int>(least, most)(random); count > 0; --count) {
        if (!text.empty()) {
            text += ' ';
        }
        text += kWords[std::uniform_int_distribution<std::size_t>(0, kWords.size() - 1)(random)];
    }
    return text;
}

// `count` entries, half phrases of one to four words, half sentences of
// four to twelve; replies of four to fifteen words; CR LF line ends. The
// same count gives the same file.
inline std::string knowledgeText(std::int64_t count)
{
    std::mt19937 random(static_cast<unsigned>(count) + 7);
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        const bool phrase = i % 2 == 0;
        knowledge::appendEntryLines(text, phrase ? "True" : "False",
                                    phrase ? words(random, 1, 4) : words(random, 4, 12),
                                    words(random, 4, 15) + " #" + std::to_string(i));
    }
    return text;
}

}  // namespace rixam::bench
