#pragma once

// The teach dialog and the knowledge editor, driven headless over a session
// in a fresh directory, with dialogs that record what they were shown.

#include "GuiContext.h"
#include "Speech.h"

#include "TestSupport.h"

#include <QApplication>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace rixam::gui::test {

class NoShell final : public Shell {
public:
    void showMainMenu() override {}
    void showStartWindow() override {}
    void showConversation(ConversationStart /*start*/) override {}
    void showHelpWindow() override {}
    void showAboutBox() override {}
    bool openHelpDocument() override { return false; }
    void quit() override {}
};

struct GuiFixture {
    rixam::test::TempDir dir;
    rixam::test::RecordingDialogs dialogs;
    rixam::test::ScriptedRandom random;
    NoShell shell;
    SilentSpeech speech;
    Session session{{dir.path(), {}, std::make_unique<rixam::test::ScriptedRandom>(),
                     std::make_unique<rixam::test::FixedClock>()},
                    dialogs};
    GuiContext context{session, dialogs, shell, speech, random};

    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }
    std::filesystem::path scratchFile() const { return dir / "LEARNTMP.TMP"; }
    std::string learned() const { return rixam::test::readFile(learnFile()); }
    void teachFile(const std::string& bytes) const { rixam::test::writeFile(learnFile(), bytes); }
};

// Once the event loop runs, hands the modal window of type T to `act`; a
// modal window of another kind is closed, so that a test cannot hang on it.
template <typename T, typename Act>
void whenModal(Act act)
{
    QTimer::singleShot(0, qApp, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<T*>(modal)) {
            act(*window);
        } else if (modal != nullptr) {
            modal->close();
        }
    });
}

// The widget named `name` in `window`; fails the test when it is missing.
template <typename T>
T& child(const QWidget& window, const char* name)
{
    auto* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("no control ") + name);
    }
    return *widget;
}

// A table of a window's controls, a row a control: its object name, its
// caption, its geometry in twips and its accessible name.
void addControlColumns();
void addControl(const char* name, const char* caption, QRect twips, const char* accessibleName);
// Checks the title and the fixed size of `window`, and the current row's control in it.
void verifyDesign(const QWidget& window, const QString& title, QSize size);

}  // namespace rixam::gui::test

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
    void aFailedWriteTeachesNothing();
    void teachHelpEndsEveryLineWithALineFeed();
    void theEditorButtonClosesTheDialogWithNothingTaught();
    void theEditorOnAnEmptyFileOnlySaysSo_data();
    void theEditorOnAnEmptyFileOnlySaysSo();

    // The knowledge editor.
    void editorControlsFollowTheDesign_data();
    void editorControlsFollowTheDesign();
    void loadShowsTheFirstEntry_data();
    void loadShowsTheFirstEntry();
    void anEmptyOrMissingFileClosesTheEditor_data();
    void anEmptyOrMissingFileClosesTheEditor();
    void navigationBeepsAtEitherEnd();
    void acceptRewritesOnlyAfterAChange_data();
    void acceptRewritesOnlyAfterAChange();
    void acceptStoresTheBoxesAsTypedAndShowsEntryOne();
    void finishDropsEditsNotAccepted();
    void deleteEntryRewritesWithoutIt();
    void deletingTheOnlyEntryRemovesBothFiles();
    void deleteAllAsksFirst_data();
    void deleteAllAsksFirst();
    void aReadErrorClosesTheEditor();
    void enterPressesOnlyTheFocusedButton();
    void editorHelpIsOneParagraph();
};
