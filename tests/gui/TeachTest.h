#pragma once

// The teach dialog and the knowledge editor, driven headless over a session
// in a fresh directory, with dialogs that record what they were shown.

#include "GuiTestSupport.h"

#include <QObject>


class TeachTest : public QObject {
    Q_OBJECT

private slots:
    // The teach dialog.
    void teachControlsFollowTheDesign_data();
    void teachControlsFollowTheDesign();
    void theDialogOpensOnTheSentenceWithNoKindChosen();
    void okStoresTheNormalisedEntry_data();
    void okStoresTheNormalisedEntry();
    void runReturnsTheTaughtReplyOrNothing_data();
    void runReturnsTheTaughtReplyOrNothing();
    void helpShowsTheTeachHelpBox();
    void anotherWindowOverTheDialogSelectsThenRefills_data();
    void anotherWindowOverTheDialogSelectsThenRefills();

    // The knowledge editor.
    void editorControlsFollowTheDesign_data();
    void editorControlsFollowTheDesign();
    void loadShowsTheFirstEntry_data();
    void loadShowsTheFirstEntry();
    void aFileWithoutAWholeEntryClosesTheEditor();
    void navigationBeepsAtEitherEnd();
    void acceptRewritesOnlyAfterAChange_data();
    void acceptRewritesOnlyAfterAChange();
    void acceptStoresTheBoxesAsTypedAndShowsEntryOne();
    void finishDropsEditsNotAccepted();
    void deleteEntryRewritesWithoutIt();
    void deleteAllAsksFirst_data();
    void deleteAllAsksFirst();
    void enterPressesOnlyTheFocusedButton();
    void editorHelpIsOneParagraph();
};
