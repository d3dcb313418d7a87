/*
 * Declares the help window checks as private slots; Qt Test runs the `_data` slot first to fill
 * its namesake's rows.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void activationPrintsTheWelcome();
    void eachButtonReplacesTheText_data();
    void eachButtonReplacesTheText();
    void detailedHelpThatCannotOpenSaysSo();
    void returnGoesBackToTheMenu();
    void theAboutBoxClosesWithOk();
};

}  // namespace rixam::gui
