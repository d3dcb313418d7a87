/*
 * Declares the keyboard checks as private slots, which Qt Test finds and runs.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheOrderTheControlsWereMadeIn();
    void theMainMenusAcceleratorsPressItsButtons();
};

}  // namespace rixam::gui
