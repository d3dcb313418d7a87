// The help window's buttons reach its model and the shell, the window shows
// the model's text; and the about box.

#include "HelpWindowTest.h"

#include "Form5.h"
#include "Form9.h"
#include "GuiTestSupport.h"
#include "HelpTexts.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QSpontaneKeyEvent>

namespace rixam::gui {

namespace {

// Sends the activation straight to the window and returns when its handlers have run. The window
// needs neither to be shown nor to be given the focus by the window system, so the tests that use
// this stay independent of the desktop.
void activate(QWidget& window)
{
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activation);
}

// A text of the model as the window shows it, line by line.
QStringList lines(std::span<const std::string_view> text)
{
    QStringList made;
    for (const auto line : text) {
        made << toQString(line);
    }
    return made;
}

// Presses a button by its object name. A missing button fails the test and returns before the null
// pointer is used, but only from this helper: the calling test goes on with its next line.
// QPushButton's click() works on a hidden window too, so a test need not show the window first.
void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    button->click();
}

}  // namespace

void HelpWindowTest::activationShowsTheWelcome()
{
    test::GuiFixture f;
    Form5 window(f.context);
    QCOMPARE(window.windowTitle(), QStringLiteral("ALL ABOUT RIXAM III"));
    activate(window);
    QCOMPARE(window.shownLines(), lines(presentation::help::welcome()));
}

void HelpWindowTest::eachButtonShowsItsText_data()
{
    // The expected lines come from the model itself, so a changed help text needs no change here;
    // only the pairing of button and text is fixed.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("text");
    QTest::newRow("What is Rix?") << "Command1" << lines(presentation::help::whatIsRix());
    QTest::newRow("How do I use Rix?") << "Command2" << lines(presentation::help::howToUse());
    QTest::newRow("Features + Support") << "Command5" << lines(presentation::help::features());
}

void HelpWindowTest::eachButtonShowsItsText()
{
    QFETCH(QString, button);
    test::GuiFixture f;
    Form5 window(f.context);
    activate(window);
    click(window, button);
    // QTEST fetches the column "text" of the current row itself, which is why only "button" is
    // fetched above.
    QTEST(window.shownLines(), "text");
}

void HelpWindowTest::detailedHelpThatCannotOpenSaysSo()
{
    test::GuiFixture f;
    Form5 window(f.context);
    click(window, QStringLiteral("Command4"));
    // The shell reports success by default, so the first click must stay silent. Only the second,
    // after the shell is told to fail, may bring the message.
    QVERIFY(f.dialogs.messages.empty());
    f.shell.documentOpens = false;
    click(window, QStringLiteral("Command4"));
    QCOMPARE(f.dialogs.messages,
             std::vector<std::string>{"Could not find Write.  Please open README.WRI from WRITE to get help."});
    // The shell records a request before it answers, so the failed attempt is listed as well.
    QCOMPARE(f.shell.calls, (QStringList{"help document", "help document"}));
}

void HelpWindowTest::returnAndClosingGoBackToTheMenu()
{
    {
        // This half has a fixture of its own, so its "menu" does not count in the list that the
        // second half compares.
        test::GuiFixture f;
        Form5 window(f.context);
        window.show();
        click(window, QStringLiteral("Command3"));
        QVERIFY(!window.isVisible());
        QCOMPARE(f.shell.calls, QStringList{"menu"});
    }
    // Closed by hand: the close comes from the window system.
    test::GuiFixture f;
    Form5 window(f.context);
    window.show();
    QCloseEvent byHand;
    QSpontaneKeyEvent::setSpontaneous(&byHand);
    qApp->notify(&window, &byHand);  // sendEvent would mark it as the program's own
    QVERIFY(byHand.isAccepted());
    // Exactly one entry: a close by hand must ask for the menu once, not again while the window
    // goes away.
    QCOMPARE(f.shell.calls, QStringList{"menu"});
}

void HelpWindowTest::theAboutBoxClosesWithOk()
{
    Form9 about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About RIXAM"));
    about.show();
    click(about, QStringLiteral("Command1"));
    // The result tells OK from a plain close, which would leave a QDialog rejected.
    QCOMPARE(about.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

}  // namespace rixam::gui
