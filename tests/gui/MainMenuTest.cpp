// The main menu: its buttons and menus reach the menu model and the shell,
// the intro animation's failures and the single running copy.

#include "MainMenuTest.h"

#include "ConversationDisplay.h"
#include "FacePortrait.h"
#include "Form1.h"
#include "Form2.h"
#include "Form4.h"
#include "GuiTestSupport.h"
#include "WindowTexts.h"
#include "RixamApp.h"
#include "animation/AnimationPlayer.h"
#include "SingleInstance.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace rixam::gui {

namespace {

// Sends the event directly and synchronously, so the window's reaction has already run on return
// and doesn't depend on a window manager activating a window that was never shown.
void activate(QWidget& window)
{
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activation);
}

// A string_view needn't end in a null character, so the length is passed along; fromUtf8 would
// otherwise read up to the next zero byte.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A main menu whose animations come from `animations`.
struct Menu {
    // Without an argument the animations are looked for in the fixture's own temporary directory,
    // where no test here puts any.
    explicit Menu(QString animations = {})
        : window(f.context, animations.isEmpty() ? QString::fromStdString(f.dir.path().string()) : animations)
    {
    }

    // Must stay declared before `window`: members are initialised in declaration order, and the
    // window's constructor is given f.context and f.dir. Destruction runs the other way, so the
    // window goes first.
    test::GuiFixture f;
    Form2 window;
};

}  // namespace

void MainMenuTest::theMenusDoWhatTheButtonsDo()
{
    Menu menu;
    auto& window = menu.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("RIXAM III (Revised edition)"));
    // Collected in menu bar order and compared exactly, so a moved menu or the missing space after
    // "&File" fails the test.
    const QStringList titles = [&window] {
        QStringList found;
        for (auto* action : window.menuBar()->actions()) {
            found << action->text();
        }
        return found;
    }();
    QCOMPARE(titles, (QStringList{"&File ", "&Help"}));

    // Pairs an action's object name with the one call the shell must record when it is triggered.
    const std::pair<const char*, const char*> entries[] = {
        {"MnuFilStart", "start"}, {"MnuQhlp", "help"}, {"MnuAbout", "about"}, {"HelpDhelp", "help document"}};
    for (const auto& [name, call] : entries) {
        // Emptied in every round, so the comparison with a one-element list proves that this
        // action made its call once and caused no other.
        menu.f.shell.calls.clear();
        auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action != nullptr, name);
        action->trigger();
        QCOMPARE(menu.f.shell.calls, QStringList{QString::fromLatin1(call)});
    }
    // Only the captions are checked for all four. COMMAND1 alone is clicked afterwards; Command3
    // asks a question first and has its own test.
    const std::pair<const char*, const char*> buttons[] = {
        {"COMMAND1", "&START RIX"}, {"Command2", "&HELP!"}, {"Command5", "&About RIXAM"}, {"Command3", "E&XIT RIX"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button != nullptr, name);
        QCOMPARE(button->text(), QString::fromLatin1(caption));
    }
    menu.f.shell.calls.clear();
    window.findChild<QPushButton*>(QStringLiteral("COMMAND1"))->click();
    QCOMPARE(menu.f.shell.calls, QStringList{"start"});
}

void MainMenuTest::activationStartsTheProfileOver()
{
    Menu menu;
    // A reference into the session, so the comparison after the activation sees what the window
    // changed and not an earlier copy.
    auto& profile = menu.f.session.conversation().profile;
    profile = {"ANNE", "F", {}, "PETS"};
    profile.counts.swearCount = 3;
    profile.counts.putDownCount = 2;
    activate(menu.window);
    // The sex "F" becomes empty and the counts 3 and 2 return to their defaults, while the name
    // and "PETS" survive. Comparing whole profiles also catches a change to any field the
    // comparison covers.
    QCOMPARE(profile, (PersonProfile{"ANNE", "", {}, "PETS"}));
}

// The question itself is the menu model's; here only that the window asks it
// and carries out a Yes.
void MainMenuTest::theExitButtonAndClosingAsk()
{
    Menu menu;
    // One scripted answer for each time the question is asked: No for the close below, Yes for the
    // exit button.
    menu.f.dialogs.choices = {Answer::No, Answer::Yes};
    // close() returns false when the window refuses the close event, which is how the No shows
    // here.
    QVERIFY(!menu.window.close());
    QCOMPARE(menu.f.dialogs.shown.size(), 1u);
    QVERIFY(menu.f.shell.calls.isEmpty());

    menu.window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    // The list covers both attempts: the question is spoken each time, but "Good Bye" only once,
    // after the Yes.
    QCOMPARE(menu.f.said, (QStringList{"Are you leaving so soon?", "Are you leaving so soon?", "Good Bye"}));
    QCOMPARE(menu.f.shell.calls, QStringList{"quit"});
}

