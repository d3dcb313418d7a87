// The windows from the keyboard alone: Tab moves through the controls in the
// order the windows make them, and the captions' accelerators press them.

#include "KeyboardTest.h"

#include "Form2.h"
#include "Form4.h"
#include "Form5.h"
#include "Form9.h"
#include "GuiTestSupport.h"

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

}  // namespace rixam::gui
