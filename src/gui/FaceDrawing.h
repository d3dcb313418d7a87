#pragma once

#include "state/PersonProfile.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <array>
#include <optional>
#include <vector>

namespace rixam::gui {

// What one tick of the face animation draws over the face picture, in twips
// of the picture. Line widths are in pixels at 96 dpi, as the picture's pen
// takes them; they scale with the picture like its twips do.
struct FaceCircle {
    QPointF centre;
    double radius = 0;
    int width = 1;
    QColor colour;
};

struct FaceLine {
    QPointF from;
    QPointF to;
    int width = 1;
    QColor colour;
};

struct FacePolyline {
    std::array<QPointF, 4> points;
    int width = 1;
    QColor colour;
};

struct FaceDrawing {
    int phase = 0;  // 0: eyes open, 3: a blink
    std::array<FaceCircle, 2> eyes;
    FaceLine nose;
    std::vector<FaceCircle> pupils;     // none during a blink
    std::optional<FacePolyline> mouth;  // none while the personas talk to each other
    int nextInterval = 0;               // ms until the next tick
};

// Open eyes and blinks take turns: the stored phase 0 is followed by 3, and 3 by 0.
int nextFacePhase(int phase);

// How the person's behaviour bends the mouth, in twips: positive pulls the
// corners down (rudeness), negative lifts them (kindness).
double faceMood(const PersonCounts& counts);

// The drawing of one tick in `phase` with the gaze moved `gaze` twips to the
// left (0 to -99).
FaceDrawing faceDrawing(int phase, int gaze, const PersonCounts& counts, bool demo);

// Paints `drawing` with a painter whose unit is one twip of the picture.
void paintFaceDrawing(QPainter& painter, const FaceDrawing& drawing);

}  // namespace rixam::gui
