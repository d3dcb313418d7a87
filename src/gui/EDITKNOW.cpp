#include "EDITKNOW.h"

#include "Controls.h"
#include "QtDialogs.h"
#include "ScreenReader.h"
#include "TeachWindows.h"
#include "Twips.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace rixam::gui {

EDITKNOW::EDITKNOW(GuiContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_editor(context.session.directory())
{
    setObjectName(QStringLiteral("EDITKNOW"));
    setWindowTitle(toQString(presentation::kEditorTitle));
    setFixedSize(Twips::size(7185, 3000));
    // The design's captions fit its boxes in an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* userTypes = makeLabel(this, "Label1", toQString(presentation::kEditorUserTypes), Twips::rect(315, 270, 960, 255));
    m_trigger = new QLineEdit(this);
    m_trigger->setObjectName(QStringLiteral("Text1"));
    m_trigger->setGeometry(Twips::rect(1395, 270, 5595, 285));
    auto* rixResponds = makeLabel(this, "Label2", toQString(presentation::kEditorRixResponds), Twips::rect(180, 675, 1125, 255));
    m_reply = new QLineEdit(this);
    m_reply->setObjectName(QStringLiteral("Text2"));
    m_reply->setGeometry(Twips::rect(1395, 675, 5595, 285));
    userTypes->setBuddy(m_trigger);
    rixResponds->setBuddy(m_reply);

    auto* frame = new QGroupBox(toQString(presentation::kEditorKindTitle), this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    frame->setGeometry(Twips::rect(1395, 1170, 1860, 1140));
    frame->setAccessibleName(frame->title());
    m_phrase = new QRadioButton(toQString(presentation::kEditorPhrase), frame);
    m_phrase->setObjectName(QStringLiteral("OPPHRA"));
    m_phrase->setGeometry(Twips::rect(315, 360, 1050, 195));
    m_sentence = new QRadioButton(toQString(presentation::kEditorSentence), frame);
    m_sentence->setObjectName(QStringLiteral("OPSENT"));
    m_sentence->setGeometry(Twips::rect(315, 720, 1275, 195));

    auto* entry = makeLabel(this, "Label3", toQString(presentation::kEditorEntry), Twips::rect(315, 1575, 1005, 195));
    m_number = makeLabel(this, "Label4", QString(), Twips::rect(315, 1800, 1005, 195));
    m_announcer = new ScreenReaderAnnouncer(this);

    auto* acceptEntry = makeButton(this, "Command5", toQString(presentation::kAcceptEntry), Twips::rect(4500, 1575, 1185, 375));
    auto* deleteEntry = makeButton(this, "Command4", toQString(presentation::kDeleteEntry), Twips::rect(4500, 1125, 1200, 375));
    auto* deleteAll = makeButton(this, "Command6", toQString(presentation::kDeleteAll), Twips::rect(5760, 1125, 1230, 375));
    auto* note = makeLabel(this, "Label5", toQString(presentation::kEditorNote),
                           Twips::rect(4500, 2025, 2535, 375));
    note->setWordWrap(true);
    auto* previous = makeButton(this, "Command1", toQString(presentation::kEditorPrevious), Twips::rect(720, 2520, 1230, 375));
    auto* next = makeButton(this, "Command2", toQString(presentation::kEditorNext), Twips::rect(2205, 2520, 1230, 375));
    auto* finish = makeButton(this, "Command3", toQString(presentation::kEditorFinish), Twips::rect(3690, 2520, 1230, 375));
    auto* help = makeButton(this, "SSCommand6", toQString(presentation::kEditorHelpButton), Twips::rect(5175, 2520, 1185, 375));
    QFont bold = help->font();
    bold.setBold(true);
    help->setFont(bold);

    for (auto* label : {userTypes, rixResponds, entry, m_number, note}) {
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleName(label->text().trimmed());
    }
    m_trigger->setAccessibleName(QStringLiteral("User Types"));
    m_reply->setAccessibleName(QStringLiteral("Rix responds"));
    showNumber(QString());
    m_phrase->setAccessibleName(m_phrase->text());
    m_sentence->setAccessibleName(m_sentence->text());
    // No button is the default: ENTER presses only the button that has the
    // focus (see keyPressEvent).
    for (auto* button : {acceptEntry, deleteEntry, deleteAll, previous, next, finish, help}) {
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
    }

    connect(m_trigger, &QLineEdit::textChanged, this, &EDITKNOW::boxEdited);
    connect(m_reply, &QLineEdit::textChanged, this, &EDITKNOW::boxEdited);
    connect(m_phrase, &QRadioButton::clicked, this, &EDITKNOW::kindClicked);
    connect(m_sentence, &QRadioButton::clicked, this, &EDITKNOW::kindClicked);
    connect(previous, &QPushButton::clicked, this, [this] { apply(m_editor.previous()); });
    connect(next, &QPushButton::clicked, this, [this] { apply(m_editor.next()); });
    connect(acceptEntry, &QPushButton::clicked, this, &EDITKNOW::acceptEntry);
    connect(deleteEntry, &QPushButton::clicked, this, [this] { apply(m_editor.deleteEntry()); });
    connect(deleteAll, &QPushButton::clicked, this, &EDITKNOW::deleteAll);
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        const auto box = presentation::editorHelp().front();
        m_context.dialogs.show({.text = box.text, .title = box.title});
    });
}

