#pragma once

#include "GuiContext.h"
#include "MainMenu.h"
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
    void openStartWindow();
    void openHelpWindow();
    void openAboutBox();
    void openHelpDocument();
    void showSpeechNote();
    void carryOut(const presentation::MenuReaction& reaction);
    void carryOut(const presentation::Effects& effects);
    // 0, or the error number of an open that failed.
    int animate(presentation::AnimationCommand command);

    // The persona's voice as the menu speaks its phrases.
    class MenuVoice final : public presentation::PhraseVoice {
    public:
        explicit MenuVoice(speech::Voice& voice) : m_voice(voice) {}
        void speakPhrase(std::string_view phrase) override { m_voice.speakPhrase(phrase); }
        void waitUntilSpoken() override { m_voice.waitUntilSpoken(); }

    private:
        speech::Voice& m_voice;
    };

    GuiContext& m_context;
    MenuVoice m_voice;
    presentation::MainMenu m_menu;
    QString m_animations;
    WindowActivation m_activation;
    AnimationPlayer* m_animation = nullptr;
};

}  // namespace rixam::gui
