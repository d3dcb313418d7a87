#include "AnimationScenes.h"

#include "FaceArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rixam::gui {

namespace {

// The layout, in pixels of the 320 x 200 frame: the face centred at the
// top, the title and the subtitle under it.
constexpr double kFaceTop = 6;
constexpr double kFaceHeightPx = 118;
constexpr double kFaceScale = kFaceHeightPx / kFaceHeight;
constexpr double kTitleBaseline = 158;
constexpr double kSubtitleBaseline = 186;
constexpr double kShadowOffset = 2;

// The eyes as the face draws them, in twips: the whites, and the iris and
// pupil a little right of their centres.
constexpr std::array<QPointF, 2> kEyeCentres = {QPointF(575, 550), QPointF(1285, 550)};
constexpr double kEyeRadiusX = 170;
constexpr double kEyeRadiusY = 105;
constexpr double kPupilOffset = 25;
constexpr double kIrisRadius = 85;
constexpr double kPupilRadius = 37.5;
constexpr double kGazeReach = 75;  // how far the pupils move to either side

// The state of the face in one frame.
struct Face {
    double scale = 1;  // of its full size, around its centre
    double gaze = 0;   // -1 looks left, 1 right
    double lids = 0;   // 0 open, 1 closed
};

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// How far `frame` is into a span of `length` frames from `start`, 0 to 1.
double progress(int frame, int start, int length)
{
    return clamp01(static_cast<double>(frame - start) / length);
}

double smooth(double t)
{
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// Runs past 1 a little and settles back: a pop.
double overshoot(double t)
{
    constexpr double kBack = 1.2;
    const double u = clamp01(t) - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

// A value that moves smoothly between (frame, value) key frames.
template <std::size_t N>
double keyed(const std::array<std::pair<int, double>, N>& keys, int frame)
{
    if (frame <= keys.front().first) {
        return keys.front().second;
    }
    for (std::size_t i = 1; i < N; ++i) {
        if (frame <= keys[i].first) {
            const auto [from, start] = keys[i - 1];
            const auto [to, end] = keys[i];
            return start + (end - start) * smooth(progress(frame, from, to - from));
        }
    }
    return keys.back().second;
}

// A blink as the closing of the lids, frame by frame.
constexpr std::array<double, 6> kBlink = {0.45, 0.9, 1.0, 1.0, 0.55, 0.15};

double blink(int frame, int start)
{
    const int step = frame - start;
    return step >= 0 && step < static_cast<int>(kBlink.size()) ? kBlink[static_cast<std::size_t>(step)] : 0.0;
}

QPainterPath eyeWhite(const QPointF& centre)
{
    QPainterPath path;
    path.addEllipse(centre, kEyeRadiusX, kEyeRadiusY);
    return path;
}

const QColor kEyeWhite(250, 250, 244);
const QColor kIris(0, 170, 0);
const QColor kEyeOutline(90, 60, 40);
const QColor kLid(218, 172, 136);
const QColor kLash(60, 36, 20);

// Eyes whose pupils look aside, over the face's own.
void paintGaze(QPainter& painter, double gaze)
{
    for (const QPointF& centre : kEyeCentres) {
        const QPainterPath white = eyeWhite(centre);
        const QPointF pupil = centre + QPointF(kPupilOffset + gaze * kGazeReach, 0);
        QPainterPath iris;
        iris.addEllipse(pupil, kIrisRadius, kIrisRadius);
        QPainterPath dark;
        dark.addEllipse(pupil, kPupilRadius, kPupilRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kEyeWhite);
        painter.drawPath(white);
        painter.setBrush(kIris);
        painter.drawPath(white.intersected(iris));
        painter.setBrush(Qt::black);
        painter.drawPath(white.intersected(dark));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kEyeOutline, 10));
        painter.drawPath(white);
    }
}

// Upper lids lowered over the eyes: the lid is the eye's ellipse raised by
// what is still open, its edge that ellipse's lower arc.
void paintLids(QPainter& painter, double closed)
{
    const double open = (1 - closed) * 2 * kEyeRadiusY;
    const double edgeAngle = std::asin(open / (2 * kEyeRadiusY)) * 180 / std::numbers::pi;
    for (const QPointF& centre : kEyeCentres) {
        const QPainterPath white = eyeWhite(centre);
        QLinearGradient shade(white.boundingRect().topLeft(), white.boundingRect().bottomLeft());
        shade.setColorAt(0, kLid.lighter(108));
        shade.setColorAt(1, kLid);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(white.intersected(white.translated(0, -open)));
        const QRectF raised = white.boundingRect().translated(0, -open);
        QPainterPath edge;
        edge.arcMoveTo(raised, 180 + edgeAngle);
        edge.arcTo(raised, 180 + edgeAngle, 180 - 2 * edgeAngle);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kLash, 26, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(edge);
        painter.setPen(QPen(kEyeOutline, 10));
        painter.drawPath(white);
    }
}

void drawFace(QPainter& painter, const Face& face)
{
    if (face.scale < 0.01) {
        return;
    }
    painter.save();
    painter.translate(kIntroFormat.width / 2.0, kFaceTop + kFaceHeightPx / 2);
    painter.scale(kFaceScale * face.scale, kFaceScale * face.scale);
    painter.translate(-kFaceWidth / 2.0, -kFaceHeight / 2.0);
    paintFaceWithFeatures(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    if (face.gaze != 0) {
        paintGaze(painter, face.gaze);
    }
    if (face.lids > 0) {
        paintLids(painter, face.lids);
    }
    painter.restore();
}

const QColor kTitleColor(255, 255, 255);
const QColor kSubtitleColor(255, 255, 170);
const QColor kShadow(0, 56, 56);

// Frames since a part began, for a part that is long done.
constexpr int kDone = 1000;

QFont textFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The title's letters rise one after another from under the frame, each
// two frames after the one before; `since` counts the frames since the
// first began.
void paintTitle(QPainter& painter, int since)
{
    const QString title = QStringLiteral("RIXAM III");
    const QFont font = textFont(34, true);
    const QFontMetricsF metrics(font);
    const double left = (kIntroFormat.width - metrics.horizontalAdvance(title)) / 2;
    painter.setFont(font);
    // All shadows first, so that no shadow falls on a letter.
    for (const auto& [color, offset] : {std::pair{kShadow, kShadowOffset}, std::pair{kTitleColor, 0.0}}) {
        painter.setPen(color);
        for (qsizetype i = 0; i < title.size(); ++i) {
            const int started = since - 2 * static_cast<int>(i);
            if (started < 0) {
                continue;
            }
            const double below = (1 - overshoot(progress(started, 0, 10))) * 60;
            const QPointF at(left + metrics.horizontalAdvance(title.left(i)) + offset, kTitleBaseline + below + offset);
            painter.drawText(at, QString(title[i]));
        }
    }
}

// The subtitle typed a letter a frame behind a cursor, which blinks a
// while when it is done; `since` counts the frames since the cursor came.
void paintSubtitle(QPainter& painter, int since)
{
    if (since < 0) {
        return;
    }
    const QString subtitle = QStringLiteral("Natural Language");
    const QFont font = textFont(17, false);
    const QFontMetricsF metrics(font);
    const double left = (kIntroFormat.width - metrics.horizontalAdvance(subtitle)) / 2;
    const qsizetype typed = std::clamp<qsizetype>(since - 1, 0, subtitle.size());
    const QString shown = subtitle.left(typed);
    const bool cursor = since < 20 && (typed < subtitle.size() || (since / 3) % 2 == 0);
    const QRectF cursorBox(left + metrics.horizontalAdvance(shown) + 1, kSubtitleBaseline + 1, 8, 2.5);
    painter.setFont(font);
    for (const auto& [color, offset] : {std::pair{kShadow, kShadowOffset}, std::pair{kSubtitleColor, 0.0}}) {
        painter.setPen(color);
        painter.drawText(QPointF(left + offset, kSubtitleBaseline + offset), shown);
        if (cursor) {
            painter.fillRect(cursorBox.translated(offset, offset), color);
        }
    }
}

template <typename Paint>
std::vector<QImage> drawFrames(const AnimationFormat& format, Paint paint)
{
    std::vector<QImage> frames;
    for (int frame = 0; frame < format.frames; ++frame) {
        QImage image(format.width, format.height, QImage::Format_RGB32);
        image.fill(kAnimationBackground);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paint(painter, frame);
        painter.end();
        frames.push_back(std::move(image));
    }
    return frames;
}

// Where the menu's face looks, in key frames.
constexpr std::array<std::pair<int, double>, 8> kGlances = {
    {{0, 0.0}, {5, 0.0}, {9, -1.0}, {15, -1.0}, {23, 1.0}, {28, 1.0}, {32, 0.0}, {39, 0.0}}};

}  // namespace

std::vector<QImage> drawIntro()
{
    return drawFrames(kIntroFormat, [](QPainter& painter, int frame) {
        drawFace(painter, {overshoot(progress(frame, 2, 16)), 0.0, blink(frame, 24)});
        paintTitle(painter, frame - 30);
        paintSubtitle(painter, frame - 50);
    });
}

std::vector<QImage> drawMenu()
{
    return drawFrames(kMenuFormat, [](QPainter& painter, int frame) {
        drawFace(painter, {1.0, keyed(kGlances, frame), blink(frame, 33)});
        paintTitle(painter, kDone);
        paintSubtitle(painter, kDone);
    });
}

}  // namespace rixam::gui
