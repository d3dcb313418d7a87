#pragma once

#include "ConversationHistory.h"
#include "ConversationWindow.h"
#include "Face.h"
#include "GuiContext.h"
#include "WindowActivation.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace rixam {
struct TurnResult;
}

namespace rixam::gui {

class ClickableLabel;
class ConversationDisplay;
class FacePicture;
class OutlineShape;
class RaisedPanel;
class ScreenReaderAnnouncer;
class StripEdit;
class TitlePicture;

// The conversation window: the user types a sentence into the input box and
// presses ENTER, and the persona's answer appears in the display below, next
// to its animated face. Around it sit the learning switch, TEACH RIX, HELP
// and Exit, and a few small reactions to clicks.
//
// Every control carries the object name of the window's design: Text1,
// Check1, Command1 to Command4, Picture1, Picture3, SSPanel1, SSPanel2,
// Label1 to Label5, Shape1, Image1, the timers Timer1 and Timer2, and the two
// left strips Text2_0 and Text2_1.
//
// The window becomes active when it is shown and whenever another window of
// the program (the teach dialog) gives way to it again: it switches learning
// on and greets. When another window of the program becomes active it
// clears itself and the person's counts start over. Message boxes and input
// boxes over the window do neither, and neither does moving to another
// program. Closing the window by its frame is the same as Exit.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(GuiContext& context, QWidget* parent = nullptr);
    ~Form1() override;

    // A step of the window's opening that the window's showing and its
    // activation do not do themselves: the new person's greeting, before
    // show(); the demo's start (the input hidden, the OK button disabled, the
    // persona's opening, the demo clock), right after show().
    void open(presentation::OpeningStep step);
    // The demo runs while the OK button is disabled.
    bool demoRunning() const;

signals:
    // The window was closed for good (Exit with saving, the end of the demo,
    // the last poke): the next conversation wants a window in its design
    // state. Emitted after the main menu was shown; delete the window with
    // deleteLater().
    void unloaded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectControls();

    void activation();
    void deactivation();
    void turn();
    void answer(const QString& line);
    void answerWaitingLine();
    void teach();
    void exitConversation();
    void demoTurn();
    void drawFace();

    // Draws the model's state and carries out its effects, in order.
    void carryOut(const presentation::Effects& effects);
    void render();
    void showDisplay();
    void leaveWindow(bool unload);
    void selectInput();
    void showUserName(const QString& name);
    // The program's history of the conversation, or the window's own.
    presentation::ConversationHistory& history();

    GuiContext& m_context;
    // The history when the program gives the window none.
    SystemClock m_ownClock;
    presentation::ConversationHistory m_ownHistory{m_ownClock};
    WindowActivation m_activation;
    presentation::ConversationWindow m_window;
    // The face's phase and gaze.
    presentation::FaceClock m_faceClock;
    // The line sent while the taught replies were still being read in; it
    // is answered once they are in (the latest one sent, once).
    std::optional<QString> m_waitingLine;
    ScreenReaderAnnouncer* m_announcer = nullptr;
    // The model's count of display clearings when the display last showed.
    unsigned m_shownClears = 0;

    QLineEdit* m_text1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_command4 = nullptr;
    QPushButton* m_command3 = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    // Polls for the taught replies while a line waits for them.
    QTimer* m_wakingUp = nullptr;
    FacePicture* m_picture3 = nullptr;
    std::array<StripEdit*, 2> m_text2{};
    ConversationDisplay* m_picture1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command1 = nullptr;
    RaisedPanel* m_sspanel1 = nullptr;
    RaisedPanel* m_sspanel2 = nullptr;
    ClickableLabel* m_label5 = nullptr;
    ClickableLabel* m_label3 = nullptr;
    ClickableLabel* m_label2 = nullptr;
    ClickableLabel* m_label1 = nullptr;
    OutlineShape* m_shape1 = nullptr;
    ClickableLabel* m_label4 = nullptr;
    TitlePicture* m_image1 = nullptr;
};

}  // namespace rixam::gui