void MainMenuTest::thePictureGreets()
{
    Menu menu;
    auto* picture = menu.window.findChild<FacePortrait*>(QStringLiteral("Picture1"));
    QVERIFY(picture != nullptr);
    // The click is delivered to the picture itself, so the window doesn't have to be shown or
    // active.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(menu.f.said, QStringList{"Hello!  I am rixam.  How are you?"});
}

void MainMenuTest::theSpeechNoteAndTheDetailedHelp()
{
    Menu menu;
    menu.window.findChild<QAction*>(QStringLiteral("Monolo"))->trigger();
    QCOMPARE(menu.f.dialogs.shown.size(), 1u);
    QCOMPARE(qs(menu.f.dialogs.shown[0].title), QStringLiteral("MONOLOG (PLEASE READ)"));
    QVERIFY(qs(menu.f.dialogs.shown[0].text).startsWith("Monolog is program"));

    // Makes the shell report that the help document didn't open; the menu must then tell the user
    // so.
    menu.f.shell.documentOpens = false;
    menu.window.findChild<QAction*>(QStringLiteral("HelpDhelp"))->trigger();
    // The last message is the one compared, since it belongs to the action just triggered.
    QCOMPARE(menu.f.dialogs.messages.back(), std::string(presentation::kNoHelpViewer));
}

// The messages and the disabling are the menu model's; here that the window
// reports a failed open to it, and opens the menu's animation on activation.
void MainMenuTest::aMissingIntroIsReportedAndTheMenusAnimationPlaysOnActivation()
{
    // Holds the menu's animation but not the intro, so startUp fails on the first file while the
    // later activation finds the second.
    rixam::test::TempDir animations;
    std::filesystem::copy_file(std::filesystem::path(RIXAM_ANIMATION_DIR) / "RIXMENU.FLI", animations / "RIXMENU.FLI");
    Menu menu(QString::fromStdString(animations.path().string()));
    menu.window.startUp();
    QCOMPARE(menu.f.dialogs.messages.size(), 2u);
    QVERIFY(qs(menu.f.dialogs.messages[0]).contains(QStringLiteral("error 321.")));
    auto* player = menu.window.findChild<AnimationPlayer*>(QStringLiteral("Animation1"));
    QVERIFY(player != nullptr);
    // The failed open leaves the player disabled. This is checked before the activation, because
    // the wait below would otherwise prove nothing.
    QVERIFY(player->isDisabled());
    activate(menu.window);
    // Opening ends some time after the activation returns, so this runs the event loop until the
    // player is enabled. The two checks after it then need no wait of their own.
    QTRY_VERIFY(!player->isDisabled());
    QVERIFY(player->isPlaying());
    QVERIFY(player->isLooping());
}

void MainMenuTest::theIntroDecodesOnceTheMenuIsUpAndTheMenusAnimationFollows()
{
    Menu menu(QStringLiteral(RIXAM_ANIMATION_DIR));
    auto* player = menu.window.findChild<AnimationPlayer*>(QStringLiteral("Animation1"));
    menu.window.startUp();
    QVERIFY(menu.f.dialogs.messages.empty());
    // Nothing decodes before the menu shows: with every task done, it is still opening.
    QThreadPool::globalInstance()->waitForDone();
    // Delivers whatever a finished task may have posted. Without this, "still opening" could just
    // mean that a result was waiting in the event queue.
    QCoreApplication::processEvents();
    QVERIFY(player->isOpening());
    QVERIFY(!player->isPlaying());

    // Showing the window is what lets the decoding go on; startUp alone left the player opening.
    menu.window.show();
    QTRY_VERIFY(player->isPlaying());
    QVERIFY(!player->isLooping());
    // The frame counts tell the two animations apart: 72 for the intro, which plays once, and 40
    // for the menu's, which loops.
    QCOMPARE(player->frameCount(), 72);

    // The intro's end, without waiting for its frames.
    emit player->finished();
    // A change from 72 to 40 shows that the second file has replaced the first, and not that the
    // intro merely started again.
    QTRY_COMPARE(player->frameCount(), 40);
    QVERIFY(player->isPlaying());
    QVERIFY(player->isLooping());
}

