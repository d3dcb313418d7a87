/*
 * Declares the main menu's tests as private slots, which Qt Test finds through the meta-object and
 * runs in the order written here; the class has no members through which they could share state.
 */
#pragma once

#include <QObject>

namespace rixam::gui {

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void theMenusDoWhatTheButtonsDo();
    void activationStartsTheProfileOver();
    void theExitButtonAndClosingAsk();
    void thePictureGreets();
    void theSpeechNoteAndTheDetailedHelp();
    void aMissingIntroIsReportedAndTheMenusAnimationPlaysOnActivation();
    void theIntroDecodesOnceTheMenuIsUpAndTheMenusAnimationFollows();
    void onlyOneCopyRunsAtATime();
    void aSecondCopyRefusesToStart();
    void aConversationGoesFromTheMenuAndBack();
    void theConversationWindowOpensInTheStepsOfItsModel();
};

}  // namespace rixam::gui
