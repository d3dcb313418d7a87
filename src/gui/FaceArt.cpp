/*
 * Paints a cartoon face in fixed units, reaching from about 140 to 1910 across, so the caller's
 * painter transform decides its size; pen widths scale along with it. Later shapes cover earlier
 * ones, which makes the drawing order part of the picture. paintFace() leaves out pupils, nose and
 * mouth, and paintFaceWithFeatures() adds them on top. Both restore the painter's state.
 */
#include "FaceArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace rixam::gui {

void paintFace(QPainter& painter)
{
    const QColor kSkin(236, 196, 160);
    const QColor kSkinShade(204, 156, 120);
    const QColor kHair(92, 58, 30);
    const QColor kEyeWhite(250, 250, 244);
    const QColor kOutline(90, 60, 40);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Ears behind the head.
    painter.setPen(QPen(kOutline, 14));
    // The head must come after the ears to hide their inner edges: the left ear reaches to 410,
    // while the head begins at 300.
    painter.setBrush(kSkinShade);
    painter.drawEllipse(QRectF(150, 520, 260, 420));
    painter.drawEllipse(QRectF(1645, 520, 260, 420));

    // The head.
    QRadialGradient skin(QPointF(980, 700), 900);
    // The gradient's centre lies up and to the left of the head's own, about (1028, 870), so the
    // light seems to fall from there.
    skin.setColorAt(0.0, kSkin.lighter(108));
    skin.setColorAt(1.0, kSkinShade);
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(300, 90, 1455, 1560));

    // Hair over the forehead.
    QPainterPath hair;
    // The first two curves run over the crown from left to right, the other three return along the
    // fringe to the starting point, closing the shape.
    hair.moveTo(330, 640);
    hair.cubicTo(250, 120, 700, 20, 1030, 40);
    hair.cubicTo(1400, 20, 1800, 140, 1725, 640);
    hair.cubicTo(1650, 380, 1450, 300, 1250, 330);
    hair.cubicTo(1120, 250, 980, 380, 820, 300);
    hair.cubicTo(640, 330, 430, 380, 330, 640);
    painter.setBrush(kHair);
    painter.setPen(QPen(kHair.darker(130), 12));
    painter.drawPath(hair);

    // Eyebrows and the whites of the eyes, where the eyes are drawn.
    painter.setPen(QPen(kHair.darker(110), 34, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(470, 395), QPointF(700, 370));
    painter.drawLine(QPointF(1250, 370), QPointF(1480, 395));
    painter.setPen(QPen(kOutline, 10));
    painter.setBrush(kEyeWhite);
    painter.drawEllipse(QPointF(575, 550), 170, 105);
    painter.drawEllipse(QPointF(1285, 550), 170, 105);

    // Cheeks.
    painter.setPen(Qt::NoPen);
    // An alpha of 90 out of 255 lets the skin show through.
    painter.setBrush(QColor(232, 150, 130, 90));
    painter.drawEllipse(QPointF(560, 1000), 150, 90);
    painter.drawEllipse(QPointF(1420, 1000), 150, 90);
    painter.restore();
}

void paintFaceWithFeatures(QPainter& painter)
{
    paintFace(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Eyes, pupils, nose and a smile, as the conversation window draws them.
    painter.setBrush(Qt::NoBrush);
    // The pen is wider than the radius: 45 to each side of a circle of radius 40 leaves no hole,
    // so a full disc of radius 85 appears without a brush.
    painter.setPen(QPen(QColor(0, 170, 0), 90));
    painter.drawEllipse(QPointF(600, 550), 40, 40);
    painter.drawEllipse(QPointF(1310, 550), 40, 40);
    painter.setPen(QPen(Qt::black, 75, Qt::SolidLine, Qt::RoundCap));
    // A point drawn with a round cap is a dot as wide as the pen, here 75, which leaves a green
    // ring around it.
    painter.drawPoint(QPointF(600, 550));
    painter.drawPoint(QPointF(1310, 550));
    painter.setPen(QPen(QColor(0, 128, 0), 75, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(968, 900), QPointF(965, 930));
    painter.setPen(QPen(QColor(10, 0, 0), 60, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Four points make three strokes; a polyline is neither closed nor filled, so the mouth stays
    // an open line.
    const QPointF smile[] = {{617, 1080}, {794, 1200}, {1149, 1200}, {1327, 1080}};
    painter.drawPolyline(smile, 4);
    painter.restore();
}

}  // namespace rixam::gui
