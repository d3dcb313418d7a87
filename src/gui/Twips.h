#pragma once

#include <QRect>
#include <QSize>

namespace rixam::gui {

// The windows' geometry is given in twips: 15 twips make one pixel at
// 96 dpi. Sizes follow the screen's logical dpi, so the windows keep their
// proportions on a denser screen.
class Twips {
public:
    // Pixels per twip on the primary screen.
    static double scale();

    static int px(int twips);
    static QSize size(int width, int height);
    static QRect rect(int left, int top, int width, int height);
};

}  // namespace rixam::gui
