/*
 * Builds the main menu window and carries out what m_menu decides. Buttons, menu entries, window
 * activation and the animation's signals call m_menu, and the reaction it returns goes to
 * carryOut(), which runs the animation commands first and the message and quit effects after them.
 * An animation error goes back to m_menu, which answers with another reaction. Opening other
 * windows and ending the program are left to the shell in m_context.
 */
#include "Form2.h"

#include "FacePortrait.h"
#include "QtDialogs.h"
#include "Controls.h"
#include "Twips.h"

#include "WindowTexts.h"

#include "animation/AnimationFiles.h"
#include "animation/AnimationPlayer.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace rixam::gui {

namespace texts = presentation;

// m_menu is handed m_voice, so m_voice has to stay declared before it in the class: members are
// built in declaration order, not in the order of this list.
Form2::Form2(GuiContext& context, QString animations, QWidget* parent)
    : QMainWindow(parent),
      m_context(context),
      m_voice(context.speech),
      m_menu(context.session.conversation(), context.dialogs, context.random, m_voice, context.shell),
      m_animations(std::move(animations))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(toQString(texts::kMenuTitle));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area's fixed size, together with the layout's SetFixedSize constraint at the end,
    // gives the whole window one size that includes the menu bar.
    client->setFixedSize(Twips::size(9000, 5280));
    setCentralWidget(client);

    m_animation = new AnimationPlayer(client);
    m_animation->setObjectName(QStringLiteral("Animation1"));
    m_animation->setAccessibleName(toQString(texts::kAnimationName));
    m_animation->setGeometry(Twips::rect(240, 240, 4800, 3000));
    connect(m_animation, &AnimationPlayer::finished, this, [this] { carryOut(m_menu.animationFinished()); });
    // Animation errors reach m_menu in two ways: through this signal, and as the return value of
    // animate(). Both end in animationFailed(), so the user gets the same treatment either way.
    connect(m_animation, &AnimationPlayer::failed, this,
            [this](int error) { carryOut(m_menu.animationFailed(error)); });

    auto* frame = new QGroupBox(toQString(texts::kMenuFrame), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(240, 3360, 4800, 1680));
    auto* numeral = makeLabel(frame, "Label4", toQString(texts::kEdition), Twips::rect(240, 300, 1200, 1200));
    QFont big = numeral->font();
    // Scales the label's own font, so 10 points become 32. This needs a font sized in points,
    // because pointSizeF() gives -1 for one sized in pixels.
    big.setPointSizeF(big.pointSizeF() * 3.2);
    big.setBold(true);
    big.setFamily(QStringLiteral("serif"));
    numeral->setFont(big);
    numeral->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128);"));
    auto* panel = new QFrame(frame);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // Positions are relative to the parent. The panel's corner lies at 240 + 1560 = 1800 and 3360
    // + 360 = 3720 in the client area, and moving the frame moves the panel and its labels along.
    panel->setGeometry(Twips::rect(1560, 360, 3000, 1080));
    auto* edition =
        makeLabel(panel, "Label2", toQString(texts::kMenuEdition), Twips::rect(180, 120, 2700, 420));
    auto* language =
        makeLabel(panel, "Label3", toQString(texts::kMenuLanguage), Twips::rect(180, 540, 2700, 420));
    QFont strong = edition->font();
    strong.setBold(true);
    strong.setPointSizeF(strong.pointSizeF() * 1.2);
    edition->setFont(strong);
    language->setFont(strong);

    auto* picture = new FacePortrait(client);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(toQString(texts::kFaceName));
    picture->setToolTip(toQString(texts::kGreetTip));
    picture->setGeometry(Twips::rect(5880, 240, 2280, 1880));

    auto* start = makeButton(client, "COMMAND1", toQString(texts::kStartRix), Twips::rect(5400, 2400, 3360, 600));
    auto* help =
        makeButton(client, "Command2", toQString(texts::kMenuHelpButton), Twips::rect(5400, 3060, 3360, 600));
    auto* about = makeButton(client, "Command5", toQString(texts::kAboutButton), Twips::rect(5400, 3720, 3360, 600));
    auto* leave = makeButton(client, "Command3", toQString(texts::kExitRix), Twips::rect(5400, 4380, 3360, 600));
    start->setDefault(true);

    connect(start, &QPushButton::clicked, this, &Form2::openStartWindow);
    connect(help, &QPushButton::clicked, this, &Form2::openHelpWindow);
    connect(about, &QPushButton::clicked, this, &Form2::openAboutBox);
    connect(leave, &QPushButton::clicked, this, &Form2::askToLeave);
    // Unlike the buttons, a click on the face passes nothing to carryOut().
    connect(picture, &FacePortrait::clicked, this, [this] { m_menu.greet(); });

    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The entries for starting, quick help, about and exit share their slots with the buttons, so both
