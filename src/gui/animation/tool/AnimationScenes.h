#pragma once

#include <QImage>

#include <chrono>
#include <vector>

namespace rixam::gui {

// The size, length and pace of one of the program's animations.
struct AnimationFormat {
    int width;
    int height;
    int frames;
    std::chrono::milliseconds frameDelay;
};

// The intro: the face pops up, blinks, and the title comes in (3.6 s).
inline constexpr AnimationFormat kIntroFormat{320, 200, 72, std::chrono::milliseconds(50)};
// The menu's loop: the face looks left and right and blinks (2 s). Its
// frames start and end as the intro ends.
inline constexpr AnimationFormat kMenuFormat{320, 200, 40, std::chrono::milliseconds(50)};

// The dark cyan of the program's boxes, behind the face.
inline constexpr QRgb kAnimationBackground = 0xFF008080;

std::vector<QImage> drawIntro();
std::vector<QImage> drawMenu();

}  // namespace rixam::gui
