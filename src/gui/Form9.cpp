/*
 * Lays out a fixed-size about box with a face, a rich text carrying the version, and an OK button.
 * It keeps no state and needs no context: the caller shows it, and OK ends it through
 * QDialog::accept.
 */
#include "Form9.h"

#include "FacePortrait.h"
#include "QtDialogs.h"
#include "Twips.h"

#include "rixam/Version.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rixam::gui {

Form9::Form9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("About RIXAM"));
    setFixedSize(Twips::size(6135, 3600));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    frame->setGeometry(Twips::rect(120, 60, 5895, 2790));
    frame->setAccessibleName(QStringLiteral("About Rixam"));

    auto* face = new FacePortrait(frame);
    face->setObjectName(QStringLiteral("Image1"));
    face->setGeometry(Twips::rect(180, 300, 1380, 1140));
    face->setAccessibleName(QStringLiteral("Rix's face"));
    // The face is not connected to anything in this box, so it gets the plain arrow and does not
    // look clickable.
    face->setCursor(Qt::ArrowCursor);

    auto* text = new QLabel(frame);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(Twips::rect(1740, 240, 3990, 2400));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // The version replaces %1 and is read as part of the markup, so it must not contain characters
    // such as < or &.
    text->setText(QStringLiteral("<p><b style='font-size:14pt'>RIXAM III</b><br>Revised edition, version %1</p>"
                                 "<p>Rix is a chat companion who pretends to be a person: he answers what you type, "
                                 "remembers how you treat him, learns the replies you teach him and sometimes "
                                 "talks to himself.</p><p>Made by the Rixam team.</p>")
                      .arg(toQString(kVersion)));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(Twips::rect(4560, 3000, 1455, 450));
    // Enter presses OK as well; Escape closes the box through QDialog's own handling.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace rixam::gui
