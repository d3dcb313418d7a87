#pragma once

#include <QImage>

#include <chrono>
#include <cstddef>
#include <vector>

// The FLIC decoder lives in a module of its own, opened when the first
// animation loads: ffmpeg's libraries and the dozens they pull in then cost
// nothing while the program starts.
namespace rixam::gui {

struct DecodedFlic {
    std::vector<QImage> frames;  // RGB32
    std::chrono::milliseconds frameDelay{0};
};

// Decodes the first `wanted` frames of `fileName` into `decoded`. Returns 0,
// or errors::kAnimationInvalid when the file does not decode to that many frames.
using DecodeFlic = int(const char* fileName, std::size_t wanted, DecodedFlic& decoded);

// The module's one entry point, looked up by this name.
inline constexpr char kDecodeFlicSymbol[] = "rixam_decode_flic";

}  // namespace rixam::gui
