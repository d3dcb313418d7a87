/*
 * Pins the face's geometry, colours and timing down to exact numbers. faceDrawing gets a phase, a
 * gaze, a person's counts and the demo flag, and the drawing it returns is compared part by part.
 * faceMood is checked on its own and again through the height of the mouth's corners. The last
 * test reaches the same drawing through FaceClock, with scripted draws, so that the turn of the
 * phases and the number of draws are fixed too.
 */
#include "Face.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

using test::ScriptedRandom;

// Finds the field by its label in kCountFields and sets it through the member pointer; the other
// counts keep their defaults. A label that matches no field gives default counts without any
// failure.
PersonCounts withCount(int label, Count count)
{
    PersonCounts counts;
    for (const auto& field : kCountFields) {
        if (field.label == label) {
            counts.*field.member = count;
        }
    }
    return counts;
}

struct TickCase {
    const char* name;
    int phase;
    int gaze;
    Count insults;
    bool demo;
    Colour eyes;
    // Zero can mean no pupils because the lowest centre in the table is 501. The right pupil is
    // expected 710 further on, the distance between the eyes.
    double pupilX;   // of the left pupil; 0: no pupils
    double cornerY;  // of the mouth's corners; 0: no mouth
    int interval;
};

constexpr Colour kBright{0, 255, 0};
constexpr Colour kDark{0, 128, 0};

// The pupils move with the eyes, and beyond a gaze of -50 they move 25 more: -50 gives 625 - 50 =
// 575, but -51 gives 625 - 51 - 25 = 549. The 200 insults give bad = 50 and so a mood of 250,
// which is cut to 170, and 170 * 1.3 = 221.
const TickCase kTicks[] = {
    {"open, straight ahead", 0, 0, 0, false, kBright, 625, 1130, 2249},
    {"blink", 3, 0, 0, false, kDark, 0, 1130, 199},
    {"gaze -50 keeps the pupils", 0, -50, 0, false, kBright, 575, 1130, 2249},
    {"gaze -51 shifts them", 0, -51, 0, false, kBright, 549, 1130, 2249},
    {"gaze -99", 0, -99, 0, false, kBright, 501, 1130, 2249},
    {"rude frowns at most", 0, 0, 200, false, kBright, 625, 1130 + 221, 2249},
    {"no mouth in the demo", 0, 0, 200, true, kBright, 625, 0, 2249},
};

TEST(FaceTest, EachTickDrawsItsPhaseGazeAndMood)
{
    for (const auto& c : kTicks) {
        SCOPED_TRACE(c.name);
        const FaceDrawing face = faceDrawing(c.phase, c.gaze, withCount(2, c.insults), c.demo);
        EXPECT_EQ(face.phase, c.phase);
        EXPECT_EQ(face.nextInterval, c.interval);
        EXPECT_EQ(face.eyes[0].centre, (Point{625.0 + c.gaze, 550}));
        EXPECT_EQ(face.eyes[1].centre, (Point{1335.0 + c.gaze, 550}));
        for (const auto& eye : face.eyes) {
            EXPECT_EQ(eye.radius, 40);
            EXPECT_EQ(eye.width, 6);
            EXPECT_EQ(eye.colour, c.eyes);
        }
        // The parts take different shares of the gaze: half for the top of the nose, all of it for
        // the tip and a third for the mouth. At -99 the nose runs from 930.5 to 891.
        EXPECT_EQ(face.nose.from, (Point{980 + c.gaze / 2.0, 900}));
        EXPECT_EQ(face.nose.to, (Point{990.0 + c.gaze, 930}));
        EXPECT_EQ(face.nose.width, 5);
        EXPECT_EQ(face.nose.colour, kDark);
        if (c.pupilX == 0) {
            EXPECT_TRUE(face.pupils.empty());
        } else {
            ASSERT_EQ(face.pupils.size(), 2U);
            EXPECT_EQ(face.pupils[0].centre, (Point{c.pupilX, 550}));
            EXPECT_EQ(face.pupils[1].centre, (Point{c.pupilX + 710, 550}));
            EXPECT_EQ(face.pupils[0].radius, 0);
            EXPECT_EQ(face.pupils[0].width, 5);
            EXPECT_EQ(face.pupils[0].colour, (Colour{0, 0, 0}));
        }
        if (c.cornerY == 0) {
            EXPECT_FALSE(face.mouth);
        } else {
            ASSERT_TRUE(face.mouth);
            const double shift = c.gaze / 3.0;
            // Only the outer points carry the mood; the inner ones stay at 1200. With y growing
            // downwards, corners at 1130 + 221 = 1351 hang below them, which makes the frown.
            const std::array<Point, 4> mouth = {{{625 + shift, c.cornerY},
                                                 {802.5 + shift, 1200},
                                                 {1157.5 + shift, 1200},
                                                 {1335.5 + shift, c.cornerY}}};
            EXPECT_EQ(face.mouth->points, mouth);
            EXPECT_EQ(face.mouth->width, 4);
            EXPECT_EQ(face.mouth->colour, (Colour{10, 0, 0}));
        }
    }
}

