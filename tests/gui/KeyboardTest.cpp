// The windows from the keyboard alone: Tab moves through the controls in the
// order the windows make them, and the captions' accelerators press them.

#include "KeyboardTest.h"

#include "Form2.h"
#include "Form4.h"
#include "Form5.h"
#include "Form9.h"
#include "FRMLRN.h"
#include "GuiTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace rixam::gui {

namespace {

// The object names of the controls Tab reaches, starting from the first.
QStringList tabChain(QWidget& window)
{
    QStringList names;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(&window) && widget->isEnabled()) {
            names << widget->objectName();
        }
    }
    return names;
}

}  // namespace

void KeyboardTest::tabFollowsTheOrderTheControlsWereMadeIn()
{
    test::GuiFixture f;
    const QString animations = QString::fromStdString(f.dir.path().string());
    struct Case {
        std::unique_ptr<QWidget> window;
        QStringList chain;
    };
    Case cases[] = {
        {std::make_unique<Form2>(f.context, animations), {"COMMAND1", "Command2", "Command5", "Command3"}},
        {std::make_unique<Form4>(f.context), {"Command2", "Command3", "Command1", "Command4", "Command5"}},
        {std::make_unique<Form5>(f.context), {"Command1", "Command2", "Command5", "Command4", "Picture1", "Command3"}},
        {std::make_unique<Form9>(), {"Command1"}},
    };
    for (auto& c : cases) {
        c.window->show();
        QCOMPARE(tabChain(*c.window), c.chain);
    }
}

void KeyboardTest::theMainMenusAcceleratorsPressItsButtons()
{
    test::GuiFixture f;
    Form2 menu(f.context, QString::fromStdString(f.dir.path().string()));
    const auto press = [&menu](Qt::Key key) {
        menu.show();
        menu.activateWindow();
        if (!QTest::qWaitForWindowActive(&menu)) {
            return false;
        }
        QWidget* focused = menu.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &menu, key, Qt::AltModifier);
        return true;
    };
    // A mnemonic clicks its button a moment later, as the pressed button shows first.
    QVERIFY(press(Qt::Key_S));
    QTRY_COMPARE(f.shell.calls, QStringList{"start"});
    QVERIFY(press(Qt::Key_A));
    QTRY_COMPARE(f.shell.calls, (QStringList{"start", "about"}));
    QVERIFY(press(Qt::Key_X));
    QTRY_COMPARE(f.dialogs.shown.size(), 1u);  // the exit question
    // "&HELP!" shares its letter with the "&Help" menu: each press of Alt+H
    // moves on to the next of the two, as with any shared letter.
}

void KeyboardTest::enterPressesTheFocusedButton()
{
    test::GuiFixture f;
    const QString animations = QString::fromStdString(f.dir.path().string());
    std::unique_ptr<QWidget> windows[] = {
        std::make_unique<Form2>(f.context, animations),
        std::make_unique<Form4>(f.context),
        std::make_unique<Form5>(f.context),
        std::make_unique<Form9>(),
    };
    for (auto& window : windows) {
        for (auto* button : window->findChildren<QPushButton*>()) {
            if ((button->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                // A press may hide the window or open a box (answered at once): show it again.
                window->show();
                button->setFocus();
                QSignalSpy clicked(button, &QPushButton::clicked);
                QTest::keyClick(button, key);
                QVERIFY2(clicked.count() == 1, qPrintable(window->objectName() + ' ' + button->objectName()));
            }
        }
    }
}

void KeyboardTest::escapeCancelsADialog()
{
    test::GuiFixture f;
    f.teachFile("False\nHELLO\nHI\n");
    FRMLRN teach(f.context, QStringLiteral("HELLO"));
    teach.show();
    QTest::keyClicks(teach.focusWidget(), "A REPLY");
    QTest::keyClick(teach.focusWidget(), Qt::Key_Escape);
    QVERIFY(!teach.isVisible());
    QCOMPARE(teach.result(), int(QDialog::Rejected));
    QVERIFY(teach.taughtReply().isEmpty());
    QCOMPARE(f.learned(), std::string("False\nHELLO\nHI\n"));

    Form9 about;
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

}  // namespace rixam::gui
