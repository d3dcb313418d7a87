#pragma once

#include "engine/Random.h"
#include "state/PersonProfile.h"

#include <array>
#include <optional>
#include <vector>

namespace rixam::presentation {

// The persona's face as data: what one tick of its clock draws over the face
// picture, in twips of the picture (kFacePictureWidth x kFacePictureHeight).
// Line widths are pixels at 96 dpi, as the picture's pen takes them; a front
// end scales them with the picture as it scales its twips.
inline constexpr int kFacePictureWidth = 2055;
inline constexpr int kFacePictureHeight = 1695;
// The twips of one pixel of a pen's width.
inline constexpr int kTwipsPerPenPixel = 15;

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct FaceCircle {
    Point centre;
    double radius = 0;  // 0: a dot as wide as the pen
    int width = 1;
    Colour colour;
};

struct FaceLine {
    Point from;
    Point to;
    int width = 1;
    Colour colour;
};

struct FacePolyline {
    std::array<Point, 4> points;
    int width = 1;
    Colour colour;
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

// The face's clock. It ticks while the conversation window is the active
// one: when the window becomes active the face is drawn at once, for the
// person it talks to now, and each drawing says when the next tick is due.
class FaceClock {
public:
    explicit FaceClock(RandomSource& random) : m_random(random) {}

    // One tick: the next phase, a gaze of the window's own chance.
    FaceDrawing tick(const PersonCounts& counts, bool demo);
    // The window gave way: the clock stops, and the eyes are open when it starts again.
    void stop() { m_phase = 0; }
    int phase() const { return m_phase; }

private:
    RandomSource& m_random;
    int m_phase = 0;
};

}  // namespace rixam::presentation
