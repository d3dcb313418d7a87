#pragma once

#include "Face.h"

#include <array>
#include <cstddef>

// The title picture behind the top of the conversation window, in twips of
// its design size: a sky from its top colour down to its bottom one, soft
// rings about a point like ripples of a voice, each fainter than the one
// inside it, a white glow, and the name in the ink colour.
namespace rixam::presentation::title {

inline constexpr double kWidth = 7215;
inline constexpr double kHeight = 3315;
inline constexpr Colour kSkyTop{236, 247, 246};
inline constexpr Colour kSkyBottom{148, 201, 199};
inline constexpr Colour kInk{0, 92, 92};

inline constexpr Point kRingCentre{6300, 300};
inline constexpr double kRingWidth = 60;
struct Ring {
    double radius;
    int alpha;  // of the ink, from 0 to 255
};
// From the innermost out: 520 twips apart, each 4 fainter.
inline constexpr auto kRings = [] {
    std::array<Ring, 6> rings{};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        rings[i] = {700 + 520 * static_cast<double>(i), 28 - 4 * static_cast<int>(i)};
    }
    return rings;
}();

inline constexpr Point kGlowCentre{4300, 1270};
inline constexpr double kGlowRadius = 2600;
// The glow's white at its centre, from 0 to 255; it fades to nothing at its edge.
inline constexpr int kGlowAlpha = 150;

}  // namespace rixam::presentation::title
