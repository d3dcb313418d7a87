#pragma once

#include <cstddef>
#include <string_view>

// Counting the line ends of a block of bytes without splitting it into
// lines, as fast as the processor allows: a large file's line ends are
// counted whole whenever a change must know where its last line ends.
namespace rixam::textfile {

struct LineEndTally {
    std::size_t lineEnds = 0;  // CR LF, CR alone and LF alone, one each
    std::size_t crLfs = 0;     // of them CR LF
    bool ascii = true;         // every byte is plain ASCII
};

// The vector instructions that count: the widest this processor has, or a
// given kind, which falls back to the next narrower one where it is missing.
enum class Vectors { Widest, Avx2, Sse2, None };

// Whether `vectors` run here as they are, without falling back.
bool hasVectors(Vectors vectors);

// The line ends of `bytes`; a CR that ends them is a line end of its own
// (a caller reading in pieces keeps such a CR for the next piece, whose
// first byte may be its LF).
LineEndTally tallyLineEnds(std::string_view bytes, Vectors vectors = Vectors::Widest);

}  // namespace rixam::textfile
