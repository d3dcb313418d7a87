// The conversation window over a real session, with scripted dialogs and chance.

#include "ConversationDisplay.h"
#include "FRMLRN.h"
#include "FaceDrawing.h"
#include "FacePicture.h"
#include "Form1.h"
#include "ScreenReader.h"
#include "GuiTestSupport.h"
#include "KnowledgeWarmUp.h"
#include "QtDialogs.h"
#include "Twips.h"

#include "session/Session.h"
#include "util/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <future>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

namespace rixam::gui {
namespace {

using test::child;

// Drives the real conversation window by keys, clicks, timer ticks and accessibility calls, and
// compares what it shows, says and stores with fixed texts or with a second session. Each test
// builds its own Setup, and most then call open(), because showing and activating the window is
// what makes it switch learning on and greet. That first activation also leaves a message in the
// recorded dialogs, so tests that count messages clear the list or allow for it. Answers to
// questions and random numbers are queued before the action that uses them, and a twin session is
// copied before the turn it predicts.
const QString kLearningOn =
    "LEARNING AND TEACHING IS NOW ENABLED.  YOU CAN CLICK TEACH RIX TO TEACH RIX NEW THINGS.";
const QString kLearningOff =
    "YOU JUST TURNED OFF TEACHING AND LEARNING, RIX WILL NOT USE WHAT YOU TAUGHT HIM AND YOU CAN NOT TEACH HIM NEW "
    "THINGS UNLESS YOU RE ENABLE THIS FUNCTION.";
// The lines an activation adds. When the window is activated again they stand alone, and at the
// first activation they follow whatever the opening step printed.
const QStringList kGreeting = {"I AM NOT A COMPUTER.  I AM A HUMAN.", "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"};
// The reply to the line "x". Its empty first line counts in the display's text but is left out of
// what the screen reader says.
const QStringList kShy = {"", "TALK TO ME DON'T BE SHY."};
const QString kSaveQuestion = "Would you like me to save you in my memory?";

// Turns the session's standard strings into Qt ones, so that a predicted turn and the window's
// lines can be compared as whole lists.
QStringList qt(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const auto& line : lines) {
        list << toQString(line);
    }
    return list;
}

// A conversation window for ANNE over the fixture's session.
struct Setup : test::GuiFixture {
    Setup()
    {
        // The name decides both the caption of Label2 and the saved file's name, ANNE.PSN.
        session.conversation().profile.name = "ANNE";
        session.conversation().profile.sex = "F";
        newWindow();
    }