// routes run the same steps. Detailed help and the speech note can be reached only from here.
void Form2::buildMenus()
{
    auto* file = menuBar()->addMenu(toQString(texts::kFileMenu));
    file->setObjectName(QStringLiteral("MnuFile"));
    auto* startRix = file->addAction(toQString(texts::kFileStart), this, &Form2::openStartWindow);
    startRix->setObjectName(QStringLiteral("MnuFilStart"));
    file->addSeparator()->setObjectName(QStringLiteral("thing"));
    auto* exit = file->addAction(toQString(texts::kFileExit), this, &Form2::askToLeave);
    exit->setObjectName(QStringLiteral("MnuExit"));

    auto* help = menuBar()->addMenu(toQString(texts::kHelpMenu));
    help->setObjectName(QStringLiteral("MnuHelp"));
    help->addAction(toQString(texts::kQuickHelpEntry), this, &Form2::openHelpWindow)
        ->setObjectName(QStringLiteral("MnuQhlp"));
    help->addAction(toQString(texts::kDetailedHelpEntry), this, &Form2::openHelpDocument)
        ->setObjectName(QStringLiteral("HelpDhelp"));
    help->addAction(toQString(texts::kAboutEntry), this, &Form2::openAboutBox)
        ->setObjectName(QStringLiteral("MnuAbout"));
    help->addSeparator()->setObjectName(QStringLiteral("div"));
    help->addAction(toQString(texts::kSpeechNoteEntry), this, &Form2::showSpeechNote)
        ->setObjectName(QStringLiteral("Monolo"));
}

void Form2::startUp()
{
    carryOut(m_menu.startUp());
}

bool Form2::event(QEvent* event)
{
    // Every event passes through the tracker, but only a change to active reaches m_menu. The
    // event goes on to the base class in either case, so Qt's own handling is kept.
    if (m_activation.onEvent(event) == WindowActivation::Change::Activated) {
        carryOut(m_menu.activate());
    }
    return QMainWindow::event(event);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The close is refused whatever the answer will be, so a No leaves the window as it was.
    // Ending the program goes through the QuitProgram effect instead.
    event->ignore();
    askToLeave();
}

void Form2::openStartWindow()
{
    // The menu's reaction is carried out while this window is still up; only then does it hide and
    // the next window appear. openHelpWindow() keeps the same order.
    carryOut(m_menu.hideForWindow());
    hide();
    m_context.shell.showStartWindow();
}

void Form2::openHelpWindow()
{
    carryOut(m_menu.hideForWindow());
    hide();
    m_context.shell.showHelpWindow();
}

void Form2::openAboutBox()
{
    // The two reactions bracket the box, so this relies on showAboutBox() returning only when the
    // box has been closed.
    carryOut(m_menu.aboutBoxOpening());
    m_context.shell.showAboutBox();
    carryOut(m_menu.aboutBoxClosed());
}

void Form2::askToLeave()
{
    carryOut(m_menu.leave());
}

void Form2::openHelpDocument()
{
    carryOut(m_menu.detailedHelp());
}

void Form2::showSpeechNote()
{
    carryOut(m_menu.speechNote());
}

void Form2::carryOut(const presentation::MenuReaction& reaction)
{
    for (const auto command : reaction.animation) {
        if (const int error = animate(command); error != 0) {
            // A failed command drops the remaining commands and all effects of this reaction; the
            // reaction to the failure takes their place. With OpenIntro followed by Play, a
            // failing open means Play is not run. Since only the open commands return an error,
            // the recursion ends once a failure's reaction holds no open that fails again.
            carryOut(m_menu.animationFailed(error));
            return;
        }
    }
    carryOut(reaction.effects);
}

int Form2::animate(presentation::AnimationCommand command)
{
    using enum presentation::AnimationCommand;
    switch (command) {
    case OpenIntro:
    case OpenMenuLoop: {
        // The two open commands differ in three things: the intro uses its own file, decodes when
        // shown and plays once, while the menu animation decodes at once and loops.
        const bool intro = command == OpenIntro;
        // The intro's header is checked now, so that a missing or broken
        // file is reported before the menu shows; its frames decode once
        // the menu is up.
        const QString file = QString::fromLatin1(intro ? kIntroAnimation : kMenuAnimation);
        // filePath() only joins directory and name without looking at the disk, so a missing file
        // shows up as the error from open().
        const int error = m_animation->open(QDir(m_animations).filePath(file),
                                            intro ? AnimationPlayer::Decode::WhenShown : AnimationPlayer::Decode::Now);
        m_animation->setLooping(!intro);
        return error;
    }
    case Play:
        m_animation->play();
        break;
    case Pause:
        m_animation->pause();
        break;
    case Hide:
        m_animation->hide();
        break;
    case Show:
        m_animation->show();
        break;
    case Stop:
        m_animation->stop();
        break;
    case Disable:
        m_animation->disable();
        break;
    }
    // Commands other than the two opens have no error to report.
    return 0;
}

void Form2::carryOut(const presentation::Effects& effects)
{
    using Kind = presentation::Effect::Kind;
    // Effects run in list order, and kinds not named here are passed over. Quitting ends the list:
    // for a message, a quit and another message, only the first message is shown.
    for (const auto& effect : effects) {
        if (effect.kind == Kind::Message) {
            m_context.dialogs.show(presentation::messageBox(effect));
        } else if (effect.kind == Kind::QuitProgram) {
            m_context.shell.quit();
            return;
        }
    }
}

}  // namespace rixam::gui
