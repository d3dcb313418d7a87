/*
 * Paints the moving features of one animation tick: eyes, nose, pupils and, if there is one, the
 * mouth. It draws only lines and outlines, so whatever is already under them shows through. The
 * drawing supplies positions in twips but pen widths in pixels, which are converted here.
 */
#include "FaceDrawing.h"

namespace rixam::gui {

namespace {

QColor colourOf(const presentation::Colour& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QPointF pointOf(const presentation::Point& point)
{
    return {point.x, point.y};
}

QPen penOf(int width, const presentation::Colour& colour)
{
    // The width grows with the painter's scale like the rest of the picture, except that Qt draws
    // a width of 0 one pixel wide at any scale.
    return QPen(colourOf(colour), width * static_cast<double>(presentation::kTwipsPerPenPixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void paintFaceDrawing(QPainter& painter, const presentation::FaceDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const auto paintCircle = [&painter](const presentation::FaceCircle& circle) {
        painter.setPen(penOf(circle.width, circle.colour));
        // A circle of radius 0 becomes a dot whose diameter is the pen's width.
        if (circle.radius > 0) {
            painter.drawEllipse(pointOf(circle.centre), circle.radius, circle.radius);
        } else {
            painter.drawPoint(pointOf(circle.centre));
        }
    };
    for (const auto& eye : drawing.eyes) {
        paintCircle(eye);
    }
    painter.setPen(penOf(drawing.nose.width, drawing.nose.colour));
    painter.drawLine(pointOf(drawing.nose.from), pointOf(drawing.nose.to));
    for (const auto& pupil : drawing.pupils) {
        paintCircle(pupil);
    }
    // A tick without a mouth leaves that part of the face bare.
    if (drawing.mouth) {
        painter.setPen(penOf(drawing.mouth->width, drawing.mouth->colour));
        std::array<QPointF, 4> points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = pointOf(drawing.mouth->points[i]);
        }
        // Four points give three joined segments, left open at the ends.
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    painter.restore();
}

}  // namespace rixam::gui
