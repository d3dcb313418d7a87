/*
 * Declares the Qt Test class that works windows by Tab, accelerators, Enter, Space and Escape, and
 * checks their accessibility tree.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheOrderTheControlsWereMadeIn();
    void theMainMenusAcceleratorsPressItsButtons();
    void enterPressesTheFocusedButton();
    void escapeCancelsADialog();
    void aScreenReaderFindsEachStopInItsWindow();
};

}  // namespace rixam::gui
