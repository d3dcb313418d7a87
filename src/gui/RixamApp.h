#pragma once

#include "GuiContext.h"
#include "KnowledgeWarmUp.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace rixam::gui {

class Form1;
class Form2;
class Form4;
class Form5;
class SingleInstance;

// The desktop program: its windows and the moves between them, over one
// session for the whole run.
class RixamApp final : public Shell {
public:
    RixamApp(Session& session, Dialogs& dialogs, speech::Voice& speech, RandomSource& random);
    ~RixamApp() override;
    RixamApp(const RixamApp&) = delete;
    RixamApp& operator=(const RixamApp&) = delete;

    // Shows the main menu and plays the intro. False, after its message,
    // when another copy of the program already runs.
    bool start(SingleInstance& instance);

    void showMainMenu() override;
    void showStartWindow() override;
    void showConversation(presentation::StartNext next) override;
    void showHelpWindow() override;
    void showAboutBox() override;
    bool openHelpDocument() override;
    void quit() override;

    // The windows that exist now; those not open are null.
    Form2* mainMenu() const;
    Form4* startWindow() const;
    Form1* conversationWindow() const;
    Form5* helpWindow() const;
    bool quitRequested() const { return m_quitRequested; }

    // The conversation's history that the windows record into and show.
    void setHistory(presentation::ConversationHistory* history) { m_context.history = history; }
    // How the help document is opened; the desktop's viewer unless replaced.
    void setDocumentOpener(std::function<bool(const QString& file)> opener) { m_openDocument = std::move(opener); }
    // The directory of the animations; found beside the program unless replaced.
    void setAnimationDirectory(QString directory) { m_animations = std::move(directory); }

private:
    KnowledgeWarmUp m_warmUp;
    GuiContext m_context;
    QString m_animations;
    std::function<bool(const QString&)> m_openDocument;
    std::unique_ptr<Form2> m_menu;
    QPointer<Form4> m_start;
    QPointer<Form1> m_conversation;
    QPointer<Form5> m_help;
    bool m_quitRequested = false;
};

// The single-instance refusal.
inline constexpr std::string_view kAlreadyRunning =
    "One of me is enough.  Please open my first instance.  You do know that I'm already running, don't you?";

}  // namespace rixam::gui
