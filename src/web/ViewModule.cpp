// The face's clock, which needs no session, bound with embind in a module of
// its own, built without Asyncify: the page calls them at any time, also
// while a call of the session's module waits for a dialog (a call into that
// module then would only get a promise, and the waiting call would never
// finish).

#include "Face.h"
#include "TitlePicture.h"

#include "engine/Random.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace rixam::web {

namespace {

using emscripten::val;

val pointOf(const presentation::Point& point)
{
    val object = val::object();
    object.set("x", point.x);
    object.set("y", point.y);
    return object;
}

std::string colourOf(const presentation::Colour& colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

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
    if (state.isUndefined() || state.isNull()) {
        return result;
    }
    for (const auto& field : kCountFields) {
        const val count = state[std::string(field.name)];
        if (count.isNumber()) {
            result.*field.member = static_cast<Count>(count.as<double>());
        }
    }
    return result;
}

val rgbOf(const presentation::Colour& colour)
{
    val object = val::object();
    object.set("red", colour.red);
    object.set("green", colour.green);
    object.set("blue", colour.blue);
    return object;
}

// The title picture's art, in twips of its design size.
val titlePicture()
{
    namespace art = presentation::title;
    val rings = val::array();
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
    SeededRandom m_random;
    presentation::FaceClock m_clock;
};

EMSCRIPTEN_BINDINGS(rixam_view)
{
    emscripten::function("titlePicture", &titlePicture);
    emscripten::constant("facePictureWidth", presentation::kFacePictureWidth);
    emscripten::constant("facePictureHeight", presentation::kFacePictureHeight);
    emscripten::constant("twipsPerPenPixel", presentation::kTwipsPerPenPixel);
    emscripten::class_<FaceView>("FaceView")
        .constructor<>()
        .function("tick", &FaceView::tick)
        .function("stop", &FaceView::stop);
}

}  // namespace rixam::web
