/*
 * Builds the about dialog: a framed face picture beside a rich-text label with title, edition,
 * version, description and credit, and an OK button. Everything happens once in the constructor,
 * and the child widgets belong to the dialog.
 */
#include "Form9.h"

#include "FacePortrait.h"
#include "QtDialogs.h"
#include "Twips.h"

#include "WindowTexts.h"

#include "rixam/Version.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rixam::gui {

Form9::Form9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(toQString(presentation::kAboutTitle));
    setFixedSize(Twips::size(6135, 3600));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    frame->setGeometry(Twips::rect(120, 60, 5895, 2790));
    frame->setAccessibleName(toQString(presentation::kAboutEntry));

    auto* face = new FacePortrait(frame);
    face->setObjectName(QStringLiteral("Image1"));
    face->setGeometry(Twips::rect(180, 300, 1380, 1140));
    face->setAccessibleName(toQString(presentation::kFaceName));
    // The face's click signal is not connected here, and the plain arrow suits a picture that does
    // nothing.
    face->setCursor(Qt::ArrowCursor);

    auto* text = new QLabel(frame);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(Twips::rect(1740, 240, 3990, 2400));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // The label reads its text as HTML, so an ampersand or angle bracket in a part must be escaped
    // to appear as itself.
    const auto escaped = [](std::string_view part) { return toQString(part).toHtmlEscaped(); };
    // Edition and version stand side by side with no space from the template; any gap has to come
    // from the edition text.
    text->setText(QStringLiteral("<p><b style='font-size:14pt'>%1</b><br>%2%3</p><p>%4</p><p>%5</p>")
                      .arg(escaped(presentation::kProgramTitle), escaped(presentation::kAboutEdition),
                           escaped(kVersion), escaped(presentation::kAboutDescription),
                           escaped(presentation::kAboutCredit)));

    auto* ok = new QPushButton(toQString(presentation::kOk), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(Twips::rect(4560, 3000, 1455, 450));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace rixam::gui
