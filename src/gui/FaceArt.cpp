/*
 * Paints the persona's still face in layers, back to front, so each shape covers part of what was
 * drawn before it. Shapes, colours and pen widths come from presentation::portrait, and small
 * helpers turn them into Qt's types. The fuller painter calls the plain one and then adds the
 * features on top. Both save and restore the painter, so the caller's pen and brush survive; the
 * scale is the caller's to set.
 */
#include "FaceArt.h"

#include "PortraitArt.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstddef>

namespace rixam::gui {

namespace {

namespace art = presentation::portrait;

// Opaque unless an alpha is given; only the cheeks pass one.
QColor colourOf(const presentation::Colour& colour, int alpha = 255)
{
    return {colour.red, colour.green, colour.blue, alpha};
}

QPointF pointOf(const presentation::Point& point)
{
    return {point.x, point.y};
}

void drawOval(QPainter& painter, const art::Oval& oval)
{
    painter.drawEllipse(pointOf(oval.centre), oval.radiusX, oval.radiusY);
}

}  // namespace

void paintFace(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Ears behind the head.
    painter.setPen(QPen(colourOf(art::kOutline), art::kOutlineWidth));
    painter.setBrush(colourOf(art::kSkinShade));
    for (const auto& ear : art::kEars) {
        drawOval(painter, ear);
    }

    // The head.
    QRadialGradient shade(pointOf(art::kShadeCentre), art::kShadeRadius);
    // Past the gradient's radius Qt goes on with the last colour, so the rim of the head takes the
    // same shade as the ears.
    shade.setColorAt(0.0, colourOf(art::kSkinLight));
    shade.setColorAt(1.0, colourOf(art::kSkinShade));
    painter.setBrush(shade);
    // The pen is still the one set for the ears, so head and ears share one outline.
    drawOval(painter, art::kHead);

    // Hair over the forehead.
    QPainterPath hair;
    // Each curve starts where the one before it ended, so the order of kHairCurves matters. The
    // path is not closed explicitly: the fill joins its end to its start, while the pen follows
    // only the curves.
    hair.moveTo(pointOf(art::kHairStart));
    for (const auto& curve : art::kHairCurves) {
        hair.cubicTo(pointOf(curve.control1), pointOf(curve.control2), pointOf(curve.end));
    }
    painter.setBrush(colourOf(art::kHair));
    painter.setPen(QPen(colourOf(art::kHairEdge), art::kHairEdgeWidth));
    painter.drawPath(hair);

    // Eyebrows and the whites of the eyes, where the eyes are drawn.
    painter.setPen(QPen(colourOf(art::kBrow), art::kBrowWidth, Qt::SolidLine, Qt::RoundCap));
    for (const auto& brow : art::kBrows) {
        painter.drawLine(pointOf(brow.from), pointOf(brow.to));
    }
    painter.setPen(QPen(colourOf(art::kOutline), art::kEyeWhiteOutlineWidth));
    painter.setBrush(colourOf(art::kEyeWhite));
    for (const auto& eye : art::kEyeWhites) {
        drawOval(painter, eye);
    }

    // Cheeks.
    painter.setPen(Qt::NoPen);
    // Without a pen the cheeks have no rim, and kCheekAlpha sets how far the skin shows through.
    painter.setBrush(colourOf(art::kCheek, art::kCheekAlpha));
    for (const auto& cheek : art::kCheeks) {
        drawOval(painter, cheek);
    }
    painter.restore();
}

void paintFaceWithFeatures(QPainter& painter)
{
    paintFace(painter);
    // paintFace has put the painter back as it was, so antialiasing must be switched on again.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Eyes, pupils, nose and a smile, as the conversation window draws them.
    painter.setBrush(Qt::NoBrush);
    // With no brush the eyes are rings, which leave the whites inside them visible.
    painter.setPen(QPen(colourOf(art::kStillEye), art::kStillEyeWidth));
    for (const auto& eye : art::kStillEyes) {
        painter.drawEllipse(pointOf(eye), art::kStillEyeRadius, art::kStillEyeRadius);
    }
    painter.setPen(QPen(colourOf(art::kStillPupil), art::kStillPupilWidth, Qt::SolidLine, Qt::RoundCap));
    for (const auto& eye : art::kStillEyes) {
        // A point drawn with a round cap is a disc as wide as the pen, so kStillPupilWidth is the
        // pupil's diameter.
        painter.drawPoint(pointOf(eye));
    }
    painter.setPen(QPen(colourOf(art::kStillNoseColour), art::kStillNoseWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pointOf(art::kStillNose.from), pointOf(art::kStillNose.to));
    painter.setPen(
        QPen(colourOf(art::kStillSmileColour), art::kStillSmileWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::array<QPointF, art::kStillSmile.size()> smile;
    for (std::size_t i = 0; i < smile.size(); ++i) {
        smile[i] = pointOf(art::kStillSmile[i]);
    }
    // A polyline stays open: the last point of the smile is not joined to the first.
    painter.drawPolyline(smile.data(), static_cast<int>(smile.size()));
    painter.restore();
}

}  // namespace rixam::gui
