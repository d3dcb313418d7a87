#pragma once

#include "Face.h"

#include <array>

// The persona's portrait behind its moving eyes and mouth, in twips of the
// face picture, and the features of its still picture (open eyes and a
// smile) for pictures of the persona outside the conversation window. Pen
// widths here are twips too.
namespace rixam::presentation::portrait {

struct Oval {
    Point centre;
    double radiusX;
    double radiusY;
};

struct Stroke {
    Point from;
    Point to;
};

// A cubic curve from where the last one ended: its two control points and its end.
struct Curve {
    Point control1;
    Point control2;
    Point end;
};

inline constexpr Colour kSkinShade{204, 156, 120};
inline constexpr Colour kSkinLight{255, 212, 173};  // the head's shade at its centre
inline constexpr Colour kHair{92, 58, 30};
inline constexpr Colour kHairEdge{71, 45, 23};
inline constexpr Colour kBrow{84, 53, 27};
inline constexpr Colour kEyeWhite{250, 250, 244};
inline constexpr Colour kOutline{90, 60, 40};
inline constexpr Colour kCheek{232, 150, 130};
inline constexpr int kCheekAlpha = 90;  // from 0 to 255

// Ears behind the head, both outlined as the head is.
inline constexpr std::array<Oval, 2> kEars{{{{280, 730}, 130, 210}, {{1775, 730}, 130, 210}}};
inline constexpr double kOutlineWidth = 14;
// The head, shaded from its light round a point to the shade at the radius.
inline constexpr Oval kHead{{1027.5, 870}, 727.5, 780};
inline constexpr Point kShadeCentre{980, 700};
inline constexpr double kShadeRadius = 900;
// The hair over the forehead: a closed path of curves from its start.
inline constexpr Point kHairStart{330, 640};
inline constexpr std::array<Curve, 5> kHairCurves{{
    {{250, 120}, {700, 20}, {1030, 40}},
    {{1400, 20}, {1800, 140}, {1725, 640}},
    {{1650, 380}, {1450, 300}, {1250, 330}},
    {{1120, 250}, {980, 380}, {820, 300}},
    {{640, 330}, {430, 380}, {330, 640}},
}};
inline constexpr double kHairEdgeWidth = 12;
// Eyebrows with round ends, and the whites of the eyes where the eyes are drawn.
inline constexpr std::array<Stroke, 2> kBrows{{{{470, 395}, {700, 370}}, {{1250, 370}, {1480, 395}}}};
inline constexpr double kBrowWidth = 34;
inline constexpr std::array<Oval, 2> kEyeWhites{{{{575, 550}, 170, 105}, {{1285, 550}, 170, 105}}};
inline constexpr double kEyeWhiteOutlineWidth = 10;
inline constexpr std::array<Oval, 2> kCheeks{{{{560, 1000}, 150, 90}, {{1420, 1000}, 150, 90}}};

// The still picture's features: green rings round black pupils, the nose
// and a smile, with round ends and joins.
inline constexpr std::array<Point, 2> kStillEyes{{{600, 550}, {1310, 550}}};
inline constexpr double kStillEyeRadius = 40;
inline constexpr double kStillEyeWidth = 90;
inline constexpr Colour kStillEye{0, 170, 0};
inline constexpr double kStillPupilWidth = 75;
inline constexpr Colour kStillPupil{0, 0, 0};
inline constexpr Stroke kStillNose{{968, 900}, {965, 930}};
inline constexpr double kStillNoseWidth = 75;
inline constexpr Colour kStillNoseColour{0, 128, 0};
inline constexpr std::array<Point, 4> kStillSmile{{{617, 1080}, {794, 1200}, {1149, 1200}, {1327, 1080}}};
inline constexpr double kStillSmileWidth = 60;
inline constexpr Colour kStillSmileColour{10, 0, 0};

}  // namespace rixam::presentation::portrait
