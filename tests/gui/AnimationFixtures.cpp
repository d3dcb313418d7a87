/*
 * Builds FLI files for the animation tests in steps: a palette and solid frames make an animation
 * in memory, the writer turns it into bytes, and those go to disk.
 */
#include "AnimationFixtures.h"

#include <QFile>
#include <QTest>

#include <span>

namespace rixam::test {

gui::Palette distinctPalette()
{
    gui::Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Red alone equals the index, so no two entries match: index 10 gives (10, 245, 70).
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>((i * 7) % 256)};
    }
    return palette;
}

IndexedAnimation solidFrames(int width, int height, std::chrono::milliseconds delay, const QList<int>& colors)
{
    IndexedAnimation animation{width, height, delay, distinctPalette(), {}};
    for (const int color : colors) {
        // An index above 127 may turn negative as a char; fliBytes() reads the same bits back as
        // unsigned.
        animation.frames << QByteArray(width * height, static_cast<char>(color));
    }
    return animation;
}

QByteArray fliBytes(const IndexedAnimation& animation)
{
    gui::FliWriter writer(animation.width, animation.height, animation.delay, animation.palette);
    for (const QByteArray& frame : animation.frames) {
        writer.addFrame(std::span(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                  static_cast<std::size_t>(frame.size())));
    }
    const std::vector<std::uint8_t> bytes = writer.fileBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed check returns from this helper only, so the calling test still runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace rixam::test
