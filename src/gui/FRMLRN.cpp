/*
 * Shows the dialog in which the user teaches a reply, with a model holding its state. Typing,
 * choices and focus changes go to the model as they happen; opening, OK, cancelling and the trips
 * to the other knowledge windows return a state that draw() puts on the widgets. Closing goes the
 * same way: the state says whether and how the dialog ends, and draw() carries it out. While
 * draw() works, m_drawing keeps the texts it sets from returning to the model as edits.
 */
#include "FRMLRN.h"

#include "Controls.h"
#include "EDITKNOW.h"
#include "KnowledgeBrowserWindow.h"
#include "QtDialogs.h"
#include "Twips.h"
#include "WindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace rixam::gui {

namespace {

// Takes the accessible name from the caption, trimmed and without colons, so "Name: " is read as
// "Name". The caption must therefore have its text before the box is made.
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

// The frame must be the parent of both options: Qt's radio buttons exclude each other only among
// siblings.
QRadioButton* makeOption(QWidget* frame, const char* name, const QString& caption, QRect geometry)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    option->setAccessibleName(caption);
    return option;
}

}  // namespace

// Leaves the boxes and options unfilled; the model's first state is drawn when the dialog is
// shown.
FRMLRN::FRMLRN(GuiContext& context, const QString& sentence, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(context.session, context.dialogs, toStdString(sentence))
{
    setObjectName(QStringLiteral("FRMLRN"));
    setWindowTitle(toQString(presentation::kTeachTitle));
    setFixedSize(Twips::size(7095, 3345));
    // The design's captions fit its boxes in an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* heading = makeLabel(this, "Label1", toQString(presentation::kTeachHeading),
                              Twips::rect(1035, 135, 5415, 240));
    auto* userTypes = makeLabel(this, "Label3", toQString(presentation::kTeachUserTypes), Twips::rect(45, 450, 975, 195));
    m_trigger = makeTextBox(this, "Text2", userTypes, Twips::rect(1035, 405, 5415, 285));
    auto* rixTypes = makeLabel(this, "Label2", toQString(presentation::kTeachRixTypes), Twips::rect(90, 675, 915, 195));
    m_reply = makeTextBox(this, "Text1", rixTypes, Twips::rect(1035, 675, 5415, 285));

    auto* ok = makeButton(this, "Command1", toQString(presentation::kOk), Twips::rect(720, 1080, 1095, 375));
    // As the default button, OK also answers ENTER typed in a text box.
    ok->setDefault(true);
    auto* cancel = makeButton(this, "Command2", toQString(presentation::kCancel), Twips::rect(720, 1620, 1095, 375));
    auto* help = makeButton(this, "Command3", toQString(presentation::kTeachHelpButton), Twips::rect(720, 2160, 1095, 375));

    auto* frame = new QGroupBox(toQString(presentation::kTeachKindQuestion), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(2115, 1080, 4095, 1500));
    frame->setAccessibleName(frame->title());
    m_sentence = makeOption(frame, "OptSentence", toQString(presentation::kTeachSentence), Twips::rect(495, 450, 1215, 495));
    m_phrase = makeOption(frame, "OptPhrase", toQString(presentation::kTeachPhrase), Twips::rect(495, 945, 975, 255));

    auto* edit = makeButton(this, "SSCommand1", toQString(presentation::kEditorTitle),
                            Twips::rect(720, 2700, 3120, 555));
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    auto* pointer = makeLabel(this, "Label4", toQString(presentation::kTeachEditPointer),
                              Twips::rect(4050, 2700, 2625, 510));
    pointer->setWordWrap(true);

    for (auto* label : {heading, userTypes, rixTypes, pointer}) {
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleName(label->text().trimmed());
    }
    for (auto* button : {ok, cancel, help, edit}) {
        button->setAccessibleName(button->text());
    }

    // The user's typing, choices and focus go to the model as they come;
    // text set from outside (a screen reader, dictation) too, not the
    // dialog's own drawing.
    const auto forwardText = [this](QLineEdit* box, presentation::TeachBox which) {
        // textChanged also fires for setText(), so without the check each text that draw() fills
        // in would go back to the model as the user's edit.
        connect(box, &QLineEdit::textChanged, this, [this, which](const QString& text) {
            if (!m_drawing) {
                m_model.edit(which, toStdString(text));
            }
        });
    };
    forwardText(m_trigger, presentation::TeachBox::Trigger);
    forwardText(m_reply, presentation::TeachBox::Reply);
    // clicked comes from the user's choice and not from setChecked(), so these two connections
    // need no check of m_drawing.
    connect(m_sentence, &QRadioButton::clicked, this, [this] { m_model.choose(presentation::TeachKind::Sentence); });
    connect(m_phrase, &QRadioButton::clicked, this, [this] { m_model.choose(presentation::TeachKind::Phrase); });
    // The signal covers the whole application: now is null when no widget has the focus, and may
    // lie in another window, such as the editor opened from here. Both cases are ignored, so the
    // model keeps the last focus inside this dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) {
            m_model.focusMoved(now == m_trigger ? presentation::TeachFocus::Trigger
                               : now == m_reply ? presentation::TeachFocus::Reply
                                                : presentation::TeachFocus::Other);
        }
    });

    connect(ok, &QPushButton::clicked, this, [this] { draw(m_model.ok()); });
    connect(cancel, &QPushButton::clicked, this, &FRMLRN::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        for (const auto& box : m_model.help()) {
            m_context.dialogs.show({.text = box.text, .title = box.title});
        }
    });
    connect(edit, &QPushButton::clicked, this, &FRMLRN::editKnowledge);

    // The knowledge browser, beside the design's controls, which stay as
    // they are: Ctrl+F, or the dialog's context menu.
    auto* browse = new QAction(QStringLiteral("&Search what you taught me... (Ctrl+F)"), this);
    browse->setObjectName(QStringLiteral("browseKnowledge"));
    browse->setShortcut(QKeySequence(toQString(presentation::kBrowseKey)));
    // Adding the action to the dialog makes its shortcut work here and, with the policy below,
    // lists it in the context menu.
    addAction(browse);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    edit->setAccessibleDescription(QStringLiteral("Ctrl+F opens the knowledge browser, to search what you taught me"));
    connect(browse, &QAction::triggered, this, &FRMLRN::browseKnowledge);
}

