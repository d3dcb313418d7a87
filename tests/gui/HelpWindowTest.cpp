// The help window's texts and buttons, and the about box.

#include "HelpWindowTest.h"

#include "Form5.h"
#include "Form9.h"
#include "GuiTestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

namespace rixam::gui {

namespace {

// sendEvent delivers the event before it returns, so the window's lines can be read straight
// afterwards, with no event loop or real focus change.
void activate(QWidget& window)
{
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activation);
}

// A missing button records a failure and returns from here before the pointer is used; the calling
// test itself carries on.
void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    button->click();
}

}  // namespace

void HelpWindowTest::activationPrintsTheWelcome()
{
    test::GuiFixture f;
    Form5 window(f.context);
    QCOMPARE(window.windowTitle(), QStringLiteral("ALL ABOUT RIXAM III"));
    activate(window);
    const auto lines = window.shownLines();
    // Of the ten lines, indexes 0 to 2 are blank, 4 holds the greeting and 9 is the last; index 3
    // is left unchecked.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.mid(0, 3), (QStringList{"", "", ""}));
    QCOMPARE(lines[4], QStringLiteral("              *     WELCOME TO RIXAM (THAT'S ME!!!!!!!!)     *"));
    QCOMPARE(lines.last(), QStringLiteral("                      Click Detailed Help for more Help."));

    // Puts other text in place of the welcome first, so that the comparison below cannot pass
    // merely because nothing changed.
    click(window, QStringLiteral("Command1"));
    activate(window);  // coming back prints the welcome again, over what was shown
    QCOMPARE(window.shownLines(), lines);
}

// Each row gives a button, the number of lines it must leave, and the text of the second and last
// of them; the first line is blank for every button.
void HelpWindowTest::eachButtonReplacesTheText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("last");
    QTest::newRow("What is Rix?") << "Command1" << 17 << "        What is Rix?"
                                  << "   learn from my user and remember the user.";
    QTest::newRow("How do I use Rix?") << "Command2" << 14 << "        How do I use Rix?"
                                       << "   *To teach Rix new things please click detailed help";
    QTest::newRow("Features + Support") << "Command5" << 12 << "        Features & Support"
                                        << "          (CLICK ON DETAILED HELP FOR MUCH MORE INFO)";
}

void HelpWindowTest::eachButtonReplacesTheText()
{
    QFETCH(QString, button);
    test::GuiFixture f;
    Form5 window(f.context);
    activate(window);
    // Gives each button earlier text to replace. With Command1, 17 lines must remain; had the
    // welcome and this text stayed, there would be 10 + 14 + 17 = 41. The Command2 row presses the
    // same button twice and must still show 14.
    click(window, QStringLiteral("Command2"));
    click(window, button);
    const auto lines = window.shownLines();
    // QTEST needs the same type as the column, which is int, hence the cast.
    QTEST(static_cast<int>(lines.size()), "lines");
    QCOMPARE(lines.first(), QString());
    QTEST(lines[1], "second");
    QTEST(lines.last(), "last");
}

// The recording shell reports success until documentOpens is cleared, so the first click must stay
// silent and the second must give exactly one message. Both clicks still reach the shell.
void HelpWindowTest::detailedHelpThatCannotOpenSaysSo()
{
    test::GuiFixture f;
    Form5 window(f.context);
    click(window, QStringLiteral("Command4"));
    QVERIFY(f.dialogs.messages.empty());
    f.shell.documentOpens = false;
    click(window, QStringLiteral("Command4"));
    QCOMPARE(f.dialogs.messages,
             std::vector<std::string>{"Could not find Write.  Please open README.WRI from WRITE to get help."});
    QCOMPARE(f.shell.calls, (QStringList{"help document", "help document"}));
}

void HelpWindowTest::returnGoesBackToTheMenu()
{
    test::GuiFixture f;
    Form5 window(f.context);
    // Shown first, since a window that was never visible would pass the check below without the
    // button doing anything.
    window.show();
    click(window, QStringLiteral("Command3"));
    QVERIFY(!window.isVisible());
    QCOMPARE(f.shell.calls, QStringList{"menu"});
}

void HelpWindowTest::theAboutBoxClosesWithOk()
{
    Form9 about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About RIXAM"));
    // show returns at once, where exec would block before the click could be made.
    about.show();
    click(about, QStringLiteral("Command1"));
    QCOMPARE(about.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

}  // namespace rixam::gui
