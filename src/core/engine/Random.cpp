#include "engine/Random.h"

#include <cmath>

namespace rixam {

int RandomSource::nearest(int n)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(uniform() * n));
}

int RandomSource::below(int n)
{
    return static_cast<int>(std::floor(uniform() * n));
}

long long RandomSource::belowLong(long long n)
{
    return static_cast<long long>(std::floor(uniform() * static_cast<double>(n)));
}

SeededRandom::SeededRandom(std::uint64_t seed)
    : m_engine(seed)
{
}

SeededRandom::SeededRandom()
    : m_engine(std::random_device{}())
{
}

double SeededRandom::uniform()
{
    // 53 random bits as a double in [0, 1): the same sequence on every platform.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

}  // namespace rixam