// One count at a time: bad = (L2 + L3 + 5 L14 + L1/5 + L6/25 + 2 L4) / 4,
// good = 2 (L7 + 2 L8 + L9), mood = 5 (bad - good) in [-150, 170], times 1.3.
TEST(FaceTest, TheMoodComesFromTheCountsWithinItsClamps)
{
    const struct {
        const char* name;
        int label;
        Count count;
        // Expected with the factor 1.3 applied. The divisors are doubles because 2 / 5 in whole
        // numbers is 0, while two of label 1 must give 5 * 0.1 * 1.3 = 0.65.
        double mood;
    } cases[] = {
        {"nothing", 1, 0, 0.0},
        {"talking about me", 1, 2, 5 * (2 / 5.0 / 4) * 1.3},
        {"insults", 2, 4, 5 * 1.0 * 1.3},
        {"swearing", 3, 4, 5 * 1.0 * 1.3},
        {"hate", 4, 2, 5 * 1.0 * 1.3},
        {"keyboard banging counts for nothing", 5, 9, 0.0},
        {"confusion", 6, 5, 5 * (5 / 25.0 / 4) * 1.3},
        {"compliments", 7, 1, -10 * 1.3},
        {"love", 8, 1, -20 * 1.3},
        {"feelings", 9, 1, -10 * 1.3},
        {"not nice", 14, 4, 25 * 1.3},
        {"just below the frown's clamp", 2, 135, 168.75 * 1.3},
        {"rudeness at most", 2, 1000, 170 * 1.3},
        {"just above the smile's clamp", 7, 14, -140 * 1.3},
        {"kindness at most", 8, 1000, -150 * 1.3},
        {"the largest count", 14, std::numeric_limits<Count>::max(), 170 * 1.3},
    };
    // The rows beside the clamps are the last ones that escape them: 135 insults give 168.75 where
    // 136 would reach 170, and 14 compliments give -140 where 15 would reach -150. Five times the
    // largest Count does not fit in a Count, so that row needs wider arithmetic or an earlier
    // limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PersonCounts counts = withCount(c.label, c.count);
        EXPECT_DOUBLE_EQ(faceMood(counts), c.mood);
        EXPECT_DOUBLE_EQ(faceDrawing(0, 0, counts, false).mouth->points[0].y, 1130 + c.mood);
    }
}

TEST(FaceTest, TheClockBlinksAndOpensInTurnWithItsOwnChanceAndStartsOverWithABlink)
{
    EXPECT_EQ(nextFacePhase(0), 3);
    EXPECT_EQ(nextFacePhase(3), 0);

    // Each draw becomes a gaze to the left, in hundredths with the rest dropped: 0.73 gives -73,
    // and 0.999 gives -99 rather than -100.
    ScriptedRandom random{0.73, 0.999, 0.0};
    FaceClock clock(random);
    const auto first = clock.tick(withCount(2, 200), false);
    EXPECT_EQ(first.phase, 3);
    EXPECT_EQ(first.nextInterval, 199);
    EXPECT_EQ(first.eyes[0].centre.x, 625.0 - 73);
    EXPECT_EQ(first.mouth->points[0].y, 1130 + 221.0);
    // Empty counts put the corners back at 1130 at once, so the mood follows the counts given to
    // this tick and nothing lingers from the one before.
    const auto second = clock.tick({}, false);
    EXPECT_EQ(second.phase, 0);
    EXPECT_EQ(second.nextInterval, 2249);
    EXPECT_EQ(second.eyes[0].centre.x, 625.0 - 99);
    EXPECT_EQ(second.mouth->points[0].y, 1130.0);

    // A window that gave way starts again with a blink.
    clock.stop();
    EXPECT_EQ(clock.tick({}, true).phase, 3);
    // Three ticks, three draws: the phases follow a fixed turn and cost none.
    EXPECT_EQ(random.draws(), 3);
}

}  // namespace
}  // namespace rixam::presentation
