/*
 * Checks how FliAnimation loads .fli files, using animations built in memory, damaged copies of
 * them, and the program's own generated files. Qt Test runs each _data function first, then its
 * partner once for every row. The fixtures' fliBytes turns an IndexedAnimation into file bytes; a
 * test writes these into m_dir, loads them, and compares the frames or the returned error number,
 * where 0 means success. The byte helpers read and patch fields inside those bytes, so a failure
 * case is mostly a valid file with one thing changed.
 */
#include "AnimationFixtures.h"
#include "AnimationScenes.h"
#include "util/ErrorNumbers.h"
#include "animation/AnimationFiles.h"
#include "animation/FliAnimation.h"

#include <QDir>
#include <QFile>
#include <QTest>

using rixam::gui::FliAnimation;
using rixam::test::IndexedAnimation;
using namespace std::chrono_literals;

namespace {

// A fixed run of bytes that looks random.
QByteArray noise(qsizetype size, std::uint32_t seed)
{
    // The seed steps through unsigned arithmetic that wraps at 32 bits, and the top byte of each
    // step is kept. The same seed therefore gives the same bytes on every run, and a failing row
    // can be repeated.
    QByteArray bytes(size, 0);
    for (char& byte : bytes) {
        seed = seed * 1664525U + 1013904223U;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

unsigned u16At(const QByteArray& bytes, qsizetype at)
{
    // The low byte comes first: 0x12 then 0xAF reads as 0xAF12. Without the casts to uint8_t, a
    // byte of 0x80 or more would be negative where char is signed and would spoil the upper bits.
    return static_cast<unsigned>(static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

unsigned u32At(const QByteArray& bytes, qsizetype at)
{
    return u16At(bytes, at) | (u16At(bytes, at + 2) << 16);
}

void setU16(QByteArray& bytes, qsizetype at, unsigned value)
{
    // Stores the low byte first, matching u16At. Bits above the sixteenth are dropped, so the
    // value has to be at most 65535.
    bytes[at] = static_cast<char>(value & 0xFFU);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void setU32(QByteArray& bytes, qsizetype at, unsigned value)
{
    setU16(bytes, at, value & 0xFFFFU);
    setU16(bytes, at + 2, value >> 16);
}

QImage expectedImage(const IndexedAnimation& animation, const QByteArray& frame)
{
    QImage image(animation.width, animation.height, QImage::Format_RGB32);
    for (int y = 0; y < animation.height; ++y) {
        for (int x = 0; x < animation.width; ++x) {
            // Pixels are palette indexes stored as char; the cast keeps an index such as 200 from
            // becoming a negative subscript.
            const auto& color = animation.palette[static_cast<std::uint8_t>(frame[y * animation.width + x])];
            image.setPixel(x, y, qRgb(color.red, color.green, color.blue));
        }
    }
    return image;
}

// A small animation that loads.
IndexedAnimation threeFrames()
{
    // The header test relies on these numbers: 3 frames of 6 x 4 pixels, 70 ms each.
    return rixam::test::solidFrames(6, 4, 70ms, {1, 2, 3});
}

enum class Setup { Nothing, Directory, Bytes };

}  // namespace

// Lets Setup be a test data column. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

void FliFileTest::roundTrip_data()
{
    QTest::addColumn<IndexedAnimation>("animation");
    const rixam::gui::Palette palette = rixam::test::distinctPalette();
    constexpr int kWidth = 320;

    // Runs longer than a packet holds, skips longer than a byte counts,
    // changed words alone, side by side, one apart and in runs, a frame
    // that changes nothing and one that changes everything.
    IndexedAnimation packets{kWidth, 6, 40ms, palette, {}};
    QByteArray frame(kWidth * 6, 0);
    for (int y = 1; y < 6; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            frame[y * kWidth + x] = static_cast<char>(x / 40 + y * 3);
        }
    }
    packets.frames << frame;
    // The first change on this line comes after 317 equal pixels, more than the 255 a byte can
    // count.
    frame[2 * kWidth + 317] = static_cast<char>(200);
    frame[3 * kWidth + 10] = frame[3 * kWidth + 13] = 9;
    frame[3 * kWidth + 20] = frame[3 * kWidth + 25] = 9;
    for (int x = 100; x < 140; ++x) {
        frame[4 * kWidth + x] = 77;
    }
    frame[5 * kWidth + 201] = 5;
    // Added twice, so the second copy differs from its predecessor in nothing. Later edits to
    // frame leave the stored copies alone, because QByteArray detaches on writing.
    packets.frames << frame << frame;
    frame = noise(kWidth * 6, 1);
    packets.frames << frame;
    frame.replace(5 * kWidth, kWidth, noise(kWidth, 2));
    packets.frames << frame;
    frame.replace(0, kWidth, noise(kWidth, 3));
    packets.frames << frame;
    frame.replace(kWidth, kWidth, noise(kWidth, 4));
    frame.replace(3 * kWidth, 2 * kWidth, QByteArray(2 * kWidth, 42));
    packets.frames << frame;
    QTest::newRow("packets of every kind") << packets;

    IndexedAnimation tall{16, 300, 20ms, palette, {}};
    QByteArray column(16 * 300, 1);
    tall.frames << column;
    column[299 * 16 + 3] = 2;
    tall.frames << column;
    column[0] = column[298 * 16 + 15] = 3;
    tall.frames << column;
    QTest::newRow("lines skipped past 255") << tall;

    QTest::newRow("a single frame") << rixam::test::solidFrames(2, 2, 1000ms, {255});
}

void FliFileTest::roundTrip()
{
    QFETCH(IndexedAnimation, animation);
    const QString path = m_dir.filePath(QStringLiteral("round-trip.fli"));
    rixam::test::writeFile(path, rixam::test::fliBytes(animation));

    FliAnimation loaded;
    QCOMPARE(loaded.load(path), 0);
    // The counts must agree before the loop, which uses the loaded count to index the source
    // frames.
    QCOMPARE(loaded.frameCount(), static_cast<int>(animation.frames.size()));
    QCOMPARE(loaded.size(), QSize(animation.width, animation.height));
    QCOMPARE(loaded.frameDelay(), animation.delay);
    for (int i = 0; i < loaded.frameCount(); ++i) {
        // QImage equality covers format as well as pixels, so a loaded frame has to be RGB32 like
        // the expected one.
        QCOMPARE(loaded.frame(i), expectedImage(animation, animation.frames[i]));
    }
}

void FliFileTest::headerDescribesTheFile()
{
    const QByteArray bytes = rixam::test::fliBytes(threeFrames());
    QCOMPARE(u32At(bytes, 0), static_cast<unsigned>(bytes.size()));
    QCOMPARE(u16At(bytes, 4), 0xAF12U);
    QCOMPARE(u16At(bytes, 6), 3U);   // frames
    QCOMPARE(u16At(bytes, 8), 6U);   // width
    QCOMPARE(u16At(bytes, 10), 4U);  // height
    QCOMPARE(u16At(bytes, 12), 8U);  // bits per pixel
    QCOMPARE(u32At(bytes, 16), 70U);  // ms a frame
    QCOMPARE(u32At(bytes, 0x50), 128U);
    // The second frame starts where the first ends: 128 plus the size stored at the first frame's
    // start.
    QCOMPARE(u32At(bytes, 0x54), 128 + u32At(bytes, 128));
    // Three frame chunks fill the file: no ring frame after them.
    qsizetype at = 128;
    for (int frame = 0; frame < 3; ++frame) {
        QCOMPARE(u16At(bytes, at + 4), 0xF1FAU);
        // A chunk's size includes its own header, so adding it leads to the next chunk. After
        // three steps the position must equal the file's length.
        at += u32At(bytes, at);
    }
    QCOMPARE(at, bytes.size());
}

void FliFileTest::failures_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");

    const QByteArray valid = rixam::test::fliBytes(threeFrames());
    QByteArray randomFrames = valid.left(128) + noise(4000, 7);
    // The size field is set to the new length, 128 + 4000 = 4128, so the frames' content is what
    // is wrong and not the stated size.
    setU32(randomFrames, 0, static_cast<unsigned>(randomFrames.size()));
    QByteArray sixteenBits = valid;
    setU16(sixteenBits, 12, 16);
    // A byte run of length 0 in the first frame's BRUN chunk, after the
    // frame's header and its palette chunk.
    QByteArray brokenRun = valid;
    // The offset is 929: file header, frame header, palette chunk, the 6-byte header of the BRUN
    // chunk, then one byte to pass the packet count that opens the line.
    brokenRun[128 + 16 + 778 + 6 + 1] = 0;
    QByteArray fewerFrames = valid;
    // Claims five frames while three are present.
    setU16(fewerFrames, 6, 5);
    const QByteArray noFrames = rixam::test::fliBytes(rixam::test::solidFrames(6, 4, 70ms, {}));
    QByteArray huge = valid;  // a small file that claims 4100 x 37636 pixels a frame
    // Both numbers fit their 16-bit fields, yet one frame would have 154,307,600 pixels, about 617
    // MB at four bytes each.
    setU16(huge, 8, 4100);
    setU16(huge, 10, 37636);

    QTest::newRow("missing file") << Setup::Nothing << "absent.fli" << QByteArray() << rixam::errors::kAnimationMissing;
    QTest::newRow("missing directory") << Setup::Nothing << "absent/absent.fli" << QByteArray()
                                       << rixam::errors::kAnimationMissing;
    QTest::newRow("a directory") << Setup::Directory << "folder.fli" << QByteArray() << 75;
    QTest::newRow("empty file") << Setup::Bytes << "empty.fli" << QByteArray() << rixam::errors::kAnimationInvalid;
    // 300 bytes are more than the 128 of a header, so this file is refused for its content and not
    // for being short.
    QTest::newRow("not an animation") << Setup::Bytes << "text.fli" << QByteArray(300, 'x')
                                      << rixam::errors::kAnimationInvalid;
    // A file that breaks off, here or in its last frame, is expected to give 62, unlike the empty
    // file, which counts as invalid.
    QTest::newRow("cut in the header") << Setup::Bytes << "header.fli" << valid.left(100) << 62;
    QTest::newRow("cut in a frame") << Setup::Bytes << "frame.fli" << valid.left(valid.size() - 20) << 62;
    QTest::newRow("random frames") << Setup::Bytes << "random.fli" << randomFrames << rixam::errors::kAnimationInvalid;
    QTest::newRow("16-bit pixels") << Setup::Bytes << "deep.fli" << sixteenBits << rixam::errors::kAnimationInvalid;
    QTest::newRow("a broken frame") << Setup::Bytes << "broken.fli" << brokenRun << rixam::errors::kAnimationInvalid;
    QTest::newRow("fewer frames than counted") << Setup::Bytes << "fewer.fli" << fewerFrames
                                               << rixam::errors::kAnimationInvalid;
    QTest::newRow("no frames") << Setup::Bytes << "none.fli" << noFrames << rixam::errors::kAnimationWithoutFrames;
    QTest::newRow("a picture too large") << Setup::Bytes << "huge.fli" << huge << rixam::errors::kAnimationInvalid;
}

void FliFileTest::failures()
{
    QFETCH(Setup, setup);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    const QString path = m_dir.filePath(name);
    if (setup == Setup::Directory) {
        // Makes a directory under the animation's own name, so the path exists but is no file.
        // With Setup::Nothing the path is left absent.
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    } else if (setup == Setup::Bytes) {
        rixam::test::writeFile(path, content);
    }
    const QString good = m_dir.filePath(QStringLiteral("good.fli"));
    rixam::test::writeFile(good, rixam::test::fliBytes(threeFrames()));

    FliAnimation animation;
    // A good file is loaded first into the same object, so the checks below show that a failed
    // load also discards the earlier animation. The size must then be the default QSize(), which
    // is -1 x -1 and not 0 x 0.
    QCOMPARE(animation.load(good), 0);
    QCOMPARE(animation.load(path), error);
    QVERIFY(animation.isEmpty());
    QCOMPARE(animation.size(), QSize());
}

void FliFileTest::unreadableFile()
{
    const QString path = m_dir.filePath(QStringLiteral("locked.fli"));
    rixam::test::writeFile(path, rixam::test::fliBytes(threeFrames()));
    QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    // Some users, such as root, can open the file even with all permissions removed. Trying it out
    // finds this, and the test is skipped because the error could not occur.
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        QSKIP("this user reads files without read permission");
    }
    FliAnimation animation;
    QCOMPARE(animation.load(path), 70);
}

void FliFileTest::generatedAnimations()
{
    const QDir directory(QStringLiteral(RIXAM_ANIMATION_DIR));
    FliAnimation intro;
    FliAnimation menu;
    QCOMPARE(intro.load(directory.filePath(QString::fromLatin1(rixam::gui::kIntroAnimation))), 0);
    QCOMPARE(menu.load(directory.filePath(QString::fromLatin1(rixam::gui::kMenuAnimation))), 0);
    // The pairs hold pointers to the animations, so the loop checks the loaded objects themselves.
    for (const auto& [animation, format] : {std::pair{&intro, rixam::gui::kIntroFormat}, std::pair{&menu, rixam::gui::kMenuFormat}}) {
        QCOMPARE(animation->frameCount(), format.frames);
        QCOMPARE(animation->size(), QSize(format.width, format.height));
        QCOMPARE(animation->frameDelay(), format.frameDelay);
        QCOMPARE(animation->frame(format.frames - 1).pixel(0, 0), rixam::gui::kAnimationBackground);
    }
    // The menu's loop takes over where the intro ends, and moves.
    QCOMPARE(menu.frame(0), intro.frame(intro.frameCount() - 1));
    // Needs a menu animation of at least 13 frames.
    QVERIFY(menu.frame(12) != menu.frame(0));
}
