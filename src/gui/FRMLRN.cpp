#include "FRMLRN.h"

#include "Controls.h"
#include "EDITKNOW.h"
#include "KnowledgeBrowserWindow.h"
#include "QtDialogs.h"
#include "TeachTexts.h"
#include "TeachWindows.h"
#include "Twips.h"

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <utility>

namespace rixam::gui {

namespace {

QLineEdit* makeTextBox(QWidget* parent, const char* name, QLabel* caption, QRect geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAccessibleName(caption->text().trimmed().remove(QLatin1Char(':')));
    caption->setBuddy(box);
    // The boxes are gray.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    box->setPalette(palette);
    return box;
}

QRadioButton* makeOption(QWidget* frame, const char* name, const QString& caption, QRect geometry)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    option->setAccessibleName(caption);
    return option;
}

}  // namespace

FRMLRN::FRMLRN(GuiContext& context, QString sentence, QWidget* parent)
    : QDialog(parent), m_context(context), m_sentence(std::move(sentence))
{
    setObjectName(QStringLiteral("FRMLRN"));
    setWindowTitle(QStringLiteral("Teach Rix"));
    setFixedSize(Twips::size(7095, 3345));
    // The design's captions fit its boxes in an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* heading = makeLabel(this, "Label1", QStringLiteral("What do you want Rix's responce to be for: "),
                              Twips::rect(1035, 135, 5415, 240));
    auto* userTypes = makeLabel(this, "Label3", QStringLiteral("User types:"), Twips::rect(45, 450, 975, 195));
    m_trigger = makeTextBox(this, "Text2", userTypes, Twips::rect(1035, 405, 5415, 285));
    auto* rixTypes = makeLabel(this, "Label2", QStringLiteral("Rix types:"), Twips::rect(90, 675, 915, 195));
    m_reply = makeTextBox(this, "Text1", rixTypes, Twips::rect(1035, 675, 5415, 285));

    auto* ok = makeButton(this, "Command1", QStringLiteral("OK"), Twips::rect(720, 1080, 1095, 375));
    ok->setDefault(true);
    auto* cancel = makeButton(this, "Command2", QStringLiteral("Cancel"), Twips::rect(720, 1620, 1095, 375));
    auto* help = makeButton(this, "Command3", QStringLiteral("Help"), Twips::rect(720, 2160, 1095, 375));

    auto* frame = new QGroupBox(QStringLiteral("Is this a responce to a Sentence or Phrase?"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(2115, 1080, 4095, 1500));
    frame->setAccessibleName(frame->title());
    // Neither kind is chosen when the dialog opens; an entry is a phrase
    // only when the user says so.
    makeOption(frame, "OptSentence", QStringLiteral("Sentence"), Twips::rect(495, 450, 1215, 495));
    m_phrase = makeOption(frame, "OptPhrase", QStringLiteral("Phrase"), Twips::rect(495, 945, 975, 255));

    auto* edit = makeButton(this, "SSCommand1", QStringLiteral("EDIT RIX'S KNOWLEDGE FILE"),
                            Twips::rect(720, 2700, 3120, 555));
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    auto* pointer = makeLabel(this, "Label4", QStringLiteral("<- CLICK HERE TO EDIT WHAT YOU TAUGHT ME"),
                              Twips::rect(4050, 2700, 2625, 510));
    pointer->setWordWrap(true);

    for (auto* label : {heading, userTypes, rixTypes, pointer}) {
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleName(label->text().trimmed());
    }
    for (auto* button : {ok, cancel, help, edit}) {
        button->setAccessibleName(button->text());
    }

    connect(ok, &QPushButton::clicked, this, &FRMLRN::teachEntry);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        const auto box = presentation::teachHelp().front();
        m_context.dialogs.show({.text = box.text, .title = box.title});
    });
    connect(edit, &QPushButton::clicked, this, &FRMLRN::editKnowledge);

    // The knowledge browser, beside the design's controls, which stay as
    // they are: Ctrl+F, or the dialog's context menu.
    auto* browse = new QAction(QStringLiteral("&Search what you taught me... (Ctrl+F)"), this);
    browse->setObjectName(QStringLiteral("browseKnowledge"));
    browse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(browse);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    edit->setAccessibleDescription(QStringLiteral("Ctrl+F opens the knowledge browser, to search what you taught me"));
    connect(browse, &QAction::triggered, this, &FRMLRN::browseKnowledge);
}

QString FRMLRN::run(GuiContext& context, const QString& sentence, QWidget* parent)
{
    FRMLRN dialog(context, sentence, parent);
    dialog.exec();
    return dialog.taughtReply();
}

void FRMLRN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        activated();
    }
}

// The dialog shows the sentence afresh whenever it becomes active, and the
// reply box takes the typing.
void FRMLRN::activated()
{
    m_trigger->setText(m_sentence);
    m_reply->setFocus();
}

// Another window opens over the dialog: the focused box's text is selected,
// so that typing on return replaces it.
void FRMLRN::deactivated()
{
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
        box->end(false);
        box->home(true);
    }
}

// Stores the entry, both texts normalised; the reply box shows the reply as
// stored, and that is the reply taught. No text is required: an empty
// trigger or reply is stored as an empty line.
void FRMLRN::teachEntry()
{
    const auto ok = presentation::teachOk(m_context.session, m_context.dialogs, toStdString(m_trigger->text()),
                                          toStdString(m_reply->text()), m_phrase->isChecked());
    m_reply->setText(toQString(ok.replyShown));
    m_taughtReply = toQString(ok.taught);
    accept();
}

// Opens the knowledge browser over the dialog, which stays open.
void FRMLRN::browseKnowledge()
{
    deactivated();
    KnowledgeBrowserWindow::run(m_context, this);
    activated();
}

// Opens the knowledge editor; when it closes, its scratch copy goes and so
// does this dialog, with nothing taught.
void FRMLRN::editKnowledge()
{
    deactivated();
    EDITKNOW::run(m_context, this);
    presentation::editorClosedOverTeach(m_context.session);
    activated();
    reject();
}

}  // namespace rixam::gui
