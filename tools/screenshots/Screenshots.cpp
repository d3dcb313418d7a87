// Takes the README's pictures from the program itself: the main menu
// during its intro, the conversation window in the middle of a
// conversation, the teach dialog and the demo. Runs without a display.
//
//     rixam-screenshots OUTPUT_DIRECTORY ANIMATION_DIRECTORY

#include "FRMLRN.h"
#include "Form1.h"
#include "HistoryWindow.h"
#include "Form2.h"
#include "GuiContext.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "session/Session.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace rixam;
using namespace rixam::gui;

// Every box is answered at once: an OK, a Yes, or the name ANNE.
class QuietDialogs final : public Dialogs {
public:
    // A box whose only button is Ok gets Ok; every other set of buttons gets No, so nothing waits
    // for a person who isn't there.
    Answer show(const Message& message) override
    {
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    std::string askText(std::string_view /*title*/, std::string_view /*prompt*/) override { return "ANNE"; }
    // An empty optional stands for no file chosen.
    std::optional<std::filesystem::path> askFile(const FileRequest& /*request*/) override { return {}; }
};

class NowhereShell final : public Shell {
public:
    void showMainMenu() override {}
    void showStartWindow() override {}
    void showConversation(presentation::StartNext /*next*/) override {}
    void showHelpWindow() override {}
    void showAboutBox() override {}
    bool openHelpDocument() override { return false; }
    void quit() override {}
};

// A nested event loop, not a sleep: timers and repaints keep running while the time passes, so
// animations move on before the picture is taken.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Draws the widget through grab(), which needs no visible screen. The image format follows from
// the suffix of the name. The path goes to stdout on success, to stderr on failure.
bool save(QWidget& window, const QDir& output, const char* name)
{
    const QString file = output.filePath(QString::fromLatin1(name));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "rixam-screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// Types and clicks as a user would, so the line takes the window's own input path. Both widgets
// are found by object name; renaming either makes findChild return null, which is dereferenced
// here.
void say(Form1& window, const char* line)
{
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(line));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the argument count is checked: QApplication takes its own options out of
    // argc and argv. With "-platform offscreen" and two directories, argc drops from 5 to 3.
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rixam-screenshots OUTPUT_DIRECTORY ANIMATION_DIRECTORY\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString animations = QString::fromLocal8Bit(argv[2]);
    // Declared before the session so that it is destroyed after it; its destructor deletes the
    // directory and what was stored there.
    QTemporaryDir data;

    QuietDialogs dialogs;
    SessionParts parts;
    parts.directory = data.path().toStdString();
    // A fixed seed repeats the same sequence of random numbers in each run.
    parts.random = std::make_unique<SeededRandom>(7);
    parts.clock = std::make_unique<SystemClock>();
    Session session(std::move(parts), dialogs);
    NowhereShell shell;
    speech::Voice silent;
    SeededRandom windowsChance(11);
    GuiContext context{session, dialogs, shell, silent, windowsChance};

    bool saved = true;
    {
        Form2 menu(context, animations);
        menu.show();
        menu.startUp();
        wait(3500);  // the intro has brought in its title and its subtitle
        // save() stands on the left of && so that it still runs after an earlier failure; one
        // failed picture keeps saved false to the end.
        saved = save(menu, output, "main-menu.png") && saved;
    }
    {
        // The person is started before the window opens with the greeting for a new person.
        session.startNewPerson("anne", "F");
        Form1 conversation(context);
        conversation.open(presentation::OpeningStep::GreetNewPerson);
        conversation.show();
        conversation.activateWindow();
        wait(100);
        say(conversation, "Hello Rix!");
        say(conversation, "You are really smart. What is your favorite color?");
        wait(2400);  // let the face blink open again
        saved = save(conversation, output, "conversation.png") && saved;

        // The history window over it, a match found.
        conversation.findChild<QAction*>(QStringLiteral("HistoryAction"))->trigger();
        // Without a history window this picture is skipped and saved stays as it was.
        if (HistoryWindow* history = historyWindowOf(&conversation)) {
            history->findChild<QLineEdit*>(QStringLiteral("HistoryFind"))->setText(QStringLiteral("color"));
            history->findNext();
            wait(100);
            saved = save(*history, output, "history.png") && saved;
            history->close();
        }

        FRMLRN teach(context, QStringLiteral("WHAT IS YOUR FAVORITE COLOR?"), &conversation);
        teach.show();
        wait(100);
        saved = save(teach, output, "teach.png") && saved;
    }
    {
        Form1 demo(context);
        demo.show();
        demo.open(presentation::OpeningStep::StartDemo);
        wait(8300);  // two exchanges
        saved = save(demo, output, "demo.png") && saved;
    }
    // 0 means no save failed, 1 that at least one did; 2 is kept for wrong usage.
    return saved ? 0 : 1;
}
