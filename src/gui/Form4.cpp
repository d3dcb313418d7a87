#include "Form4.h"

#include "FacePortrait.h"
#include "Controls.h"
#include "QtDialogs.h"
#include "StartWindow.h"
#include "Twips.h"
#include "WindowTexts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace rixam::gui {

Form4::Form4(GuiContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_window(context.session)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(toQString(presentation::kStartTitle));
    setFixedSize(Twips::size(6960, 4200));
    // The window itself can hold the focus, so a key can reach it.
    setFocusPolicy(Qt::ClickFocus);

    auto* male = makeButton(this, "Command2", toQString(presentation::kNewMalePerson), Twips::rect(3240, 240, 3480, 540));
    auto* female = makeButton(this, "Command3", toQString(presentation::kNewFemalePerson), Twips::rect(3240, 900, 3480, 540));
    auto* load = makeButton(this, "Command1", toQString(presentation::kLoadSavedPerson), Twips::rect(3240, 1560, 3480, 540));
    auto* demo = makeButton(this, "Command4", toQString(presentation::kDemoButton),
                        Twips::rect(120, 2700, 3000, 540));
    // The 3-D button of the original: raised, and bold to set it apart.
    QFont bold = demo->font();
    bold.setBold(true);
    demo->setFont(bold);
    auto* back = makeButton(this, "Command5", QStringLiteral("Return to main menu"), Twips::rect(3240, 3420, 3480, 540));

    auto* picture = new FacePortrait(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(toQString(presentation::kFaceName));
    picture->setAccessibleDescription(toQString(presentation::kStartFaceDescription));
    picture->setToolTip(toQString(presentation::kStartFaceTip));
    picture->setGeometry(Twips::rect(240, 240, 2760, 2280));

    using presentation::DemoStart;
    connect(male, &QPushButton::clicked, this, [this] { carryOut(m_window.newPerson("M")); });
    connect(female, &QPushButton::clicked, this, [this] { carryOut(m_window.newPerson("F")); });
    connect(load, &QPushButton::clicked, this, [this] { carryOut(m_window.loadPerson()); });
    connect(demo, &QPushButton::clicked, this, [this] { carryOut(m_window.watchDemo(DemoStart::Button)); });
    connect(picture, &FacePortrait::clicked, this, [this] { carryOut(m_window.watchDemo(DemoStart::Picture)); });
    connect(back, &QPushButton::clicked, this, [this] { carryOut(m_window.returnToMenu()); });
}

void Form4::carryOut(const presentation::StartReaction& reaction)
{
    for (const auto& effect : reaction.effects) {
        m_context.dialogs.show(presentation::messageBox(effect));
    }
    switch (reaction.window) {
    case presentation::StartReaction::Window::Stays:
        break;
    case presentation::StartReaction::Window::Hidden:
        hide();
        break;
    case presentation::StartReaction::Window::Unloaded:
        close();
        break;
    }
    goTo(reaction.next);
}

void Form4::goTo(presentation::StartNext next)
{
    using presentation::StartNext;
    switch (next) {
    case StartNext::Stay:
        break;
    case StartNext::NewPerson:
    case StartNext::LoadedPerson:
    case StartNext::Demo:
        m_context.shell.showConversation(next);
        break;
    case StartNext::MainMenu:
        m_context.shell.showMainMenu();
        break;
    case StartNext::EndProgram:
        m_context.shell.quit();
        break;
    }
}

// Closing the window by its frame is a way back to the menu; closing it
// for good is the program's own move.
void Form4::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        goTo(m_window.returnToMenu().next);
    }
    QWidget::closeEvent(event);
}

// A key on the window itself, not on one of its buttons, starts the counts
// over; the not-nice count, the sex and the name stay.
void Form4::keyPressEvent(QKeyEvent* event)
{
    if (qobject_cast<QPushButton*>(focusWidget()) == nullptr) {
        m_window.keyDown();
    }
    QWidget::keyPressEvent(event);
}

}  // namespace rixam::gui
