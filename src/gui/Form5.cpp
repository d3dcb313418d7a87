/*
 * Shows short help texts in a read-only box and leads back to the main menu. m_window holds the
 * current lines; print() and activation change its state, and render() then copies the lines into
 * the box. Leaving has two routes, the return button and the window frame, which both arrive in
 * carryOut() as a LeaveWindow effect. m_closing tells them apart so that the window is closed only
 * once.
 */
#include "Form5.h"

#include "QtDialogs.h"
#include "Controls.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rixam::gui {

namespace {

// The parent owns the frame, so callers can ignore the returned pointer.
QFrame* line(QWidget* parent, const char* name, QRect geometry)
{
    auto* made = new QFrame(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFrameShape(QFrame::HLine);
    made->setFrameShadow(QFrame::Sunken);
    made->setGeometry(geometry);
    return made;
}

}  // namespace

Form5::Form5(GuiContext& context, QWidget* parent) : QWidget(parent), m_context(context), m_window(context.shell)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("ALL ABOUT ") + programTitle());
    setFixedSize(Twips::size(9480, 6780));

    auto* whatIs = makeButton(this, "Command1", QStringLiteral("What is Rix?"), Twips::rect(120, 120, 1860, 450));
    auto* howTo = makeButton(this, "Command2", QStringLiteral("How do I use Rix?"), Twips::rect(2100, 120, 2160, 450));
    auto* features = makeButton(this, "Command5", QStringLiteral("Features + Support"), Twips::rect(4380, 120, 2160, 450));
    auto* detailed =
        makeButton(this, "Command4", QStringLiteral("Detailed Help (Readme.wri)"), Twips::rect(6660, 120, 2700, 450));

    line(this, "Line1", Twips::rect(120, 660, 9240, 30));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(Twips::rect(120, 780, 9240, 5220));

    // The text lies on the panel without being its child: a screen reader
    // takes a plain frame for a window of its own, and ignores the focus in
    // a window that is not the active one.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Picture1"));
    m_text->setAccessibleName(QStringLiteral("Help text"));
    // Leaves a border of 60 twips inside the panel on each side: 180 - 120 at the left, and 9240 -
    // 9120 = 120 shared by left and right. Keep both rectangles in step. The box is created after
    // the panel and therefore lies above it.
    m_text->setGeometry(Twips::rect(180, 840, 9120, 5100));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    // With neither wrapping nor a horizontal scroll bar, each help line has to fit the width of
    // the box in the fixed-width font.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // This must follow setReadOnly(), which sets interaction flags of its own. The keyboard flag
    // allows selecting text without a mouse.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    line(this, "Line2", Twips::rect(120, 6090, 6780, 30));
    line(this, "Line3", Twips::rect(120, 6210, 6780, 30));
    auto* back = makeButton(this, "Command3", QStringLiteral("Return to menu"), Twips::rect(7080, 6180, 2280, 450));

    using presentation::HelpText;
    connect(whatIs, &QPushButton::clicked, this, [this] { print(HelpText::WhatIsRix); });
    connect(howTo, &QPushButton::clicked, this, [this] { print(HelpText::HowToUse); });
    connect(features, &QPushButton::clicked, this, [this] { print(HelpText::Features); });
    connect(detailed, &QPushButton::clicked, this, [this] { carryOut(m_window.detailedHelp()); });
    connect(back, &QPushButton::clicked, this, [this] { carryOut(presentation::HelpWindow::returnToMenu()); });
}

QStringList Form5::shownLines() const
{
    // Undoes the join in render(). An empty box gives a list with one empty string, not an empty
    // list.
    return m_text->toPlainText().split(QLatin1Char('\n'));
}

bool Form5::event(QEvent* event)
{
    if (m_activation.onEvent(event) == WindowActivation::Change::Activated) {
        m_window.activate();
        // Draws again after activate(), so that the box matches the lines m_window holds from then
        // on.
        render();
    }
    return QWidget::event(event);
}

void Form5::closeEvent(QCloseEvent* event)
{
    // Spontaneous means that the window system asked for the close. A close() from carryOut()
    // skips this branch, since the way to the menu is already under way there.
    if (event->spontaneous()) {
        // Has to be set before carryOut(), which would otherwise call close() again in the middle
        // of this close.
        m_closing = true;
        carryOut(presentation::HelpWindow::returnToMenu());
    }
    QWidget::closeEvent(event);
}

void Form5::print(presentation::HelpText text)
{
    m_window.print(text);
    render();
}

void Form5::render()
{
    QStringList text;
    for (const auto line : m_window.lines()) {
        text.append(toQString(line));
    }
    // Replaces the whole text, so a selection the user made is lost.
    m_text->setPlainText(text.join(QLatin1Char('\n')));
}

void Form5::carryOut(const presentation::Effects& effects)
{
    using Kind = presentation::Effect::Kind;
    for (const auto& effect : effects) {
        if (effect.kind == Kind::Message) {
            m_context.dialogs.show(presentation::messageBox(effect));
        } else if (effect.kind == Kind::LeaveWindow) {
            // The window unloads as it closes (it is deleted on close).
            if (!m_closing) {
                close();
            }
            // Using members after close() works because Qt's delete-on-close puts the deletion off
            // until control returns to the event loop. The return then drops any effects still in
            // the list.
            m_context.shell.showMainMenu();
            return;
        }
    }
}

}  // namespace rixam::gui
