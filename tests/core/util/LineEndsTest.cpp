#include "util/LineEnds.h"

#include "util/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace rixam::textfile;

// What walking the text line end by line end finds.
LineEndTally walked(std::string_view text)
{
    LineEndTally tally;
    for (auto end = nextLineEnd(text); end.at != std::string_view::npos; end = nextLineEnd(text, end.after())) {
        ++tally.lineEnds;
        tally.crLfs += end.length == 2 ? 1 : 0;
    }
    tally.ascii = isAscii(text);
    return tally;
}

std::string repeated(std::string_view unit, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

// Every kind of vectors counts what the walk counts: line ends of every
// kind at every place of a vector and across its edges, bytes beyond ASCII
// anywhere, and texts long enough that a byte lane would overflow were its
// counter not summed in time.
TEST(LineEnds, EveryKindOfVectorsCountsWhatAWalkFinds)
{
    std::mt19937 random(7);
    const char alphabet[] = {'\r', '\n', '\r', '\n', 'A', ' ', '\xC9', '\0'};
    std::vector<std::string> texts = {
        "",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        repeated("\n", 40000),
        repeated("\r", 40000),
        repeated("\r\n", 20000),
        repeated("A\r\nB\r\nC\r\n", 5000) + "\xC9",
        std::string(70, 'A') + "\r",
    };
    for (std::size_t length = 1; length <= 300; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            // Mostly ASCII, so that a byte beyond it is often alone, and then anywhere.
            const auto pick = random() % (length % 3 == 0 ? 8 : 6);
            text += alphabet[pick];
        }
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        // Every start within a step of 64 bytes, so that each place of a block gets each byte.
        const std::size_t starts = text.size() > 1000 ? 2 : std::min<std::size_t>(text.size(), 64) + 1;
        for (std::size_t skip = 0; skip < starts; ++skip) {
            const auto part = std::string_view(text).substr(skip);
            const auto want = walked(part);
            for (const auto vectors : {Vectors::Widest, Vectors::Avx2, Vectors::Sse2, Vectors::None}) {
                const auto got = tallyLineEnds(part, vectors);
                ASSERT_EQ(got.lineEnds, want.lineEnds) << part.size() << " " << static_cast<int>(vectors);
                ASSERT_EQ(got.crLfs, want.crLfs) << part.size() << " " << static_cast<int>(vectors);
                ASSERT_EQ(got.ascii, want.ascii) << part.size() << " " << static_cast<int>(vectors);
            }
        }
    }
}

}  // namespace
