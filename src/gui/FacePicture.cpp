/*
 * Shows the face as a widget and reports pokes. Each repaint builds the whole picture anew:
 * background, frame, still face, then the features of the last drawing stored. Mouse and space bar
 * both go through poke(), which emits the signal and changes nothing here.
 */
#include "FacePicture.h"

#include "Accessibility.h"
#include "FaceArt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace rixam::gui {

FacePicture::FacePicture(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleInterfaces();
    // The persona does not like being poked: the pointer says so.
    setCursor(Qt::ForbiddenCursor);
}

void FacePicture::setDrawing(const presentation::FaceDrawing& drawing)
{
    m_drawing = drawing;
    // Only schedules a repaint; Qt may merge several calls into one, which then shows the latest
    // drawing.
    update();
}

void FacePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // A soft portrait background in a thin frame.
    QRadialGradient background(QRectF(rect()).center(), std::max(width(), height()) * 0.75);
    // In a square of side 100 the corners lie about 71 from the centre and the radius is 75, so
    // the darkest colour is never quite reached.
    background.setColorAt(0.0, QColor(250, 253, 253));
    background.setColorAt(1.0, QColor(176, 214, 212));
    painter.fillRect(rect(), background);
    painter.setPen(QColor(0, 92, 92));
    // The one-pixel pen reaches a pixel past the rectangle to the right and below, hence the
    // smaller size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    {
        painter.save();
        // One unit of the painter is one twip of the picture, the same across and down.
        const double scale =
            std::min(static_cast<double>(width()) / kFaceWidth, static_cast<double>(height()) / kFaceHeight);
        painter.scale(scale, scale);
        // Set after scaling, so the clip is in twips; restore() lifts it before the focus frame is
        // drawn in widget pixels.
        painter.setClipRect(QRectF(0, 0, kFaceWidth, kFaceHeight));
        paintFace(painter);
        // Until the first setDrawing() the face has no features.
        if (m_drawing) {
            paintFaceDrawing(painter, *m_drawing);
        }
        painter.restore();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void FacePicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the widget before letting go cancels the poke.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        poke();
    }
    QWidget::mouseReleaseEvent(event);
}

void FacePicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        poke();
        return;
    }
    // Other keys are left to the base class, which lets them travel on to the parent window.
    QWidget::keyPressEvent(event);
}

}  // namespace rixam::gui
