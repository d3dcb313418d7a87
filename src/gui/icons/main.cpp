// rixam-make-icons: draws the program's icon, the persona's face, as PNG
// files of the usual theme sizes, at build time.
//
//   rixam-make-icons DIR NAME SIZE...
//
// Writes DIR/SIZExSIZE/apps/NAME.png for every SIZE.

#include "FaceArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The face is wider than tall: centre it in the square, touching its sides.
    const double scale = size / double(rixam::gui::kFaceWidth);
    painter.translate(0, (size - rixam::gui::kFaceHeight * scale) / 2);
    painter.scale(scale, scale);
    rixam::gui::paintFaceWithFeatures(painter);
    painter.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // The tool runs where there is no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: rixam-make-icons DIR NAME SIZE...\n");
        return 2;
    }
    const QDir root(arguments[0]);
    for (const QString& sizeText : arguments.mid(2)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "rixam-make-icons: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString directory = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(directory).filePath(arguments[1] + QStringLiteral(".png"));
        if (!QDir().mkpath(directory) || !drawIcon(size).save(path)) {
            std::fprintf(stderr, "rixam-make-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
