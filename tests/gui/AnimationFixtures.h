#pragma once

#include "FliWriter.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <chrono>

namespace rixam::test {

// An animation as its writer takes it: frames of palette indices, row by row.
struct IndexedAnimation {
    int width = 0;
    int height = 0;
    std::chrono::milliseconds delay{50};
    gui::Palette palette{};
    QList<QByteArray> frames;
};

// 256 different colours, so that a colour read back names its index.
gui::Palette distinctPalette();

// Frames of a solid colour each, `colors` indices of distinctPalette().
IndexedAnimation solidFrames(int width, int height, std::chrono::milliseconds delay, const QList<int>& colors);

// The file FliWriter makes of the animation.
QByteArray fliBytes(const IndexedAnimation& animation);

// Writes `bytes` to `path`; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace rixam::test

Q_DECLARE_METATYPE(rixam::test::IndexedAnimation)

// The reading and writing of FLI files, and their error numbers.
class FliFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void headerDescribesTheFile();
    void failures_data();
    void failures();
    void unreadableFile();
    void generatedAnimations();

private:
    QTemporaryDir m_dir;
};

// The player widget on its timer.
class AnimationPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loopsOnItsTimer();
    void runsOnceWithoutLooping();
    void pauseHoldsAndStopRewinds();
    void showsNothingUnlessLoaded();
    void opensInTheBackground();
    void aLaterOpeningWinsBeforeTheFirstDecodes();

private:
    QTemporaryDir m_dir;
    QString m_path;
};
