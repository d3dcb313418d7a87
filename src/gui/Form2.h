#pragma once

#include "GuiContext.h"
#include "WindowActivation.h"

#include <QMainWindow>

namespace rixam::gui {

class AnimationPlayer;

// The main menu: the program's first window and the hub every other window
// returns to.
class Form2 final : public QMainWindow {
    Q_OBJECT

public:
    // `animations`: the directory holding the intro and menu animations.
    Form2(GuiContext& context, QString animations, QWidget* parent = nullptr);

    // Plays the intro; a missing or broken animation file is reported and
    // the program goes on without it.
    void startUp();

    // The exit question; a Yes ends the program.
    void askToLeave();

protected:
    bool event(QEvent* event) override;
    // Closing the menu is leaving the program: it asks first.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void playMenuAnimation();
    void reportIntroFailure(int error);
    void openStartWindow();
    void openHelpWindow();
    void openAboutBox();
    void openHelpDocument();
    void showSpeechNote();

    GuiContext& m_context;
    QString m_animations;
    WindowActivation m_activation;
    AnimationPlayer* m_animation = nullptr;
    bool m_introPlaying = false;
};

}  // namespace rixam::gui