void MainMenuTest::onlyOneCopyRunsAtATime()
{
    rixam::test::TempDir runtime;
    const QString lock = QString::fromStdString((runtime / "rixam.lock").string());
    // Held in an optional so that the test can end this copy's life with reset() while the lock
    // path and the helper below stay in use.
    std::optional<SingleInstance> first(std::in_place, lock);
    QVERIFY(first->acquire());

    // Another process, as a second copy of the program would be.
    const auto secondCopyRuns = [&lock] {
        // The child reports through its exit status: 0 if it got the lock, 1 if not. It leaves by
        // _exit, so it neither runs the parent's exit handlers nor flushes output buffers
        // inherited from the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            SingleInstance second(lock);
            ::_exit(second.acquire() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The exit status means something only after a normal exit, so a child ended by a signal
        // doesn't count as running.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    QVERIFY(!secondCopyRuns());
    first.reset();  // the first copy ends
    QVERIFY(secondCopyRuns());
}

void MainMenuTest::aSecondCopyRefusesToStart()
{
    rixam::test::TempDir runtime;
    const QString lock = QString::fromStdString((runtime / "rixam.lock").string());
    // A second object on the same path is refused even within one process, so this test needs no
    // fork.
    SingleInstance running(lock);
    QVERIFY(running.acquire());

    test::GuiFixture f;
    RixamApp app(f.session, f.dialogs, f.speech, f.random);
    SingleInstance second(lock);
    QVERIFY(!app.start(second));
    QCOMPARE(f.dialogs.messages, std::vector<std::string>{std::string(kAlreadyRunning)});
    // The refusal leaves no menu behind: the user gets the message and nothing else.
    QVERIFY(app.mainMenu() == nullptr);
}

void MainMenuTest::aConversationGoesFromTheMenuAndBack()
{
    rixam::test::TempDir runtime;
    SingleInstance instance(QString::fromStdString((runtime / "rixam.lock").string()));
    test::GuiFixture f;
    RixamApp app(f.session, f.dialogs, f.speech, f.random);
    // Set before start(), which opens the intro. The fixture's directory holds none, hence the
    // messages cleared below.
    app.setAnimationDirectory(QString::fromStdString(f.dir.path().string()));
    QVERIFY(app.start(instance));
    QVERIFY(app.mainMenu()->isVisible());
    f.dialogs.messages.clear();  // the missing intro's messages

    app.mainMenu()->findChild<QPushButton*>(QStringLiteral("COMMAND1"))->click();
    QVERIFY(!app.mainMenu()->isVisible());
    QVERIFY(app.startWindow() != nullptr && app.startWindow()->isVisible());

    // Queued before the click, because the name is asked for while the click is being handled.
    f.dialogs.answers.push_back("anne");
    app.startWindow()->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    // A window that deletes itself on closing is only scheduled for deletion. This carries out the
    // pending deletions at once, so that the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(app.startWindow() == nullptr);  // closed for good once the person exists
    QVERIFY(app.conversationWindow() != nullptr && app.conversationWindow()->isVisible());
    QCOMPARE(QString::fromStdString(f.session.conversation().profile.name), QStringLiteral("ANNE"));

    // No: the summary, and the window is only hidden.
    f.dialogs.choices.push_back(Answer::No);
    app.conversationWindow()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Pending deletions are run here too, so finding the window afterwards proves it was hidden
    // and not just waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(app.conversationWindow() != nullptr && !app.conversationWindow()->isVisible());
    QVERIFY(app.mainMenu()->isVisible());

    // Yes: saved, and the window is closed for good.
    app.showConversation(presentation::StartNext::LoadedPerson);
    f.dialogs.choices.push_back(Answer::Yes);
    app.conversationWindow()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(app.conversationWindow() == nullptr);
    // The file is named after the person, so the typed "anne" ends up as ANNE.PSN in the fixture's
    // directory.
    QVERIFY(std::filesystem::exists(f.dir / "ANNE.PSN"));
    QVERIFY(app.mainMenu()->isVisible());
}

// The window carries out the model's opening for each start: the same
// lines, in the same order, and the demo running.
void MainMenuTest::theConversationWindowOpensInTheStepsOfItsModel()
{
    using presentation::StartNext;
    for (const auto next : {StartNext::NewPerson, StartNext::LoadedPerson, StartNext::Demo}) {
        test::GuiFixture f;
        f.session.conversation().profile.name = "ANNE";
        // A second session on the same directory, with its own scripted random source and fixed
        // clock. The model runs on it without a window and yields the expected lines, so no texts
        // are written out here.
        Session twinSession{{f.dir.path(), {}, std::make_unique<rixam::test::ScriptedRandom>(),
                             std::make_unique<rixam::test::FixedClock>()},
                            f.dialogs};
        twinSession.conversation().profile.name = "ANNE";
        presentation::Pokes pokes;
        presentation::ConversationWindow twin(twinSession, pokes);
        // The steps have to be run in the order given, since the display is compared line by line.
        for (const auto step : presentation::ConversationWindow::opening(next)) {
            (void)twin.open(step);
        }
        QStringList expected;
        for (const auto& line : twin.state().display) {
            expected << QString::fromStdString(line);
        }

        RixamApp app(f.session, f.dialogs, f.speech, f.random);
        app.showConversation(next);
        Form1* window = app.conversationWindow();
        QVERIFY(window != nullptr && window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->findChild<ConversationDisplay*>(QStringLiteral("Picture1"))->lines(), expected);
        // True for the demo and false for the other two starts, so a demo running after an
        // ordinary start fails as well.
        QCOMPARE(window->demoRunning(), next == StartNext::Demo);
    }
}

}  // namespace rixam::gui
