/*
 * Drives the animation player through loading, timed playback and background opening, against a
 * small three-frame file that init() writes. Each test builds its own player and attaches signal
 * spies before the step it watches, so the recorded signals show which frames came and in what
 * order. Colours are checked by rendering the widget and reading one pixel, which works because
 * every frame is one solid colour. Results that arrive later need the event loop, so the tests
 * wait with the QTRY macros or call settle().
 */
#include "AnimationFixtures.h"
#include "util/ErrorNumbers.h"
#include "animation/AnimationPlayer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using rixam::gui::AnimationPlayer;
using namespace std::chrono_literals;

namespace {

// Reads the first argument of each recorded signal, so that one comparison covers the whole order
// and a skipped or repeated frame shows up.
QList<int> framesShown(const QSignalSpy& spy)
{
    QList<int> frames;
    for (const QList<QVariant>& signal : spy) {
        frames << signal.at(0).toInt();
    }
    return frames;
}

// The colour at the middle of what the player shows.
QRgb middle(AnimationPlayer& player)
{
    const QImage shown = player.grab().toImage();
    // Forces alpha to opaque, because qRgb() in paletteColor() gives opaque values and the two are
    // compared whole.
    return shown.pixel(shown.width() / 2, shown.height() / 2) | 0xFF000000U;
}

QRgb paletteColor(int index)
{
    const auto color = rixam::test::distinctPalette()[static_cast<std::size_t>(index)];
    return qRgb(color.red, color.green, color.blue);
}

// Lets every decoding finish and its news arrive.
void settle()
{
    // Workers must finish before events are processed: in the other order, a result posted by a
    // late worker would still be queued on return.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace

// Qt Test calls this before each test function, so every test starts from a newly written file
// whose frames 0, 1 and 2 have colours 10, 20 and 30.
void AnimationPlayerTest::init()
{
    m_path = m_dir.filePath(QStringLiteral("three.fli"));
    rixam::test::writeFile(m_path, rixam::test::fliBytes(rixam::test::solidFrames(4, 2, 15ms, {10, 20, 30})));
}

void AnimationPlayerTest::loopsOnItsTimer()
{
    AnimationPlayer player;
    QCOMPARE(player.load(m_path), 0);
    QCOMPARE(player.frameCount(), 3);
    QCOMPARE(player.currentFrame(), 0);
    QSignalSpy shown(&player, &AnimationPlayer::frameChanged);
    player.play();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 5, 3000);
    // Frame 0 is already current when playing starts, so the first signal names frame 1. Only the
    // first five are compared, since the timer may have added more by then.
    QCOMPARE(framesShown(shown).mid(0, 5), QList<int>({1, 2, 0, 1, 2}));
}

void AnimationPlayerTest::runsOnceWithoutLooping()
{
    AnimationPlayer player;
    QCOMPARE(player.load(m_path), 0);
    player.setLooping(false);
    QSignalSpy shown(&player, &AnimationPlayer::frameChanged);
    QSignalSpy finished(&player, &AnimationPlayer::finished);
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.currentFrame(), 2);
    QCOMPARE(framesShown(shown), QList<int>({1, 2}));