    // A window in its design state, as the next conversation gets it.
    void newWindow()
    {
        // The new window gets the same context as the last one, so what lives there, such as the
        // count of pokes, carries over. The old window is destroyed once the new one is built, and
        // the unloaded count is not reset.
        form = std::make_unique<Form1>(context);
        QObject::connect(form.get(), &Form1::unloaded, [this] { ++unloaded; });
    }
    // Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
    // Activation has run by the time it returns true.
    bool open()
    {
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
    // The window becomes the active one again, as a window manager makes it
    // when the window over it closes (the headless platform does not).
    bool activateAgain()
    {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    // A close by the window's frame, as the window manager sends it.
    void closeByFrame()
    {
        QCloseEvent close;
        // Qt marks events from the window system as spontaneous, and the window tells a close by
        // its frame from a close by the program that way. The event goes straight to notify
        // because sendEvent would clear the mark again.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(form.get(), &close);
    }
    // The same session in the same directory, to tell what a turn should show.
    std::unique_ptr<Session> twin()
    {
        // The twin has its own scripted chance, clock and dialogs, so running a turn on it uses up
        // nothing queued for the window's session.
        auto other = std::make_unique<Session>(
            SessionParts{dir.path(), {}, std::make_unique<rixam::test::ScriptedRandom>(),
                         std::make_unique<rixam::test::FixedClock>()},
            twinDialogs);
        // Copies the conversation as it stands now. Call twin() before the window takes the turn
        // to be predicted, or the twin starts from the counts and replies that turn left behind.
        other->conversation() = session.conversation();
        return other;
    }

    template <typename T = QWidget>
    T* get(const char* name) const
    {
        return &child<T>(*form, name);
    }
    QLineEdit* input() const { return get<QLineEdit>("Text1"); }
    ConversationDisplay* display() const { return get<ConversationDisplay>("Picture1"); }
    FacePicture* face() const { return get<FacePicture>("Picture3"); }
    QStringList shown() const { return display()->lines(); }
    QStringList messages() const { return qt(dialogs.messages); }

    // Replaces whatever the box holds and gives the key to the box directly, so it works even
    // while another control or window has the focus.
    void send(const QString& sentence)
    {
        input()->setText(sentence);
        QTest::keyClick(input(), Qt::Key_Return);
    }
    // One tick of a timer of the window, without waiting for it.
    void tick(const char* timer) const { QMetaObject::invokeMethod(get<QTimer>(timer), "timeout"); }

    // Kept apart from the fixture's dialogs, so that messages raised by a twin do not turn up in
    // messages().
    rixam::test::RecordingDialogs twinDialogs;
    // As a member of the derived struct it is destroyed before the base fixture, whose context the
    // window was built on.
    std::unique_ptr<Form1> form;
    // Counts unloads over all windows this Setup makes, which tells a window that was unloaded
    // from one that was merely hidden.
    int unloaded = 0;
};

// Counts for a person who insults a lot, enough to move the face's mouth away from where it is
// with zero counts.
PersonCounts rudeCounts()
{
    PersonCounts counts;
    counts.insultCount = 200;
    return counts;
}

}  // namespace

// QtTest runs the private slots in the order they are declared. They share no members, so a test
// can be moved or run alone. A slot ending in _data supplies the rows for the slot of the same
// name.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void theControlsAreThoseOfTheDesign_data();
    void theControlsAreThoseOfTheDesign();
    void theDesignsColoursAndClocks();
    void theTabKeyFollowsTheDesignOrder();
    void theAcceleratorsReachTheirButtons();
    void theFirstActivationSwitchesLearningOnAndGreets();
    void theLearningSwitchSaysWhatChanged();
    void anotherWindowDeactivatesButABoxDoesNot();
    void enterSendsTheLineAndSelectsIt();
    void aLineWaitsWhileTheTaughtRepliesAreReadIn();
    void teachingClearsTheWindowAndPrintsTheTaughtReply();
    void exitAsksWhetherToSave();
    void aTurnThatEndsTheProgramQuitsWithoutSaving();
    void closingTheWindowIsExit();
    void theClicksHaveTheirMessages();
    void helpExplainsTheConversationOrTheDemo();
    void theDemoGreysTheSwitchAndLeavesWithoutAQuestion();
    void aDemoTurnAnswersTheLastReplyAndSwapsThePersonas();
    void tenPokesLeaveAndTheNextConversationStartsOver();
    void theWindowsFaceTicksWithItsOwnChance();
    void screenReadersGetTheNamesTheAnswerAndThePoke();
    void theKeyboardPokesPressesAndReads();
    void theScreenReaderSaysEachLineOnceWhereTheFocusIs();
};

void Form1Test::theControlsAreThoseOfTheDesign_data()
{
    using test::addControl;
    test::addControlColumns();
    // A label has no accessible name of its own: screen readers get its
    // caption, which changes as the window runs.
    addControl("Text1", "", {360, 2970, 9060, 375}, "Your sentence");
    // The ampersand in a caption marks the accelerator letter and is not part of the accessible
    // name: "&HELP" reads as "HELP" and "E&xit" as "Exit".
    addControl("Check1", "Learning Ability", {6120, 4005, 1590, 240}, "Learning Ability");
    addControl("Command4", "&HELP", {8010, 3960, 1230, 330}, "HELP");
    addControl("Command3", "&TEACH RIX", {6120, 3600, 1725, 330}, "TEACH RIX");
    addControl("Picture3", "(no caption)", {90, 180, 2055, 1695}, "Rix's face");
    addControl("Text2_0", "", {270, 2970, 120, 375}, "Left strip");
    addControl("Text2_1", "", {270, 4500, 120, 2280}, "Left strip");
    addControl("Picture1", "(no caption)", {360, 4500, 9105, 2280}, "Rix's answers");
    addControl("Command2", "E&xit", {8010, 3600, 1215, 330}, "Exit");
    addControl("Command1", "OK", {540, 1320, 90, 195}, "OK");
    addControl("SSPanel1", "III", {7515, 1080, 735, 555}, "III");
    addControl("SSPanel2", "", {5895, 3420, 3525, 1050}, "");
    addControl("Label5", "", {90, 6570, 75, 195}, "");
    addControl("Label3",
               "QUICK HELP:  Type in box above and press ENTER or press one of the buttons on the right.  Click "
               "Help for detailed help.",
               {315, 3420, 4155, 705}, "");
    addControl("Label2", "", {4680, 2640, 105, 300}, "");
    addControl("Label1", "RIXAM", {4080, 4185, 1215, 255}, "");
    addControl("Shape1", "(no caption)", {2250, 1980, 5355, 1035}, "");
    addControl("Label4", "RIXAM III  -  a natural language companion", {2220, 1740, 5715, 255}, "");
    addControl("Image1", "(no caption)", {855, 90, 7215, 3315}, "RIXAM");
}

// Runs once for each row of the data slot. The window is handed over as built, without open(),
// because activation and the opening step change captions and the state of the switch.
void Form1Test::theControlsAreThoseOfTheDesign()
{
    Setup s;
    test::verifyDesign(*s.form, "RIXAM III (TYPE TO ME)", Twips::size(9570, 6810));
}

// Checks the window before any activation: the learning switch is still off, no demo runs and the
// demo's clock stands still, while the face's clock already runs.
void Form1Test::theDesignsColoursAndClocks()
{
    Setup s;
    for (const char* name : {"Text1", "Text2_0", "Text2_1", "Picture1"}) {
        QCOMPARE(s.get(name)->palette().color(QPalette::Base), QColor(0, 128, 128));
        QCOMPARE(s.get(name)->palette().color(QPalette::Text), QColor(Qt::white));
    }
    QCOMPARE(s.get<QCheckBox>("Check1")->checkState(), Qt::Unchecked);
    QVERIFY(s.get("Command1")->isEnabled());
    QVERIFY(!s.form->demoRunning());
    const auto* demoClock = s.get<QTimer>("Timer1");
    QCOMPARE(demoClock->interval(), 4000);
    QVERIFY(!demoClock->isActive());
    const auto* faceClock = s.get<QTimer>("Timer2");
    // One millisecond is just the starting value, so the first tick comes almost at once. From
    // then on each tick sets the interval the new drawing asks for.
    QCOMPARE(faceClock->interval(), 1);
    QVERIFY(faceClock->isActive());
}

// Seven presses go once round the ring: starting in Text1, the seventh lands on Text1 again. A
// control added to or taken out of the tab order changes both the list and the number of presses.
void Form1Test::theTabKeyFollowsTheDesignOrder()
{
    Setup s;
    QVERIFY(s.open());
    QCOMPARE(QApplication::focusWidget(), s.input());
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        // The key goes to whichever control has the focus now, since the previous press moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Check1", "Command4", "Command3", "Picture3", "Picture1", "Command2", "Text1"}));
}

void Form1Test::theAcceleratorsReachTheirButtons()
{
    Setup s;
    QVERIFY(s.open());
    // The first activation has already left its learning message. Without this the list would have
    // one entry before the key is pressed, and the wait for size 1 would end at once.
    s.dialogs.messages.clear();
    // A mnemonic clicks its button a moment later, as a pressed-down button is shown first.
    QTest::keyClick(s.input(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(s.messages().size(), 1);
    QCOMPARE(s.dialogs.shown.back().title, std::string("Help for RIXAM (That's me!)"));
}

void Form1Test::theFirstActivationSwitchesLearningOnAndGreets()
{
    Setup s;
    // The step is given before the window is shown, so its two lines, an empty one and the "HI!"
    // line, stand ahead of the activation's greeting.
    s.form->open(presentation::OpeningStep::GreetNewPerson);
    QVERIFY(s.open());

    QCOMPARE(s.messages(), QStringList{kLearningOn});
    QCOMPARE(s.shown(), QStringList({"", "HI!  TYPE TO ME."}) + kGreeting);
    QCOMPARE(s.get<QCheckBox>("Check1")->checkState(), Qt::Checked);
    QVERIFY(s.get("Command3")->isEnabled());
    QVERIFY(s.get<QTimer>("Timer2")->isActive());
    QCOMPARE(s.get<QLabel>("Label2")->text(), QString("ANNE"));
}

// Opening the window has already switched learning on, so a single click switches it off. The
// check box, the teach button and the session's own flag have to agree afterwards.
void Form1Test::theLearningSwitchSaysWhatChanged()
{
    Setup s;
    QVERIFY(s.open());
    auto* learning = s.get<QCheckBox>("Check1");
    auto* teachButton = s.get("Command3");

    learning->click();
    QCOMPARE(s.messages(), (QStringList{kLearningOn, kLearningOff}));
    QCOMPARE(learning->checkState(), Qt::Unchecked);
    QVERIFY(!teachButton->isEnabled());
    QVERIFY(!s.session.conversation().learning);
}

void Form1Test::anotherWindowDeactivatesButABoxDoesNot()
{
    Setup s;
    QVERIFY(s.open());
    s.send("HELLO THERE");
    // Together with the reply and the typed line this gives a deactivation something to wipe. All
    // three must survive the message box and be gone once a real window takes over.
    s.session.conversation().profile.counts.insultCount = 2;
    const QStringList reply = s.shown();

    // A message box over the window changes nothing.
    QMessageBox box(QMessageBox::NoIcon, "RIXAM III", "A BOX", QMessageBox::Ok, s.form.get());
    box.setWindowModality(Qt::ApplicationModal);
    // Shown with show() and not exec(), which would hold the test in the box's own event loop
    // until someone closed it.
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.close();
    QVERIFY(s.activateAgain());
    // The reply alone is shown, with no greeting after it, so coming back from a box does not
    // count as a new activation.
    QCOMPARE(s.shown(), reply);
    QCOMPARE(s.input()->text(), QString("HELLO THERE"));

    // Another window of the program does.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(s.shown().isEmpty());
    QVERIFY(s.input()->text().isEmpty());
    QVERIFY(!s.get<QTimer>("Timer2")->isActive());
    // Leaving for another window resets the person's counts in the session as well as the display.
    QCOMPARE(s.session.conversation().profile.counts, PersonCounts{});

    // Back in the conversation: greeted again.
    QVERIFY(s.activateAgain());
    QCOMPARE(s.shown(), kGreeting);
    QVERIFY(s.get<QTimer>("Timer2")->isActive());
}

void Form1Test::enterSendsTheLineAndSelectsIt()
{
    Setup s;
    QVERIFY(s.open());
    // Has to come before send(): the twin copies the conversation when it is made, and the
    // window's own turn would change it.
    const TurnResult expected = s.twin()->submitLine("hello there");
    // Guards the comparisons below. Two empty displays would match without proving anything, and
    // the spoken text is dereferenced later.
    QVERIFY(!expected.display.empty());
    QVERIFY(expected.spoken.has_value());

    s.send("hello there");
    QCOMPARE(s.shown(), qt(expected.display));
    QCOMPARE(s.input()->text(), QString("hello there"));
    // The sentence stays in the box but is selected, so the next key typed replaces it while ENTER
    // sends it again.
    QCOMPARE(s.input()->selectedText(), QString("hello there"));
    QCOMPARE(s.get<QLabel>("Label5")->text(), QString("X"));
    // The voice gets the reply in lower case, whatever the case of the spoken text the session
    // returns.
    QCOMPARE(s.said, QStringList{toQString(text::toLower(*expected.spoken))});
    // No override cursor may be left on the application's stack once the turn is over, or the
    // pointer would keep its changed shape.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(s.shell.calls.isEmpty());
}

void Form1Test::aLineWaitsWhileTheTaughtRepliesAreReadIn()
{
    Setup s;
    QVERIFY(s.open());
    // The warm-up outlives the promise, so a failing check cannot leave it waiting.
    KnowledgeWarmUp warmUp;
    // Declared after warmUp and so destroyed before it. A promise that goes away without a value
    // stores a broken promise error, which ends the wait() in the job just as a value does.
    std::promise<void> release;
    // A shared future can be copied into the lambda, which a plain one cannot.
    std::shared_future<void> released = release.get_future().share();
    // The job does nothing but wait, so the replies count as still being read in until the test
    // releases it.
    warmUp.start([released] { released.wait(); });
    s.context.knowledgeWarmUp = &warmUp;
    const auto twin = s.twin();
    // The twin takes just the second sentence. If "i am sad" were processed as a turn too, the
    // counts compared at the end could differ.
    const TurnResult expected = twin->submitLine("hello there");
    QVERIFY(expected.spoken.has_value());
    const QStringList wakingUp{"", "YAWN...  I'M STILL WAKING UP.  GIVE ME A MOMENT."};

    // Sent twice meanwhile: the latest line is answered, once.
    s.send("i am sad");
    QCOMPARE(s.shown(), wakingUp);
    s.send("hello there");
    QCOMPARE(s.shown(), wakingUp);
    release.set_value();
    QTRY_COMPARE(s.shown(), qt(expected.display));
    // Gives a second, unwanted answer time to arrive. Without the pause the next check could pass
    // before a repeated line was spoken.
    QTest::qWait(100);
    QCOMPARE(s.said, QStringList{toQString(text::toLower(*expected.spoken))});
    QCOMPARE(s.session.conversation().profile.counts, twin->conversation().profile.counts);
    QCOMPARE(s.input()->selectedText(), QString("hello there"));
    // warmUp is a local declared after s and goes first at the end of the test, so the context
    // must stop pointing to it before then.
    s.context.knowledgeWarmUp = nullptr;
}

void Form1Test::teachingClearsTheWindowAndPrintsTheTaughtReply()
{
    Setup s;
    QVERIFY(s.open());
    s.send("WHAT IS YOUR FAVORITE FOOD");
    s.session.conversation().profile.counts.loveCount = 3;

    QString sentence;
    bool clearedWhileOpen = false;
    // Has to be set up before the click, since the click does not return until the dialog is
    // closed. The callback runs while the dialog is open and stores what it sees for the checks
    // after it.
    test::whenModal<FRMLRN>([&](FRMLRN& dialog) {
        sentence = child<QLineEdit>(dialog, "Text2").text();
        // The teaching dialog counts as another window, unlike a message box: the display is
        // emptied and the face's clock stops while it is open.
        clearedWhileOpen = s.shown().isEmpty() && !s.get<QTimer>("Timer2")->isActive();
        QTest::keyClicks(&child<QLineEdit>(dialog, "Text1"), "Pizza!");
        child<QPushButton>(dialog, "Command1").click();
    });
    QTest::mouseClick(s.get("Command3"), Qt::LeftButton);

    QCOMPARE(sentence, QString("WHAT IS YOUR FAVORITE FOOD"));
    QVERIFY(clearedWhileOpen);
    // "Pizza!" comes back as "PIZZA", in capitals and without its punctuation. It follows the
    // greeting, so the window has greeted before the taught reply is printed.
    QCOMPARE(s.shown(), kGreeting + QStringList({"", "PIZZA"}));
    QCOMPARE(s.input()->selectedText(), QString("WHAT IS YOUR FAVORITE FOOD"));
    QVERIFY(s.activateAgain());
    QCOMPARE(QApplication::focusWidget(), s.input());
    QVERIFY(s.get<QTimer>("Timer2")->isActive());
}

void Form1Test::exitAsksWhetherToSave()
{
    // One answer to the exit question and what must follow from it. lastMessage is compared as a
    // beginning, so the rest of the text is free to vary.
    struct Case {
        Answer answer;
        bool saved;
        bool visible;
        int unloaded;
        QStringList shell;
        QString lastMessage;
    };
    // Yes saves, unloads the window and goes to the menu. No also goes to the menu but hides the
    // window without unloading it or writing a file. Cancel leaves the window open and calls
    // nothing.
    const Case cases[] = {
        {Answer::Yes, true, false, 1, {"menu"}, "Thank you for saying yes.  Your file was saved as ANNE.PSN"},
        {Answer::No, false, false, 0, {"menu"}, "SOB, Since you're erasing my memory"},
        {Answer::Cancel, false, true, 0, {}, "I'm so glad you aren't leaving yet!"},
    };
    for (const auto& c : cases) {
        // A fresh Setup for each answer, because a case may hide the window, write the file and
        // add to the shell's calls.
        Setup s;
        QVERIFY(s.open());
        s.session.conversation().profile.counts.insultCount = 1;
        s.dialogs.choices.push_back(c.answer);
        QTest::mouseClick(s.get("Command2"), Qt::LeftButton);

        // Entry 0 is the learning message from the first activation, so the exit question is entry
        // 1.
        QCOMPARE(s.dialogs.shown.at(1).text, kSaveQuestion.toStdString());
        QVERIFY2(s.messages().last().startsWith(c.lastMessage), qPrintable(s.messages().last()));
        QCOMPARE(std::filesystem::exists(s.dir / "ANNE.PSN"), c.saved);
        QCOMPARE(s.form->isVisible(), c.visible);
        QCOMPARE(s.unloaded, c.unloaded);
        QCOMPARE(s.shell.calls, c.shell);
        if (!c.visible) {
            QVERIFY(s.shown().isEmpty());
            QVERIFY(!s.get<QTimer>("Timer2")->isActive());
        }
    }
}

void Form1Test::aTurnThatEndsTheProgramQuitsWithoutSaving()
{
    Setup s;
    QVERIFY(s.open());
    // With this count already at 3, one more hateful sentence makes the session end the program.
    s.session.conversation().profile.counts.hateCount = 3;
    s.send("i hate you");
    QVERIFY(s.messages().last().startsWith("Since you hate me so much"));
    // The shell is told to quit and not to go back to the menu. As neither the question nor the
    // save takes place, no file may appear.
    QCOMPARE(s.shell.calls, QStringList{"quit"});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(!std::filesystem::exists(s.dir / "ANNE.PSN"));
}

void Form1Test::closingTheWindowIsExit()
{
    Setup s;
    QVERIFY(s.open());
    // By its frame: the exit question.
    s.dialogs.choices = {Answer::Cancel};
    s.closeByFrame();
    // After Cancel the close event must have been refused, or the window would be gone despite the
    // answer.
    QVERIFY(s.form->isVisible());
    QCOMPARE(s.dialogs.shown.back().text, std::string("I'm so glad you aren't leaving yet!"));

    s.dialogs.choices = {Answer::No};
    s.closeByFrame();
    QVERIFY(!s.form->isVisible());
    QCOMPARE(s.shell.calls, QStringList{"menu"});

    // By the program: no question.
    Setup quiet;
    QVERIFY(quiet.open());
    quiet.dialogs.messages.clear();
    // QWidget::close() sends an event that is not spontaneous, so the window accepts it and
    // returns true without asking or calling the shell.
    QVERIFY(quiet.form->close());
    QVERIFY(quiet.messages().isEmpty());
    QVERIFY(quiet.shell.calls.isEmpty());
}

void Form1Test::theClicksHaveTheirMessages()
{
    Setup s;
    QVERIFY(s.open());
    const auto click = [&](const char* name) { QTest::mouseClick(s.get(name), Qt::LeftButton); };
    const auto doubleClick = [&](const char* name) { QTest::mouseDClick(s.get(name), Qt::LeftButton); };
    // An empty message means that the text is not compared, just required to be there. That is the
    // case for Label4, which is recognised by its title.
    struct Case {
        const char* name;
        std::function<void(const char*)> action;
        QString message;
        std::string title;
    };
    const Case cases[] = {
        {"Label1", click, "Yes that's my name", ""},
        {"Label2", click, "Hopefully ANNE is your name", ""},
        {"Label3", click, "For more help click exit and when you return to my main menu click on HELP.", ""},
        {"Label4", click, "", "About the Author"},
        {"Label5", click, "WOW! YOU CLICKED THE SECRET HIDDEN BUTTON!  NOW WHAT?", ""},
        {"Picture1", click, "Why did you just click on my Window?", ""},
        {"Text2_0", doubleClick, "Why are you double clicking on this text box?", ""},
        {"Text2_1", doubleClick, "Why are you double clicking on this text box?", ""},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each row, so exactly one dialog has to come from this click
        // and not from an earlier row or the activation.
        s.dialogs.shown.clear();
        s.dialogs.messages.clear();
        c.action(c.name);
        QVERIFY2(s.dialogs.shown.size() == 1, c.name);
        QCOMPARE(s.dialogs.shown[0].title, c.title);
        if (!c.message.isEmpty()) {
            QCOMPARE(toQString(s.dialogs.shown[0].text), c.message);
        } else {
            QVERIFY(!s.dialogs.shown[0].text.empty());
        }
    }
}

// Clicks the help button in an ordinary conversation, with no demo running. The title is compared
// in full but the text by its beginning, so later passages can change without breaking the test.
void Form1Test::helpExplainsTheConversationOrTheDemo()
{
    Setup s;
    QVERIFY(s.open());
    s.dialogs.shown.clear();
    QTest::mouseClick(s.get("Command4"), Qt::LeftButton);
    QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(s.dialogs.shown[0].title, std::string("Help for RIXAM (That's me!)"));
    QVERIFY(s.dialogs.shown[0].text.starts_with("Type in a sentence to me"));
}

void Form1Test::theDemoGreysTheSwitchAndLeavesWithoutAQuestion()
{
    Setup s;
    auto twin = s.twin();
    // The twin starts its demo from the same conversation, which gives the lines the window should
    // open with.
    const QStringList opening = qt(twin->startDemo());
    s.form->show();
    // Comes after show() but before the wait for activation, so the demo is already running when
    // the window is first activated. That is why no learning message appears and the persona's
    // lines stand above the greeting.
    s.form->open(presentation::OpeningStep::StartDemo);
    QVERIFY(s.session.conversation().demo);
    QVERIFY(s.form->demoRunning());
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    auto* learning = s.get<QCheckBox>("Check1");

    // The persona opens the dialogue before the window greets.
    QCOMPARE(s.shown(), opening + kGreeting);
    QVERIFY(s.messages().isEmpty());
    // The third, grey state of the check box stands for a switch that is out of use during the
    // demo.
    QCOMPARE(learning->checkState(), Qt::PartiallyChecked);
    QVERIFY(!s.get("Command3")->isEnabled());
    QVERIFY(s.input()->isHidden());
    QVERIFY(s.get("Text2_0")->isHidden());
    QVERIFY(s.get("Label2")->isHidden());
    QVERIFY(s.get("Label1")->isVisible());
    QCOMPARE(s.get<QLabel>("Label1")->text(), QString("RIXAM"));
    QCOMPARE(s.get<QLabel>("Label2")->text(), QString("RIXA"));
    QCOMPARE(s.get<QLabel>("Label3")->text(), QString("QUICK HELP:  TO QUIT DEMO RIX CLICK EXIT->"));
    QVERIFY(s.get<QTimer>("Timer1")->isActive());

    // The switch cannot leave the grey, and ENTER starts no turn.
    learning->click();
    QCOMPARE(learning->checkState(), Qt::PartiallyChecked);
    // Sent to the window itself, because the input box is hidden during the demo.
    QTest::keyClick(s.form.get(), Qt::Key_Return);
    QCOMPARE(s.shown(), opening + kGreeting);
    QVERIFY(s.messages().isEmpty());

    // No answer is queued, since leaving a demo must not ask whether to save. The window is
    // unloaded, as it is after a Yes in an ordinary conversation.
    QTest::mouseClick(s.get("Command2"), Qt::LeftButton);
    QVERIFY(s.messages().isEmpty());
    QVERIFY(!s.form->demoRunning());
    QVERIFY(!s.get<QTimer>("Timer1")->isActive());
    QVERIFY(!s.form->isVisible());
    QCOMPARE(s.shell.calls, QStringList{"menu"});
    QCOMPARE(s.unloaded, 1);
}

void Form1Test::aDemoTurnAnswersTheLastReplyAndSwapsThePersonas()
{
    Setup s;
    auto twin = s.twin();
    twin->startDemo();
    // Read before demoTick(), which answers this line. It is the sentence the window must put into
    // its input box on the first tick.
    const std::string firstLine = twin->conversation().relayReply;
    const TurnResult expected = twin->demoTick().result;
    QVERIFY(s.open());
    s.form->open(presentation::OpeningStep::StartDemo);
    // Taken after the demo has started, so it holds the activation's greeting as well as the
    // persona's opening.
    const QStringList before = s.shown();

    s.tick("Timer1");
    QCOMPARE(s.input()->text(), toQString(firstLine));
    // A turn may clear the display first. Then just its own lines remain; otherwise they are added
    // below what stood there.
    QCOMPARE(s.shown(), (expected.displayCleared ? QStringList{} : before) + qt(expected.display));
    QVERIFY(s.said.isEmpty());

    // After this second tick the two names have changed places: the demo began with RIXAM in
    // Label1 and RIXA in Label2.
    s.tick("Timer1");
    QCOMPARE(s.get<QLabel>("Label1")->text(), QString("RIXA"));
    QCOMPARE(s.get<QLabel>("Label2")->text(), QString("RIXAM"));
}

void Form1Test::tenPokesLeaveAndTheNextConversationStartsOver()
{
    Setup s;
    QVERIFY(s.open());
    s.dialogs.messages.clear();
    // Starting at 8 makes the next click the ninth poke, which still leaves the window open, and
    // the one after it the tenth, which goes to the menu.
    s.context.pokes.setCount(8);
    QTest::mouseClick(s.face(), Qt::LeftButton);
    QVERIFY(s.form->isVisible());
    QTest::mouseClick(s.face(), Qt::LeftButton);
    QCOMPARE(s.messages().last(), QString("I'M GOING TO TELL MY BIG BROTHER ON YOU!"));
    QVERIFY(!s.form->isVisible());
    QCOMPARE(s.shell.calls, QStringList{"menu"});
    QCOMPARE(s.unloaded, 1);

    // The count runs on into the next conversation.
    s.newWindow();
    QVERIFY(s.open());
    s.dialogs.messages.clear();
    // The eleventh poke, as the count is kept in the context and not in the window. It brings a
    // message, but this time the conversation stays open.
    QTest::mouseClick(s.face(), Qt::LeftButton);
    QCOMPARE(s.messages(), QStringList{"SOB.  I'M LEAVING SINCE YOU WON'T STOP POKING ME!"});
    QVERIFY(s.form->isVisible());
}

void Form1Test::theWindowsFaceTicksWithItsOwnChance()
{
    Setup s;
    QVERIFY(s.open());
    s.session.conversation().profile.counts = rudeCounts();
    auto* faceClock = s.get<QTimer>("Timer2");
    // There may be no drawing yet, and then the face counts as being in phase 0.
    const int phaseBefore = s.face()->drawing() ? s.face()->drawing()->phase : 0;

    s.random.push(0.73);  // Int(0.73 x 100) = 73
    s.tick("Timer2");
    // A copy, not a reference, because the next tick replaces the face's drawing and the two
    // intervals are compared afterwards.
    const presentation::FaceDrawing first = *s.face()->drawing();
    QCOMPARE(first.phase, presentation::nextFacePhase(phaseBefore));
    // The chance moves the eye sideways: 625 - 73 = 552.
    QCOMPARE(first.eyes[0].centre.x, 625.0 - 73);
    // With 200 insults this point of the mouth lies at 1130 + 221 = 1351. With zero counts it is
    // at 1130, as the end of the test shows.
    QCOMPARE(first.mouth->points[0].y, 1130 + 221.0);
    QCOMPARE(faceClock->interval(), first.nextInterval);

    s.random.push(0.999);
    s.tick("Timer2");
    QCOMPARE(faceClock->interval(), s.face()->drawing()->nextInterval);
    // Makes sure the second chance gave a different interval. If both were equal, a clock that was
    // never set again would pass too.
    QVERIFY(first.nextInterval != faceClock->interval());

    // The face paints without trouble at its size.
    QVERIFY(!s.face()->grab().isNull());

    // Each activation draws the face at once, for the person talked to now,
    // starting with a blink.
    s.session.conversation().profile.counts = {};
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Queued once the other window is active and the face's clock has stopped, so no tick can use
    // the number up before the activation draws with it.
    s.random.push(0.0);
    QVERIFY(s.activateAgain());
    QCOMPARE(s.face()->drawing()->phase, 3);
    QCOMPARE(s.face()->drawing()->mouth->points[0].y, 1130.0);
}

void Form1Test::screenReadersGetTheNamesTheAnswerAndThePoke()
{
    Setup s;
    s.form->open(presentation::OpeningStep::GreetNewPerson);
    QVERIFY(s.open());

    struct Named {
        const char* control;
        QString name;
    };
    // Label2 has an empty caption in the design and reads as "ANNE" here, since a label's name
    // follows its caption while the window runs.
    const Named names[] = {
        {"Text1", "Your sentence"},  {"Picture1", "Rix's answers"}, {"Picture3", "Rix's face"},
        {"Text2_0", "Left strip"},   {"Text2_1", "Left strip"},    {"Check1", "Learning Ability"},
        {"Command4", "HELP"},        {"Command3", "TEACH RIX"},    {"Command2", "Exit"},
        {"Command1", "OK"},          {"SSPanel1", "III"},          {"Label1", "RIXAM"},
        {"Label2", "ANNE"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(s.get(n.control));
        QVERIFY2(control != nullptr, n.control);
        QCOMPARE(control->text(QAccessible::Name), n.name);
    }

    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(s.display());
    QCOMPARE(answer->role(), QAccessible::EditableText);
    QVERIFY(answer->state().multiLine);
    QVERIFY(answer->state().readOnly);
    QAccessibleTextInterface* text = answer->textInterface();
    QVERIFY(text != nullptr);
    // The display's text is its lines joined by line breaks. The first line is empty, so the text
    // starts with a break and the "H" stands at offset 1.
    const QString greeting = "\nHI!  TYPE TO ME.\n" + kGreeting.join('\n');
    QCOMPARE(text->characterCount(), greeting.size());
    QCOMPARE(text->text(0, text->characterCount()), greeting);
    // The end offset is not included: 1 to 4 gives the three characters at 1, 2 and 3.
    QCOMPARE(text->text(1, 4), QString("HI!"));
    // The character under a point is the one shown there.
    const QRect second = text->characterRect(2);
    QVERIFY(!second.isEmpty());
    QCOMPARE(text->offsetAtPoint(second.center()), 2);

    s.send("x");
    // Uses the text interface fetched before the turn, which must follow the display as its lines
    // are replaced.
    QCOMPARE(text->text(0, text->characterCount()), kShy.join('\n'));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(s.face());
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Description), QString("Press Space to poke him"));
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    s.dialogs.messages.clear();
    // A press comes back first and acts from the event loop, as buttons do.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(s.messages().isEmpty());
    QTRY_COMPARE(s.messages(), QStringList{"OUCH!"});

    QAccessibleInterface* secret = QAccessible::queryAccessibleInterface(s.get("Label5"));
    secret->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(s.messages().last(), QString("WOW! YOU CLICKED THE SECRET HIDDEN BUTTON!  NOW WHAT?"));
}

void Form1Test::theKeyboardPokesPressesAndReads()
{
    Setup s;
    s.form->open(presentation::OpeningStep::GreetNewPerson);
    QVERIFY(s.open());
    s.dialogs.messages.clear();

    // The face takes the space bar; a focused button takes ENTER.
    s.face()->setFocus();
    QTest::keyClick(s.face(), Qt::Key_Space);
    QTest::keyClick(s.face(), Qt::Key_Space);
    QCOMPARE(s.messages(), (QStringList{"OUCH!", "THAT HURTS!"}));
    QCOMPARE(s.context.pokes.count(), 2);
    auto* help = s.get<QPushButton>("Command4");
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    QCOMPARE(s.dialogs.shown.back().title, std::string("Help for RIXAM (That's me!)"));

    // The reading cursor starts on the first line with words and moves by
    // lines and characters; the screen reader's caret is that cursor.
    ConversationDisplay* display = s.display();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(display)->textInterface();
    display->setFocus();
    QCOMPARE(text->cursorPosition(), 1);  // after the empty first line
    // The offset where the third line starts: the break after the empty line takes 1, "HI!  TYPE
    // TO ME." takes 16 and its own break 1, which makes 18.
    const int second = 1 + int(QString("HI!  TYPE TO ME.").size()) + 1;
    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int cursor;
    };
    // Traced from offset 1: Right gives 2, Down keeps the column and gives 19, Home 18, End 18 +
    // 35 = 53, Left 52. Up then meets a line of 16 characters, too short for column 34, and stops
    // at its end, 17. At both ends of the text a further move leaves the cursor where it is.
    const Move moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 2},
        {Qt::Key_Down, Qt::NoModifier, second + 1},
        {Qt::Key_Home, Qt::NoModifier, second},
        {Qt::Key_End, Qt::NoModifier, second + int(kGreeting[0].size())},
        {Qt::Key_Left, Qt::NoModifier, second + int(kGreeting[0].size()) - 1},
        {Qt::Key_Up, Qt::NoModifier, 1 + int(QString("HI!  TYPE TO ME.").size())},
        {Qt::Key_End, Qt::ControlModifier, int(display->text().size())},
        {Qt::Key_Down, Qt::NoModifier, int(display->text().size())},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Left, Qt::NoModifier, 0},
    };
    for (const auto& m : moves) {
        QTest::keyClick(display, m.key, m.modifiers);
        QCOMPARE(text->cursorPosition(), m.cursor);
    }
    int start = -1;
    int end = -1;
    // The line may come with its line break, which trimmed() takes off before the comparison.
    QCOMPARE(text->textAtOffset(second, QAccessible::LineBoundary, &start, &end).trimmed(), kGreeting[0]);
}

