#pragma once

#include "FliWriter.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rixam::gui {

// One palette for all frames of an animation, so that the frames share it
// and only what moves changes between them: median cut over the colours of
// every frame, refined by a few rounds of k-means. No dithering: a dither
// pattern would crawl from frame to frame.
class PaletteQuantizer {
public:
    // `fixed` colours take the first entries exactly (the background).
    PaletteQuantizer(const std::vector<QImage>& frames, const std::vector<QRgb>& fixed);

    const Palette& palette() const { return m_palette; }

    // The frame as indices into the palette, the nearest colour each.
    std::vector<std::uint8_t> indices(const QImage& frame);

private:
    Palette m_palette{};
    std::vector<std::array<double, 3>> m_entries;  // the palette, for the search
    std::unordered_map<QRgb, std::uint8_t> m_nearest;
};

}  // namespace rixam::gui
