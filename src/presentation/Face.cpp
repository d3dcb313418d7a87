/*
 * Draws the face as plain data, one tick at a time. A tick advances the clock's stored phase,
 * picks a random gaze, and hands both to the function that places eyes, nose, pupils and mouth.
 * The counts of the person's behaviour reach only the mouth, through the mood that moves its
 * corners. The phase is the one thing kept between ticks, and each drawing carries the wait until
 * the next.
 */
#include "Face.h"

#include <algorithm>

namespace rixam::presentation {

namespace {

constexpr int kOpenPhase = 0;
constexpr int kBlinkPhase = 3;
constexpr int kOpenInterval = 2249;
constexpr int kBlinkInterval = 199;

constexpr Colour kBrightGreen{0, 255, 0};
constexpr Colour kDarkGreen{0, 128, 0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kMouthColour{10, 0, 0};

constexpr double kLeftEyeX = 625;
constexpr double kRightEyeX = 1335;
constexpr double kEyeY = 550;
constexpr double kEyeRadius = 40;
constexpr int kEyeWidth = 6;
constexpr int kNoseWidth = 5;
constexpr int kPupilWidth = 5;
constexpr int kMouthWidth = 4;
// A gaze further left than this moves the pupils to the left of the eyes' centres.
constexpr int kFarGaze = -50;
constexpr double kPupilShift = -25;
// The gaze is drawn from 0 down to -99.
constexpr int kGazeRange = 100;

constexpr double kMoodMost = 170;
constexpr double kMoodLeast = -150;
constexpr double kMoodScale = 1.3;

// Widens the count to double, so that the divisions in faceMood keep their fractions: a count of 1
// over 5 adds 0.2, not 0.
double label(const PersonCounts& counts, int number)
{
    return static_cast<double>(countByLabel(counts, number));
}

}  // namespace

int nextFacePhase(int phase)
{
    // Phase 0 becomes 1 and is sent on to 3, while 3 becomes 4 and wraps to 0.
    const int next = phase + 1;
    if (next == 1) {
        return kBlinkPhase;
    }
    if (next == 4) {
        return kOpenPhase;
    }
    return next;
}

double faceMood(const PersonCounts& counts)
{
    const double bad = (label(counts, 2) + label(counts, 3) + 5 * label(counts, 14) + label(counts, 1) / 5 +
                        label(counts, 6) / 25 + 2 * label(counts, 4)) /
                       4;
    const double good = 2 * (label(counts, 7) + 2 * label(counts, 8) + label(counts, 9));
    // The limits apply before the scale, so the result runs from -195 to 221. A count of 4 under
    // label 2 alone gives bad 1 and 5 * 1 * 1.3 = 6.5; a count of 1 under label 8 alone gives good
    // 4 and -26.
    return std::clamp(5 * (bad - good), kMoodLeast, kMoodMost) * kMoodScale;
}

FaceDrawing faceDrawing(int phase, int gaze, const PersonCounts& counts, bool demo)
{
    const bool open = phase == kOpenPhase;
    const Colour eyeColour = open ? kBrightGreen : kDarkGreen;
    const double r = gaze;

    FaceDrawing drawing;
    drawing.phase = phase;
    drawing.nextInterval = open ? kOpenInterval : kBlinkInterval;
    drawing.eyes = {{{{kLeftEyeX + r, kEyeY}, kEyeRadius, kEyeWidth, eyeColour},
                     {{kRightEyeX + r, kEyeY}, kEyeRadius, kEyeWidth, eyeColour}}};
    // The upper end follows half the gaze and the lower end all of it, which tilts the nose: at
    // -40 they lie at x 960 and 950.
    drawing.nose = {{980 + r / 2, 900}, {990 + r, 930}, kNoseWidth, kDarkGreen};
    if (open) {
        // At a gaze of -60 the left eye centres on 565 and its pupil on 540; at exactly -50 the
        // pupil stays central.
        const double m = gaze < kFarGaze ? kPupilShift : 0;
        drawing.pupils = {{{kLeftEyeX + r + m, kEyeY}, 0, kPupilWidth, kBlack},
                          {{kRightEyeX + r + m, kEyeY}, 0, kPupilWidth, kBlack}};
    }
    if (!demo) {
        const double mood = faceMood(counts);
        const double shift = r / 3;
        // Only the corners take the mood. They are level with the middle points at a mood of 70,
        // and above them below that.
        drawing.mouth = FacePolyline{{{{625 + shift, 1130 + mood},
                                       {802.5 + shift, 1200},
                                       {1157.5 + shift, 1200},
                                       {1335.5 + shift, 1130 + mood}}},
                                     kMouthWidth,
                                     kMouthColour};
    }
    return drawing;
}

FaceDrawing FaceClock::tick(const PersonCounts& counts, bool demo)
{
    // The phase moves before the drawing, so a tick from the stored phase 0 draws a blink.
    m_phase = nextFacePhase(m_phase);
    const int gaze = -m_random.below(kGazeRange);
    return faceDrawing(m_phase, gaze, counts, demo);
}

}  // namespace rixam::presentation
