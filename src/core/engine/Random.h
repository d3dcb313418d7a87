#pragma once

#include <cstdint>
#include <random>

namespace rixam {

// The persona's source of chance. Every draw the rules make goes through the
// two helpers below, so a test that scripts `uniform()` reaches any branch.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform number in [0, 1).
    virtual double uniform() = 0;

    // Rnd x n to the nearest integer, halves to even: 0..n, the two end
    // values half as likely as the others.
    int nearest(int n);
    // Integer part of Rnd x n: 0..n-1, uniformly.
    int below(int n);
    // Integer part of Rnd x n for large ranges (the persona's "random numbers").
    long long belowLong(long long n);
};

// The conversation's generator: seeded once, so a seeded run repeats exactly.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    // Seeded from the system's entropy source.
    SeededRandom();

    double uniform() override;

private:
    std::mt19937_64 m_engine;
};

}  // namespace rixam