// Blocks until the dialog closes and ignores the result of exec(); the caller gets what the model
// holds as taught, whichever way the dialog ended.
QString FRMLRN::run(GuiContext& context, const QString& sentence, QWidget* parent)
{
    FRMLRN dialog(context, sentence, parent);
    dialog.exec();
    return dialog.taughtReply();
}

QString FRMLRN::taughtReply() const
{
    return toQString(m_model.state().taught);
}

void FRMLRN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Opening the model again for those would redraw the dialog in the middle of its use.
    if (!event->spontaneous()) {
        draw(m_model.open());
    }
}

// The Cancel button, ESC and the window's close button all arrive here. The model is asked first,
// and the dialog closes only if the state it returns says so.
void FRMLRN::reject()
{
    draw(m_model.cancel());
}

// Puts a state of the model on the widgets: texts, kind, focus, and closing last. The accept() and
// reject() at its end name QDialog explicitly, since a plain reject() would come back through the
// model.
void FRMLRN::draw(const presentation::TeachDialogState& shown)
{
    // The rollback restores the earlier value on every way out, so a draw() nested in another
    // leaves the flag set for the outer one.
    const QScopedValueRollback drawing(m_drawing, true);
    const auto fill = [](QLineEdit* box, const std::string& text) {
        // Setting an equal text again would still move the cursor to the end and drop the
        // selection, so it is skipped.
        if (const QString wanted = toQString(text); box->text() != wanted) {
            box->setText(wanted);
        }
    };
    fill(m_trigger, shown.trigger);
    fill(m_reply, shown.reply);
    if (shown.kind == presentation::TeachKind::None) {
        // An exclusive option cannot be unchecked while it is exclusive.
        for (auto* option : {m_sentence, m_phrase}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            // Exclusivity returns at once, so that the next choice of one option unchecks the
            // other.
            option->setAutoExclusive(true);
        }
    } else {
        (shown.kind == presentation::TeachKind::Phrase ? m_phrase : m_sentence)->setChecked(true);
    }
    // For any other focus the pointer stays null and the focus is left where it is.
    QLineEdit* focused = shown.focus == presentation::TeachFocus::Trigger ? m_trigger
                         : shown.focus == presentation::TeachFocus::Reply ? m_reply
                                                                          : nullptr;
    if (focused != nullptr) {
        // Read before setFocus(), which can call the model's focusMoved() through focusChanged;
        // shown is a reference and may refer to state that changes there.
        const bool selected = shown.focusedTextSelected;
        focused->setFocus();
        if (selected) {
            // END, then Shift+HOME.
            focused->end(false);
            // In "hello" the selection runs from 5 back to 0: the whole text is selected with the
            // cursor at its start, and typing replaces it.
            focused->home(true);
        }
    }
    switch (shown.closed) {
    case presentation::TeachClosed::No:
        break;
    case presentation::TeachClosed::Ok:
        QDialog::accept();
        break;
    case presentation::TeachClosed::Cancel:
    // Leaving for the editor ends like a cancel as far as exec() can tell; only the model's state
    // keeps the two apart.
    case presentation::TeachClosed::Editor:
        QDialog::reject();
        break;
    }
}

// The knowledge browser over the dialog, which stays open.
void FRMLRN::browseKnowledge()
{
    // The model is told before the browser opens and again after it returns, and each state it
    // answers with is drawn.
    draw(m_model.deactivate());
    KnowledgeBrowserWindow::run(m_context, this);
    draw(m_model.activate());
}

// The knowledge editor over the dialog, which closes after it.
void FRMLRN::editKnowledge()
{
    draw(m_model.deactivate());
    EDITKNOW::run(m_context, this);
    // Reached when the editor closes, and also when it found no entries and was never shown.
    // editorClosed() takes the place of activate() here, and draw() closes this dialog if the
    // returned state asks for it.
    draw(m_model.editorClosed());
}

}  // namespace rixam::gui
