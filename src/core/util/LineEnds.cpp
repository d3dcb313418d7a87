#include "util/LineEnds.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RIXAM_HAS_AVX2_KERNEL 1
#include <immintrin.h>
#endif

namespace rixam::textfile {

namespace {

// Each kernel counts the bulk of `bytes` with vectors: an LF, or a CR whose
// next byte is no LF, adds one to its byte lane's count of line ends; a CR
// LF adds one to another's. The byte counters are summed before any can
// overflow. A kernel stops where fewer bytes are left than one step reads
// (a step looks one byte past its block) and returns where that is.

#ifdef __SSE2__
std::size_t tallySse2(const char* data, std::size_t size, LineEndTally& tally)
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const auto sum = [&](__m128i lanes) {
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_srli_si128(sums, 8)));
    };
    __m128i ends = zero;
    __m128i pairs = zero;
    __m128i high = zero;
    int rounds = 0;
    std::size_t pos = 0;
    for (; pos + 17 <= size; pos += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 1));
        const __m128i returns = _mm_cmpeq_epi8(block, cr);
        const __m128i feedsNext = _mm_cmpeq_epi8(next, lf);
        const __m128i lineFeeds = _mm_cmpeq_epi8(block, lf);
        ends = _mm_sub_epi8(ends, _mm_or_si128(lineFeeds, _mm_andnot_si128(feedsNext, returns)));
        pairs = _mm_sub_epi8(pairs, _mm_and_si128(returns, feedsNext));
        high = _mm_or_si128(high, block);
        if (++rounds == 255) {
            tally.lineEnds += sum(ends);
            tally.crLfs += sum(pairs);
            ends = zero;
            pairs = zero;
            rounds = 0;
        }
    }
    tally.lineEnds += sum(ends);
    tally.crLfs += sum(pairs);
    tally.ascii = tally.ascii && _mm_movemask_epi8(high) == 0;
    return pos;
}
#endif

#ifdef RIXAM_HAS_AVX2_KERNEL
// The vectors go by reference: passed by value they would take the AVX
// calling convention, which code built for any x86-64 must not see.
struct Avx2Counters {
    __m256i ends;
    __m256i pairs;
    __m256i high;
};

__attribute__((target("avx2"))) inline void addBlockAvx2(const char* at, Avx2Counters& counters)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
    const __m256i returns = _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\r'));
    const __m256i feedsNext = _mm256_cmpeq_epi8(next, _mm256_set1_epi8('\n'));
    const __m256i lineFeeds = _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n'));
    counters.ends = _mm256_sub_epi8(counters.ends, _mm256_or_si256(lineFeeds, _mm256_andnot_si256(feedsNext, returns)));
    counters.pairs = _mm256_sub_epi8(counters.pairs, _mm256_and_si256(returns, feedsNext));
    counters.high = _mm256_or_si256(counters.high, block);
}

__attribute__((target("avx2"))) inline std::size_t sumLanesAvx2(const __m256i& lanes)
{
    const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
    const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::size_t>(_mm_cvtsi128_si64(half) + _mm_cvtsi128_si64(_mm_srli_si128(half, 8)));
}

__attribute__((target("avx2"))) inline void sumAvx2(Avx2Counters& counters, LineEndTally& tally)
{
    tally.lineEnds += sumLanesAvx2(counters.ends);
    tally.crLfs += sumLanesAvx2(counters.pairs);
    counters.ends = _mm256_setzero_si256();
    counters.pairs = _mm256_setzero_si256();
}

// Sixty-four bytes a step, as two blocks of 32: a lane gains at most two a step.
__attribute__((target("avx2"))) std::size_t tallyAvx2(const char* data, std::size_t size, LineEndTally& tally)
{
    Avx2Counters counters{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    int rounds = 0;
    std::size_t pos = 0;
    for (; pos + 65 <= size; pos += 64) {
        addBlockAvx2(data + pos, counters);
        addBlockAvx2(data + pos + 32, counters);
        if (++rounds == 127) {
            sumAvx2(counters, tally);
            rounds = 0;
        }
    }
    sumAvx2(counters, tally);
    tally.ascii = tally.ascii && _mm256_movemask_epi8(counters.high) == 0;
    return pos;
}
#endif

Vectors widest()
{
#ifdef RIXAM_HAS_AVX2_KERNEL
    if (__builtin_cpu_supports("avx2")) {
        return Vectors::Avx2;
    }
#endif
#ifdef __SSE2__
    return Vectors::Sse2;
#else
    return Vectors::None;
#endif
}

}  // namespace

bool hasVectors(Vectors vectors)
{
    switch (vectors) {
    case Vectors::Widest:
    case Vectors::None:
        return true;
    case Vectors::Avx2:
        return widest() == Vectors::Avx2;
    case Vectors::Sse2:
        return widest() != Vectors::None;
    }
    return false;
}

LineEndTally tallyLineEnds(std::string_view bytes, Vectors vectors)
{
    LineEndTally tally;
    const char* data = bytes.data();
    if (vectors == Vectors::Widest || !hasVectors(vectors)) {
        vectors = vectors == Vectors::Widest || vectors == Vectors::Avx2 ? widest() : Vectors::None;
    }
    std::size_t pos = 0;
#ifdef RIXAM_HAS_AVX2_KERNEL
    if (vectors == Vectors::Avx2) {
        pos = tallyAvx2(data, bytes.size(), tally);
    }
#endif
#ifdef __SSE2__
    if (vectors != Vectors::None) {
        pos += tallySse2(data + pos, bytes.size() - pos, tally);
    }
#endif
    for (; pos < bytes.size(); ++pos) {
        const char c = data[pos];
        tally.ascii = tally.ascii && static_cast<unsigned char>(c) < 0x80;
        if (c == '\n') {
            ++tally.lineEnds;
        } else if (c == '\r') {
            const bool pair = pos + 1 < bytes.size() && data[pos + 1] == '\n';
            tally.lineEnds += pair ? 0 : 1;
            tally.crLfs += pair ? 1 : 0;
        }
    }
    return tally;
}

}  // namespace rixam::textfile