void Form1Test::theScreenReaderSaysEachLineOnceWhereTheFocusIs()
{
    Setup s;
    auto* announcer = s.form->findChild<ScreenReaderAnnouncer*>();
    QVERIFY(announcer != nullptr);
    QStringList said;
    QStringList through;
    // Records each announcement together with the control it went through, so the two lists stay
    // in step.
    QObject::connect(announcer, &ScreenReaderAnnouncer::announced, [&](const QString& text, QWidget* control) {
        said << text;
        through << control->objectName();
    });
    const QString greeting = kGreeting.join(' ');

    // The lines that come together are said together, empty ones left out.
    s.form->open(presentation::OpeningStep::GreetNewPerson);
    QVERIFY(s.open());
    QTRY_COMPARE(said, QStringList{"HI!  TYPE TO ME. " + greeting});
    s.send("x");
    QTRY_COMPARE(said.size(), 2);
    // Joining the lines puts a space where the empty first line was, and trimmed() removes it to
    // match what is said.
    QCOMPARE(said.last(), kShy.join(' ').trimmed());
    QCOMPARE(through, (QStringList{"Text1", "Text1"}));

    // The same line again is said again; a turn's lines come after the
    // turn, through the control that has the focus.
    s.get("Command4")->setFocus();
    // The box still holds "x", so this sends the same line again. click() does not move the focus,
    // so the announcement goes through Command4 and not through the button that was clicked.
    s.get<QPushButton>("Command1")->click();
    QTRY_COMPARE(said.size(), 3);
    QCOMPARE(said.last(), said[1]);
    QCOMPARE(through.last(), QString("Command4"));

    // While another window of the program is active, the lines wait for
    // this one to be active again; a hidden window says nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    s.send("x");
    // Nothing is expected here, so there is no condition to wait for. The pause gives a wrong
    // announcement time to appear.
    QTest::qWait(50);
    QCOMPARE(said.size(), 3);
    QVERIFY(s.activateAgain());
    QTRY_COMPARE(said.size(), 4);
    s.send("x");
    // Hidden before the event loop runs again, while the lines of the last turn are still waiting
    // to be said. They must be dropped.
    s.form->hide();
    QTest::qWait(50);
    QCOMPARE(said.size(), 4);
}

}  // namespace rixam::gui

// Supplies a main() of its own, so these tests form a separate program from the one in
// GuiTestMain.cpp. The moc file is included below because a Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(rixam::gui::Form1Test)
#include "Form1Test.moc"