    // Played again, it starts over.
    player.play();
    QCOMPARE(player.currentFrame(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 3000);
    // The second run adds 0, 1, 2: the rewind from the last frame is signalled too, unlike the
    // first start, which was already at frame 0.
    QCOMPARE(framesShown(shown), QList<int>({1, 2, 0, 1, 2}));
}

void AnimationPlayerTest::pauseHoldsAndStopRewinds()
{
    AnimationPlayer player;
    QCOMPARE(player.load(m_path), 0);
    QSignalSpy shown(&player, &AnimationPlayer::frameChanged);
    player.play();
    // Looping is on here, so a poll that misses frame 1 sees it come round again.
    QTRY_VERIFY_WITH_TIMEOUT(player.currentFrame() == 1, 3000);
    player.pause();
    const qsizetype changes = shown.count();
    // At 15 ms a frame, a timer still running would change the frame about six times in this wait.
    QTest::qWait(100);
    QVERIFY(!player.isPlaying());
    QCOMPARE(shown.count(), changes);
    QCOMPARE(player.currentFrame(), 1);

    player.stop();
    QCOMPARE(player.currentFrame(), 0);
    QVERIFY(!player.isPlaying());
}

void AnimationPlayerTest::showsNothingUnlessLoaded()
{
    AnimationPlayer player;
    player.resize(40, 20);
    const QRgb nothing = middle(player);
    QVERIFY(player.isDisabled());
    // The empty look must differ from the first frame's colour, or the later comparisons with it
    // could not tell the two states apart.
    QVERIFY(nothing != paletteColor(10));

    QCOMPARE(player.load(m_path), 0);
    QVERIFY(!player.isDisabled());
    QCOMPARE(player.sizeHint(), QSize(4, 2));
    QCOMPARE(middle(player), paletteColor(10));

    player.disable();
    QVERIFY(player.isDisabled());
    QCOMPARE(middle(player), nothing);
    player.play();
    QVERIFY(!player.isPlaying());

    // Loads a good file again so that the failing load has frames to drop.
    QCOMPARE(player.load(m_path), 0);
    QCOMPARE(player.load(m_dir.filePath(QStringLiteral("absent.fli"))), rixam::errors::kAnimationMissing);
    QVERIFY(player.isDisabled());
    QCOMPARE(middle(player), nothing);
}

void AnimationPlayerTest::opensInTheBackground()
{
    AnimationPlayer player;
    player.resize(40, 20);
    QSignalSpy opened(&player, &AnimationPlayer::opened);
    QSignalSpy failed(&player, &AnimationPlayer::failed);

    // A missing file is known at once; nothing is left decoding.
    QCOMPARE(player.open(m_dir.filePath(QStringLiteral("absent.fli"))), rixam::errors::kAnimationMissing);
    QVERIFY(player.isDisabled());
    QVERIFY(!player.isOpening());

    // play() before the frames are there starts them when they are.
    QCOMPARE(player.open(m_path), 0);
    player.play();
    QTRY_COMPARE(opened.count(), 1);
    QVERIFY(player.isPlaying());
    QCOMPARE(player.frameCount(), 3);

    // A sound header over frames that do not decode fails later.
    QByteArray broken = rixam::test::fliBytes(rixam::test::solidFrames(4, 2, 15ms, {10, 20, 30}));
    // FLI has a 128-byte file header and a 16-byte frame header, so byte 929 lies within the first
    // frame's data. The file header stays intact, which is why open() still returns 0 and the
    // error comes by signal.
    broken[128 + 16 + 778 + 6 + 1] = 0;
    const QString brokenPath = m_dir.filePath(QStringLiteral("broken.fli"));
    rixam::test::writeFile(brokenPath, broken);
    QCOMPARE(player.open(brokenPath), 0);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), rixam::errors::kAnimationInvalid);
    QVERIFY(player.isDisabled());
    QVERIFY(!player.isPlaying());

    // A load meanwhile wins over the decoding it interrupts.
    QCOMPARE(player.open(brokenPath), 0);
    QCOMPARE(player.load(m_path), 0);
    settle();
    // Still 1 from the earlier failure: the interrupted decoding must not report, even after
    // settle() has let it end.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!player.isDisabled());
    QCOMPARE(middle(player), paletteColor(10));
}

void AnimationPlayerTest::aLaterOpeningWinsBeforeTheFirstDecodes()
{
    AnimationPlayer player;
    player.resize(40, 20);
    QSignalSpy opened(&player, &AnimationPlayer::opened);
    QSignalSpy failed(&player, &AnimationPlayer::failed);
    QCOMPARE(player.open(m_path, AnimationPlayer::Decode::WhenShown), 0);
    QCOMPARE(player.open(m_path, AnimationPlayer::Decode::WhenShown), 0);
    settle();
    // The player has not been shown, so the opening stays pending however long the workers get.
    QVERIFY(player.isOpening());
    QCOMPARE(opened.count(), 0);

    player.show();
    QTRY_COMPARE(opened.count(), 1);
    // Gives a second result time to arrive, so that the count of 1 below means two openings gave
    // one signal.
    settle();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(player.frameCount(), 3);
}
