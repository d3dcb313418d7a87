// The start window: new persons by the name rules, a saved person through
// the file dialog, the demo's two ways in, the way back, the reset by key.

#include "StartWindowTest.h"

#include "FacePortrait.h"
#include "Form4.h"
#include "GuiTestSupport.h"

#include "persons/PersonFile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace rixam::gui {

namespace {

void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QPushButton*>(name);
    // On a missing button this returns from the helper only: the test is marked as failed, but the
    // caller carries on.
    QVERIFY2(button != nullptr, qPrintable(name));
    button->click();
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A start window shown as the program shows it, deleted once closed for good.
QPointer<Form4> shownStartWindow(GuiContext& context)
{
    // Has no parent, so closing is what deletes it. A test that leaves the window open or merely
    // hidden has to delete it itself; the QPointer turns null on deletion and shows which case
    // applies.
    auto* window = new Form4(context);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

// Whether `window` was closed for good: deleted, once deletions have run.
bool unloaded(const QPointer<Form4>& window)
{
    // Delete-on-close only schedules the deletion, so the pending deletions are carried out before
    // the pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

}  // namespace

void StartWindowTest::newPersonsFollowTheNameRules_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stays");
    const QStringList started{"conversation: new person"};
    // The outer spaces go and the letters become capitals: "  john smith " is stored as "JOHN
    // SMITH". The space inside stays.
    QTest::newRow("male") << "Command2" << "  john smith " << started << "JOHN SMITH" << "M" << QStringList{}
                          << false;
    // An empty answer stands for a cancelled question. Here the male button gives up and the
    // window stays, whereas the female button in the next row goes on as ANONYMOUS and says so.
    QTest::newRow("male, cancelled") << "Command2" << "" << QStringList{} << "" << "" << QStringList{} << true;
    QTest::newRow("female, cancelled") << "Command3" << "" << started << "ANONYMOUS" << "F"
                                       << QStringList{"Your name is ANONYMOUS."} << false;
}

void StartWindowTest::newPersonsFollowTheNameRules()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    test::GuiFixture f;
    // Has to be queued before the click, which asks for the name and uses the answer before it
    // returns.
    f.dialogs.answers.push_back(typed.toStdString());
    const auto window = shownStartWindow(f.context);
    click(*window, button);
    QTEST(!unloaded(window), "stays");
    // Frees the window in the row where it stays. In the others the pointer is already null, and
    // deleting null does nothing.
    delete window.data();

    QTEST(f.shell.calls, "calls");
    QTEST(qs(f.session.conversation().profile.name), "name");
    QTEST(qs(f.session.conversation().profile.sex), "sex");
    QStringList messages;
    for (const auto& message : f.dialogs.messages) {
        messages << qs(message);
    }
    QTEST(messages, "messages");
    // Exactly one question in every row, so a cancelled one isn't asked again.
    QCOMPARE(f.dialogs.prompts, std::vector<std::string>{"|WHAT IS YOUR NAME?"});
}

void StartWindowTest::aSavedPersonComesThroughTheFileDialog()
{
    test::GuiFixture f;
    // Writes the ANNE.PSN that the second file request hands out; without it the load would fail.
    QVERIFY(persons::savePerson({"ANNE", "F", {}, "PETS"}, f.dir.path()).saved);
    // Used up in order: the empty entry is a cancelled dialog, the next one a chosen file.
    f.dialogs.files = {std::nullopt, f.dir / "ANNE.PSN"};
    const auto window = shownStartWindow(f.context);

    click(*window, QStringLiteral("Command1"));  // cancelled: the window stays
    QVERIFY(f.shell.calls.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(f.dialogs.fileRequests, std::vector<std::string>{"Load Rixam saved person"});

    // A load only hides the window.
    click(*window, QStringLiteral("Command1"));
    QCOMPARE(f.shell.calls, QStringList{"conversation: loaded person"});
    QCOMPARE(qs(f.session.conversation().profile.name), QStringLiteral("ANNE"));
    // Still alive after pending deletions have run, so the window is hidden and not closed for
    // good. That's why the test deletes it.
    QVERIFY(!unloaded(window));
    QVERIFY(!window->isVisible());
    delete window.data();
}

void StartWindowTest::aPersonFileThatCannotBeReadEndsTheProgram()
{
    test::GuiFixture f;
    // Never written in this fresh directory, so reading it fails: one message, then the program
    // quits.
    f.dialogs.files = {f.dir / "GONE.PSN"};
    Form4 window(f.context);
    click(window, QStringLiteral("Command1"));
    QCOMPARE(f.shell.calls, QStringList{"quit"});
    QCOMPARE(f.dialogs.messages.size(), 1u);
}

void StartWindowTest::theDemoStartsWithOrWithoutItsIntroduction()
{
    test::GuiFixture f;
    // On the stack and without delete-on-close, so the window outlives the first demo start and
    // its picture can still be clicked.
    Form4 window(f.context);
    click(window, QStringLiteral("Command4"));
    QCOMPARE(f.dialogs.messages, std::vector<std::string>{std::string(presentation::kDemoIntroduction)});
    QCOMPARE(f.shell.calls, QStringList{"conversation: demo"});

    auto* picture = window.findChild<FacePortrait*>(QStringLiteral("Image1"));
    QVERIFY(picture != nullptr);
    QTest::mouseClick(picture, Qt::LeftButton);
    // Still the one message from the button: the picture starts the demo without the introduction.
    QCOMPARE(f.dialogs.messages.size(), 1u);
    QCOMPARE(f.shell.calls, (QStringList{"conversation: demo", "conversation: demo"}));
}

// The way back closes the window for good, as a new person and the demo do.
void StartWindowTest::returnGoesBackToTheMenu()
{
    test::GuiFixture f;
    const auto window = shownStartWindow(f.context);
    QCOMPARE(window->windowTitle(), QStringLiteral("Start RIXAM III"));
    click(*window, QStringLiteral("Command5"));
    QCOMPARE(f.shell.calls, QStringList{"menu"});
    QVERIFY(unloaded(window));
}

void StartWindowTest::aKeyOnTheWindowItselfStartsTheCountsOver()
{
    test::GuiFixture f;
    auto& profile = f.session.conversation().profile;
    profile = {"ANNE", "F", {}, "PETS"};
    profile.counts.insultCount = 3;
    profile.counts.moodCount = 2;
    profile.counts.putDownCount = 4;
    Form4 window(f.context);
    window.show();

    // The key goes to the window in both halves of the test; only the focus differs, and it
    // decides whether the counts are reset.
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->setFocus();
    QTest::keyClick(&window, Qt::Key_A);  // a key on a button changes nothing
    QCOMPARE(profile.counts.insultCount, 3);

    window.setFocus();
    QTest::keyClick(&window, Qt::Key_A);
    // Starts from default counts and keeps the put-down count of 4: the key clears the insults (3)
    // and moods (2) but leaves put-downs and the sex alone.
    PersonCounts expected;
    expected.putDownCount = 4;
    QCOMPARE(profile.counts, expected);
    QCOMPARE(qs(profile.sex), QStringLiteral("F"));
}

}  // namespace rixam::gui
