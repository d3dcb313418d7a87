/*
 * Converts design lengths in twips to whole pixels, reading the primary screen's dpi anew on each
 * call.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace rixam::gui {

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr double kDesignDpi = 96.0;
}  // namespace

double Twips::scale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : kDesignDpi;
    // At 96 dpi this is 1/15 and at 144 dpi 0.1, so 1500 twips give 100 or 150 pixels.
    return dpi / kDesignDpi / kTwipsPerPixel;
}

int Twips::px(int twips)
{
    return static_cast<int>(std::lround(twips * scale()));
}

QSize Twips::size(int width, int height)
{
    return {px(width), px(height)};
}

QRect Twips::rect(int left, int top, int width, int height)
{
    // Each value is rounded by itself: at 96 dpi a left of 7 and a width of 7 both give 0, though
    // 14 twips round to 1.
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace rixam::gui
