#include "RixamApp.h"

#include "DataFiles.h"
#include "Form1.h"
#include "Form2.h"
#include "Form4.h"
#include "Form5.h"
#include "Form9.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace rixam::gui {

namespace {

const char* const kHelpDocument = "rixam-help.html";

// Shows `window` in front, where the user expects it.
void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

RixamApp::RixamApp(Session& session, Dialogs& dialogs, speech::Voice& speech, RandomSource& random)
    : m_context{session, dialogs, *this, speech, random}
    , m_animations(dataDirectory(QStringLiteral("RIXINTRO.FLI")))
    , m_openDocument([](const QString& file) {
        return QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    })
{
}

RixamApp::~RixamApp()
{
    delete m_conversation.data();
    delete m_start.data();
    delete m_help.data();
}

Form2* RixamApp::mainMenu() const
{
    return m_menu.get();
}

Form4* RixamApp::startWindow() const
{
    return m_start.data();
}

Form1* RixamApp::conversationWindow() const
{
    return m_conversation.data();
}

Form5* RixamApp::helpWindow() const
{
    return m_help.data();
}

bool RixamApp::start(SingleInstance& instance)
{
    if (!instance.acquire()) {
        m_context.dialogs.showMessage(kAlreadyRunning);
        return false;
    }
    // Years of teaching are read in once the menu is up: reading them
    // while it comes up would slow it down, the loader's lock and the
    // page faults being shared.
    m_warmUp.startHeld(m_context.session.knowledge());
    m_context.knowledgeWarmUp = &m_warmUp;
    // The intro is loaded, and a failure reported, before the menu shows;
    // the menu's first activation then starts its own animation if the
    // intro could not play.
    m_menu = std::make_unique<Form2>(m_context, m_animations);
    m_menu->startUp();
    present(m_menu.get());
    // Posted after the menu's first paint, which showing it posted.
    QTimer::singleShot(0, m_menu.get(), [this] { m_warmUp.release(); });
    return true;
}

void RixamApp::showMainMenu()
{
    if (!m_menu) {
        m_menu = std::make_unique<Form2>(m_context, m_animations);
    }
    present(m_menu.get());
}

void RixamApp::showStartWindow()
{
    if (m_start.isNull()) {
        m_start = new Form4(m_context);
        m_start->setAttribute(Qt::WA_DeleteOnClose);
    }
    present(m_start.data());
}

void RixamApp::showConversation(presentation::StartNext next)
{
    if (m_conversation.isNull()) {
        m_conversation = new Form1(m_context);
        // A window closed for good starts the next conversation from its design.
        QObject::connect(m_conversation.data(), &Form1::unloaded, m_conversation.data(), &QObject::deleteLater);
    }
    using Step = presentation::OpeningStep;
    for (const auto step : presentation::ConversationWindow::opening(next)) {
        switch (step) {
        case Step::Show:
            // Its showing draws the person and puts the focus in the input box.
            present(m_conversation.data());
            break;
        case Step::Activate:
            // The window system makes the shown window active a moment later.
            break;
        case Step::GreetNewPerson:
        case Step::StartDemo:
            m_conversation->open(step);
            break;
        }
    }
}

void RixamApp::showHelpWindow()
{
    if (m_help.isNull()) {
        m_help = new Form5(m_context);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    present(m_help.data());
}

void RixamApp::showAboutBox()
{
    Form9 about(m_menu.get());
    about.exec();
}

bool RixamApp::openHelpDocument()
{
    return m_openDocument(dataFile(QString::fromLatin1(kHelpDocument)));
}

void RixamApp::quit()
{
    m_quitRequested = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace rixam::gui
