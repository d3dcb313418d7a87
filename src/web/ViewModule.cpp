// The face's clock, which needs no session, bound with embind in a module of
// its own, built without Asyncify: the page calls them at any time, also
// while a call of the session's module waits for a dialog (a call into that
// module then would only get a promise, and the waiting call would never
// finish).

#include "Face.h"
#include "PortraitArt.h"
#include "TitlePicture.h"

#include "engine/Random.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace rixam::web {

namespace {

using emscripten::val;

// Every position sent to the page goes through here, so a point has the same {x, y} shape wherever
// it appears. The numbers are copied unscaled; turning twips into pixels is left to the page.
val pointOf(const presentation::Point& point)
{
    val object = val::object();
    object.set("x", point.x);
    object.set("y", point.y);
    return object;
}

// Gives the colour as CSS text, so red 255, green 0, blue 128 becomes "rgb(255,0,128)". Such a
// text cannot take an alpha afterwards; colours that need one go through rgbOf.
std::string colourOf(const presentation::Colour& colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// Eyes and pupils share this shape: the line's width and colour travel with each circle, unlike
// the portrait's strokes and ovals, whose widths and colours are sent beside them.
val circleOf(const presentation::FaceCircle& circle)
{
    val object = val::object();
    object.set("centre", pointOf(circle.centre));
    object.set("radius", circle.radius);
    object.set("width", circle.width);
    object.set("colour", colourOf(circle.colour));
    return object;
}

// The person's counts from the state the session's module answers, in the
// console's shape: each count under its name.
PersonCounts countsOf(const val& state)
{
    PersonCounts result;
    // Reading a property of undefined or null throws in JavaScript, so a page that has no state
    // yet gets the default counts instead.
    if (state.isUndefined() || state.isNull()) {
        return result;
    }
    // The names come from kCountFields, which pairs each with a pointer to its member, so a count
    // added to that table is read here without a change.
    for (const auto& field : kCountFields) {
        const val count = state[std::string(field.name)];
        // A name the state lacks reads as undefined, which is no number, so that count keeps its
        // default. JavaScript numbers are doubles, hence the reading as double before the
        // conversion to Count.
        if (count.isNumber()) {
            result.*field.member = static_cast<Count>(count.as<double>());
        }
    }
    return result;
}

// An object of the named values.
val objectOf(std::initializer_list<std::pair<const char*, val>> fields)
{
    val object = val::object();
    for (const auto& [name, value] : fields) {
        object.set(name, value);
    }
    return object;
}

// Keeps the channels apart as numbers, for the colours that are sent with separate alpha values:
// the portrait's cheek and the title picture's ink.
val rgbOf(const presentation::Colour& colour)
{
    return objectOf({{"red", val(colour.red)}, {"green", val(colour.green)}, {"blue", val(colour.blue)}});
}

// The two radii are separate because an oval may be wider than it is high, or the reverse.
val ovalOf(const presentation::portrait::Oval& oval)
{
    return objectOf({{"centre", pointOf(oval.centre)}, {"radiusX", val(oval.radiusX)}, {"radiusY", val(oval.radiusY)}});
}

val strokeOf(const presentation::portrait::Stroke& stroke)
{
    return objectOf({{"from", pointOf(stroke.from)}, {"to", pointOf(stroke.to)}});
}

// Calls `convert` on each item and pushes the results in the list's order, which matters where the
// points form a line. An empty list gives an empty array, not null. `convert` may itself call
// listOf, as the hair curves do.
template <typename List, typename Convert>
val listOf(const List& list, Convert convert)
{
    val all = val::array();
    for (const auto& item : list) {
        all.call<void>("push", convert(item));
    }
    return all;
}

// The portrait's art and its still picture's features, in twips of the face picture.
val portrait()
{
    namespace art = presentation::portrait;
    // The property names are what the page's script reads, so renaming one here needs the same
    // change there. Each call builds a new object from constants, so asking once is enough.
    val picture = val::object();
    picture.set("skinShade", colourOf(art::kSkinShade));
    picture.set("skinLight", colourOf(art::kSkinLight));
    picture.set("hair", colourOf(art::kHair));
    picture.set("hairEdge", colourOf(art::kHairEdge));
    picture.set("brow", colourOf(art::kBrow));
    picture.set("eyeWhite", colourOf(art::kEyeWhite));
    picture.set("outline", colourOf(art::kOutline));
    picture.set("cheek", rgbOf(art::kCheek));
    picture.set("cheekAlpha", art::kCheekAlpha);
    picture.set("ears", listOf(art::kEars, ovalOf));
    picture.set("outlineWidth", art::kOutlineWidth);
    picture.set("head", ovalOf(art::kHead));
    picture.set("shadeCentre", pointOf(art::kShadeCentre));
    picture.set("shadeRadius", art::kShadeRadius);
    picture.set("hairStart", pointOf(art::kHairStart));
    // Each curve becomes an array of control1, control2 and end, the order a canvas's
    // bezierCurveTo takes them in. No curve holds its own start: hairStart comes before the first,
    // and each later one goes on from the end before it.
    picture.set("hairCurves", listOf(art::kHairCurves, [](const art::Curve& curve) {
        return listOf(std::array{curve.control1, curve.control2, curve.end}, pointOf);
    }));
    picture.set("hairEdgeWidth", art::kHairEdgeWidth);
    picture.set("brows", listOf(art::kBrows, strokeOf));
    picture.set("browWidth", art::kBrowWidth);
    picture.set("eyeWhites", listOf(art::kEyeWhites, ovalOf));
    picture.set("eyeWhiteOutlineWidth", art::kEyeWhiteOutlineWidth);
    picture.set("cheeks", listOf(art::kCheeks, ovalOf));
    picture.set("stillEyes", listOf(art::kStillEyes, pointOf));
    picture.set("stillEyeRadius", art::kStillEyeRadius);
    picture.set("stillEyeWidth", art::kStillEyeWidth);
    picture.set("stillEye", colourOf(art::kStillEye));
    picture.set("stillPupilWidth", art::kStillPupilWidth);
    picture.set("stillPupil", colourOf(art::kStillPupil));
    picture.set("stillNose", strokeOf(art::kStillNose));
    picture.set("stillNoseWidth", art::kStillNoseWidth);
    picture.set("stillNoseColour", colourOf(art::kStillNoseColour));
    picture.set("stillSmile", listOf(art::kStillSmile, pointOf));
    picture.set("stillSmileWidth", art::kStillSmileWidth);
    picture.set("stillSmileColour", colourOf(art::kStillSmileColour));
    return picture;
}

// The title picture's art, in twips of its design size.
val titlePicture()
{
    namespace art = presentation::title;
    val rings = val::array();
    // A ring differs from the others only in radius and alpha; the centre and line width they
    // share are sent once, as ringCentre and ringWidth.
    for (const auto& ring : art::kRings) {
        val each = val::object();
        each.set("radius", ring.radius);
        each.set("alpha", ring.alpha);
        rings.call<void>("push", each);
    }
    val picture = val::object();
    picture.set("width", art::kWidth);
    picture.set("height", art::kHeight);
    picture.set("skyTop", colourOf(art::kSkyTop));
    picture.set("skyBottom", colourOf(art::kSkyBottom));
    // Sent as channels because the rings and the glow each bring their own alpha to it.
    picture.set("ink", rgbOf(art::kInk));
    picture.set("ringCentre", pointOf(art::kRingCentre));
    picture.set("ringWidth", art::kRingWidth);
    picture.set("rings", rings);
    picture.set("glowCentre", pointOf(art::kGlowCentre));
    picture.set("glowRadius", art::kGlowRadius);
    picture.set("glowAlpha", art::kGlowAlpha);
    return picture;
}

}  // namespace

// The face's clock with the page's own chance; each tick answers what to paint.
class FaceView {
public:
    FaceView() : m_clock(m_random) {}

