/*
 * Paints the complete, unanimated face centred in the widget and emits clicked() when the left
 * button is released inside it.
 */
#include "FacePortrait.h"

#include "FaceArt.h"

#include <QMouseEvent>
#include <QPainter>

namespace rixam::gui {

FacePortrait::FacePortrait(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void FacePortrait::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Keep the face's proportions inside whatever box the window gives it.
    const double scale = std::min(width() / double(kFaceWidth), height() / double(kFaceHeight));
    // The shift precedes the scaling, so it is in pixels: a 411 x 439 widget gets scale 0.2, a
    // face 339 high and 50 pixels above it.
    painter.translate((width() - kFaceWidth * scale) / 2, (height() - kFaceHeight * scale) / 2);
    painter.scale(scale, scale);
    paintFaceWithFeatures(painter);
}

void FacePortrait::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace rixam::gui
