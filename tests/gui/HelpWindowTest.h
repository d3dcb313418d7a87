/*
 * Declares the Qt Test class for the help window and the about box, whose private slots are the
 * tests, with the _data slot giving rows to its namesake.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void activationShowsTheWelcome();
    void eachButtonShowsItsText_data();
    void eachButtonShowsItsText();
    void detailedHelpThatCannotOpenSaysSo();
    void returnAndClosingGoBackToTheMenu();
    void theAboutBoxClosesWithOk();
};

}  // namespace rixam::gui
