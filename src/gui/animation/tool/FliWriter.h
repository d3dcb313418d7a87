#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace rixam::gui {

struct PaletteColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

using Palette = std::array<PaletteColor, 256>;

// Writes an animation of 8-bit frames over one palette as a FLC file
// (magic 0xAF12): the palette as a COLOR_256 chunk and the first frame
// byte-run coded (BRUN) in frame 1; every later frame is the word-oriented
// delta against the frame before (DELTA_FLC), or BRUN where that is
// smaller, or an empty frame where nothing changed. No ring frame follows
// the last frame: players that read every frame chunk would show it as
// one more frame.
class FliWriter {
public:
    // The width must be even, as the word-oriented delta needs it.
    FliWriter(int width, int height, std::chrono::milliseconds frameDelay, const Palette& palette);

    // Adds a frame of width x height palette indices, row by row.
    void addFrame(std::span<const std::uint8_t> pixels);

    int frameCount() const { return m_frameCount; }

    // The whole file: the 128-byte header and the frames so far.
    std::vector<std::uint8_t> fileBytes() const;

private:
    std::vector<std::uint8_t> encodeFirstFrame(std::span<const std::uint8_t> pixels) const;
    std::vector<std::uint8_t> encodeLaterFrame(std::span<const std::uint8_t> pixels) const;

    int m_width;
    int m_height;
    std::chrono::milliseconds m_frameDelay;
    Palette m_palette;
    int m_frameCount = 0;
    std::size_t m_firstFrameSize = 0;
    std::vector<std::uint8_t> m_previous;
    std::vector<std::uint8_t> m_frames;
};

}  // namespace rixam::gui