    // The counts are read anew from `state` at each tick, so the view holds no link to the
    // session. No timer is set here: nextInterval is handed back, and the page has to arrange the
    // next tick.
    val tick(const val& state, bool demo)
    {
        const auto drawing = m_clock.tick(countsOf(state), demo);
        val object = val::object();
        object.set("phase", drawing.phase);
        object.set("nextInterval", drawing.nextInterval);
        val eyes = val::array();
        for (const auto& eye : drawing.eyes) {
            eyes.call<void>("push", circleOf(eye));
        }
        object.set("eyes", eyes);
        val nose = val::object();
        nose.set("from", pointOf(drawing.nose.from));
        nose.set("to", pointOf(drawing.nose.to));
        nose.set("width", drawing.nose.width);
        nose.set("colour", colourOf(drawing.nose.colour));
        object.set("nose", nose);
        val pupils = val::array();
        for (const auto& pupil : drawing.pupils) {
            pupils.call<void>("push", circleOf(pupil));
        }
        object.set("pupils", pupils);
        // A drawing may have no mouth. The property is then set to null rather than left out, so
        // the page can test one value.
        if (drawing.mouth) {
            val mouth = val::object();
            val points = val::array();
            for (const auto& point : drawing.mouth->points) {
                points.call<void>("push", pointOf(point));
            }
            mouth.set("points", points);
            mouth.set("width", drawing.mouth->width);
            mouth.set("colour", colourOf(drawing.mouth->colour));
            object.set("mouth", mouth);
        } else {
            object.set("mouth", val::null());
        }
        return object;
    }

    void stop() { m_clock.stop(); }

private:
    // Must stay declared before m_clock: members are constructed in the order of their
    // declaration, and the clock is handed this one in its constructor.
    SeededRandom m_random;
    presentation::FaceClock m_clock;
};

// The quoted names are what the page sees on the module. The two picture functions can be bound
// from the unnamed namespace because the binding stands in the same source file.
EMSCRIPTEN_BINDINGS(rixam_view)
{
    emscripten::function("titlePicture", &titlePicture);
    emscripten::function("portrait", &portrait);
    emscripten::constant("facePictureWidth", presentation::kFacePictureWidth);
    emscripten::constant("facePictureHeight", presentation::kFacePictureHeight);
    emscripten::constant("twipsPerPenPixel", presentation::kTwipsPerPenPixel);
    // An instance made by the page lives on the module's heap and is not garbage collected, so the
    // page has to call delete() when it is done with one.
    emscripten::class_<FaceView>("FaceView")
        .constructor<>()
        .function("tick", &FaceView::tick)
        .function("stop", &FaceView::stop);
}

}  // namespace rixam::web
