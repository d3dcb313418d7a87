// rixam-make-icons: draws the program's icon, the persona's face, as PNG
// files of the usual theme sizes, at build time.
//
//   rixam-make-icons DIR NAME SIZE...
//
// Writes DIR/SIZExSIZE/apps/NAME.png for every SIZE.

#include "FaceArt.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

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
    // Painting shapes into an image needs no application object nor screen.
    if (argc < 4) {
        std::fprintf(stderr, "usage: rixam-make-icons DIR NAME SIZE...\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "rixam-make-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString directory = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
        if (!QDir().mkpath(directory) || !drawIcon(size).save(path)) {
            std::fprintf(stderr, "rixam-make-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
