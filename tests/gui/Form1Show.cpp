// Shows the conversation window over a session of its own, to look at it or
// to drive it with a screen reader's tools; not a test.
//
//   form1_show [--dir DIR] [--name NAME] [--quiet] [--demo] [--say SENTENCE]... [--grab FILE]
//
// --dir     where the knowledge and person files go (default: a fresh temporary directory)
// --name    the person's name (default ANONYMOUS)
// --quiet   message boxes are not shown: they are printed on standard error and answered with OK or Yes
// --demo    the persona talks to its second persona
// --say     typed into the input box and sent with ENTER once the window is active
// --grab    after the sentences, saves a picture of the window to FILE and ends

#include "Form1.h"
#include "QtDialogs.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "session/Session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <memory>

namespace {

using namespace rixam;
using namespace rixam::gui;

class PrintingDialogs final : public Dialogs {
public:
    Answer show(const Message& message) override
    {
        std::cerr << "[" << message.title << "] " << message.text << '\n';
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    std::string askText(std::string_view title, std::string_view prompt) override
    {
        std::cerr << "[" << title << "] " << prompt << " ?\n";
        return {};
    }
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override
    {
        std::cerr << "[" << request.title << "] ?\n";
        return std::nullopt;
    }
};

class QuittingShell final : public Shell {
public:
    void showMainMenu() override { leave("main menu"); }
    void showStartWindow() override { leave("start window"); }
    void showConversation(presentation::StartNext /*next*/) override {}
    void showHelpWindow() override {}
    void showAboutBox() override {}
    bool openHelpDocument() override { return false; }
    void quit() override { leave("quit"); }

private:
    static void leave(const char* where)
    {
        std::cerr << "-> " << where << '\n';
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"dir", "Working directory.", "DIR"},
                       {"name", "The person's name.", "NAME", "ANONYMOUS"},
                       {"quiet", "Print message boxes instead of showing them."},
                       {"demo", "Let the persona talk to its second persona."},
                       {"say", "A sentence to send.", "SENTENCE"},
                       {"grab", "Save a picture of the window and end.", "FILE"}});
    parser.addHelpOption();
    parser.process(application);

    QTemporaryDir temporary;
    const QString directory = parser.isSet("dir") ? parser.value("dir") : temporary.path();
    PrintingDialogs printing;
    QtDialogs boxes(programTitle(), directory);
    Dialogs& dialogs = parser.isSet("quiet") ? static_cast<Dialogs&>(printing) : boxes;

    SessionParts parts{std::filesystem::path(toStdString(directory)), {}, std::make_unique<SeededRandom>(1),
                       std::make_unique<SystemClock>()};
    Session session(std::move(parts), dialogs);
    session.conversation().profile.name = toStdString(parser.value("name"));
    session.conversation().profile.sex = "M";

    QuittingShell shell;
    speech::Voice speech;
    SeededRandom windowRandom(2);
    GuiContext context{session, dialogs, shell, speech, windowRandom};
    Form1 window(context);
    if (!parser.isSet("demo")) {
        window.open(presentation::OpeningStep::GreetNewPerson);
    }
    window.show();
    if (parser.isSet("demo")) {
        window.open(presentation::OpeningStep::StartDemo);
    }
    // Without a window manager nothing activates a new window.
    window.activateWindow();

    const QStringList sentences = parser.values("say");
    const QString grab = parser.value("grab");
    QTimer::singleShot(300, &window, [&] {
        auto* input = window.findChild<QLineEdit*>("Text1");
        for (const QString& sentence : sentences) {
            input->setText(sentence);
            QTest::keyClick(input, Qt::Key_Return);
        }
        if (!grab.isEmpty()) {
            QTimer::singleShot(300, &window, [&] {
                window.grab().save(grab);
                QCoreApplication::quit();
            });
        }
    });
    return application.exec();
}