bool EDITKNOW::load()
{
    const auto result = m_editor.load();
    // Applied before the return, so that any message has been shown and a closed editor has
    // already gone through done() when the caller sees false.
    apply(result);
    return !result.closed;
}

void EDITKNOW::run(GuiContext& context, QWidget* parent)
{
    EDITKNOW editor(context, parent);
    // exec() would show the window again after load() had closed it, so it is left out then.
    if (editor.load()) {
        editor.exec();
    }
}

// However the window closes, edits not accepted are dropped.
void EDITKNOW::done(int result)
{
    // Finish, Escape and the window's close button arrive here through accept() or reject(), and
    // apply() calls it directly. The editor is finished first, before the base class hides the
    // window and ends exec().
    m_editor.finish();
    QDialog::done(result);
}

// ENTER presses the focused button; in a box it does nothing.
void EDITKNOW::keyPressEvent(QKeyEvent* event)
{
    // Both the main ENTER and the keypad's stop here, so QDialog never gets to look for a default
    // button. The cast gives null for a text box or a radio button, and the key is then swallowed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

knowledge::Entry EDITKNOW::entryOnScreen() const
{
    // The kind is read from PHRASE alone: with it unchecked, the entry counts as a sentence. The
    // texts are passed on as typed.
    return {m_phrase->isChecked(), toStdString(m_trigger->text()), toStdString(m_reply->text())};
}

// Shows the editor's current entry and its number; a box whose text is
// already right is left alone, so that its cursor stays.
void EDITKNOW::showEntry()
{
    const auto& entry = m_editor.current();
    m_showing = true;
    const auto put = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) {
            box->setText(text);
        }
    };
    put(m_trigger, toQString(entry.trigger));
    put(m_reply, toQString(entry.reply));
    (entry.phrase ? m_phrase : m_sentence)->setChecked(true);
    showNumber(QString::number(m_editor.entryNumber()));
    m_showing = false;
}

// The number shows under its caption; a screen reader gets both in one,
// and is told a new number as the user steps or comes back to entry 1 (the
// focus stays on the button pressed, and a screen reader reads no label of
// two words by itself).
void EDITKNOW::showNumber(const QString& number)
{
    const bool changed = !m_number->text().isEmpty() && m_number->text() != number;
    m_number->setText(number);
    m_number->setAccessibleName(
        toQString(presentation::filled(presentation::kEditorEntryName, "number", toStdString(number))).trimmed());
    if (changed) {
        m_announcer->announce(m_number->accessibleName());
    }
}

// Carries out what an operation of the editor asks: a beep, a message, the
// entry it now shows, or closing the window.
void EDITKNOW::apply(const knowledge::EditorResult& result)
{
    for (const auto& effect : presentation::editorEffects(result)) {
        if (effect.kind == presentation::Effect::Kind::Beep) {
            QApplication::beep();
            emit beeped();
        } else {
            m_context.dialogs.show({.text = effect.text, .title = effect.title});
        }
    }
    if (result.closed) {
        done(QDialog::Rejected);
        return;
    }
    showEntry();
}

void EDITKNOW::boxEdited()
{
    if (!m_showing) {
        m_editor.edit(entryOnScreen());
    }
}

// A click on either kind counts as a change, even on the kind already chosen.
void EDITKNOW::kindClicked()
{
    m_editor.edit(entryOnScreen());
    m_editor.markChanged();
}

void EDITKNOW::acceptEntry()
{
    try {
        // If accept() throws, apply() does not run: the boxes keep what was typed, and the user
        // can correct it after the message. Exceptions of other types are not caught here.
        apply(m_editor.accept());
    } catch (const std::invalid_argument& e) {
        m_context.dialogs.showMessage(e.what());
    }
}

void EDITKNOW::deleteAll()
{
    if (const auto result = presentation::editorDeleteAll(m_editor, m_context.dialogs)) {
        apply(*result);
    }
}

}  // namespace rixam::gui
