// The windows from the keyboard alone: Tab moves through the controls in the
// order the windows make them, and the captions' accelerators press them.

#include "KeyboardTest.h"

#include "EDITKNOW.h"
#include "Form2.h"
#include "Form4.h"
#include "Form5.h"
#include "Form9.h"
#include "FRMLRN.h"
#include "GuiTestSupport.h"
#include "KnowledgeBrowserWindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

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

// The main menu and the windows it opens itself.
std::vector<std::unique_ptr<QWidget>> menuWindows(test::GuiFixture& f)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<Form2>(f.context, QString::fromStdString(f.dir.path().string())));
    windows.push_back(std::make_unique<Form4>(f.context));
    windows.push_back(std::make_unique<Form5>(f.context));
    windows.push_back(std::make_unique<Form9>());
    return windows;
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
    for (auto& window : menuWindows(f)) {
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

// A screen reader presents the focus only in the active window, and takes a
// plain frame (and any window or dialog) around a control for a window of its
// own: no control Tab reaches may lie in one below its window.
void KeyboardTest::aScreenReaderFindsEachStopInItsWindow()
{
    test::GuiFixture f;
    auto windows = menuWindows(f);
    windows.push_back(std::make_unique<FRMLRN>(f.context, QStringLiteral("HELLO")));
    windows.push_back(std::make_unique<EDITKNOW>(f.context));
    windows.push_back(std::make_unique<KnowledgeBrowserWindow>(f.context));
    for (auto& window : windows) {
        window->show();
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
        for (QWidget* widget = window->nextInFocusChain(); widget != window.get(); widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isVisibleTo(window.get())) {
                continue;
            }
            const QString where = window->objectName() + ' ' + widget->objectName();
            QAccessibleInterface* around = QAccessible::queryAccessibleInterface(widget)->parent();
            for (; around != nullptr && around != top; around = around->parent()) {
                const auto role = around->role();
                QVERIFY2(role != QAccessible::Border && role != QAccessible::Window && role != QAccessible::Dialog,
                         qPrintable(where));
            }
            QVERIFY2(around == top, qPrintable(where));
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
