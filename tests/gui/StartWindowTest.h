/*
 * Qt Test runs each private slot as a test, first calling its _data namesake, where one exists, to
 * fill the table of rows.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class StartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newPersonsFollowTheNameRules_data();
    void newPersonsFollowTheNameRules();
    void aSavedPersonComesThroughTheFileDialog();
    void aPersonFileThatCannotBeReadEndsTheProgram();
    void theDemoStartsWithOrWithoutItsIntroduction();
    void returnGoesBackToTheMenu();
    void aKeyOnTheWindowItselfStartsTheCountsOver();
};

}  // namespace rixam::gui
