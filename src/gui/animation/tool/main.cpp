// rixam-make-animations: draws the intro and the menu animations and writes
// them as FLC files, at build time.
//
//   rixam-make-animations INTRO.FLI MENU.FLI [--frames DIR]
//
// --frames also saves every frame, as the file holds it, as a PNG in DIR.

#include "AnimationScenes.h"
#include "FliWriter.h"
#include "PaletteQuantizer.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

using namespace rixam::gui;

QImage indexedImage(const std::vector<std::uint8_t>& pixels, const AnimationFormat& format, const Palette& palette)
{
    QImage image(format.width, format.height, QImage::Format_RGB32);
    for (int y = 0; y < format.height; ++y) {
        for (int x = 0; x < format.width; ++x) {
            const PaletteColor& color = palette[pixels[static_cast<std::size_t>(y * format.width + x)]];
            image.setPixel(x, y, qRgb(color.red, color.green, color.blue));
        }
    }
    return image;
}

bool writeAnimation(const QString& path, const AnimationFormat& format, const std::vector<QImage>& frames,
                    PaletteQuantizer& quantizer, const QString& frameDirectory, const QString& frameName)
{
    FliWriter writer(format.width, format.height, format.frameDelay, quantizer.palette());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::vector<std::uint8_t> pixels = quantizer.indices(frames[i]);
        writer.addFrame(pixels);
        if (!frameDirectory.isEmpty()) {
            const QString name = QStringLiteral("%1-%2.png").arg(frameName).arg(i, 3, 10, QLatin1Char('0'));
            indexedImage(pixels, format, quantizer.palette()).save(QDir(frameDirectory).filePath(name));
        }
    }
    const std::vector<std::uint8_t> bytes = writer.fileBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
               != static_cast<qint64>(bytes.size())
        || !file.commit()) {
        std::fprintf(stderr, "rixam-make-animations: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a platform; the tool runs where there is no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    QString frameDirectory;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--frames")); at >= 0 && at + 1 < arguments.size()) {
        frameDirectory = arguments.takeAt(at + 1);
        arguments.removeAt(at);
        QDir().mkpath(frameDirectory);
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: rixam-make-animations INTRO.FLI MENU.FLI [--frames DIR]\n");
        return 2;
    }
    const std::vector<QImage> intro = drawIntro();
    const std::vector<QImage> menu = drawMenu();
    // One palette for both, so that the menu's loop takes over from the
    // intro's last frame without a shift of colour.
    std::vector<QImage> frames = intro;
    frames.insert(frames.end(), menu.begin(), menu.end());
    PaletteQuantizer quantizer(frames, {kAnimationBackground});
    const bool written =
        writeAnimation(arguments[0], kIntroFormat, intro, quantizer, frameDirectory, QStringLiteral("intro"))
        && writeAnimation(arguments[1], kMenuFormat, menu, quantizer, frameDirectory, QStringLiteral("menu"));
    return written ? 0 : 1;
}
