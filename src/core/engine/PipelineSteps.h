#pragma once

#include "engine/Turn.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Steps of the reply pipeline that stand on their own.
namespace rixam::pipeline {

// Cuts a whole line into its sentences. Each sentence ends at the first
// terminator of the first kind found in the order ".", "!", "?", wherever it
// stands, and keeps it; the next is cut from what follows. The cut is linear
// in the line: it walks the line once, and each terminator kind is searched
// for only forward from where it was last found.
class SentenceCutter {
public:
    explicit SentenceCutter(std::string_view line) : m_line(line) {}

    // The next sentence, up to and with its terminator, or all that is left
    // when no terminator is; what follows it becomes the rest.
    std::string_view next();
    // What follows the last sentence cut.
    std::string_view rest() const { return m_line.substr(m_start); }

private:
    std::string_view m_line;
    std::size_t m_start = 0;
    // Where each terminator kind next occurs at or after m_start, npos when
    // it no longer does; a kind not searched for yet, or found behind
    // m_start, is searched for again from m_start.
    std::array<std::size_t, 3> m_found{};
    std::array<bool, 3> m_searched{};
};

// The answer to a sentence nothing understood, printed straight into the
// turn's display: typed nonsense (no vowel) or a sob, with their counts and
// the two limits that end the program.
void answerNotUnderstood(Turn& turn);

}  // namespace rixam::pipeline
