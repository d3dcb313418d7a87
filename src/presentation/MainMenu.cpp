#include "MainMenu.h"

#include "LeavingQuestions.h"
#include "StartWindow.h"
#include "WindowTexts.h"

namespace rixam::presentation {

namespace {

constexpr std::string_view kSpokenGreeting = "Hello!  I am rixam.  How are you?";
constexpr std::string_view kGoodBye = "Good Bye";
constexpr std::string_view kSpeechNoteTitle = "MONOLOG (PLEASE READ)";
constexpr std::string_view kSpeechNote =
    "Monolog is program that will let Rix or other programs speak through your "
    "sound card.  Monolog comes with many computers.  If you want Rix to speak "
    "through your sound card you should get Monolog.  You might be able to buy it at your software store.  "
    "If you have Monolog properly installed on your system Rix MIGHT find it.  "
    "But you should "
    "run it manually from it's program group.  Or a better way is to copy it into "
    "your startup group (Read your Windows maunal) and it will load every time "
    "you start Windows.";

}  // namespace

MainMenu::MainMenu(Conversation& conversation, Dialogs& dialogs, RandomSource& random, PhraseVoice& voice,
                   HelpViewer& viewer)
    : m_conversation(conversation), m_dialogs(dialogs), m_random(random), m_voice(voice), m_viewer(viewer)
{
}

void MainMenu::activate()
{
    mainMenuActivated(m_conversation);
}

Effects MainMenu::leave()
{
    const auto& question =
        kLeavingQuestions[static_cast<std::size_t>(m_random.below(static_cast<int>(kLeavingQuestions.size())))];
    m_voice.speakPhrase(question.spoken);
    if (m_dialogs.show({.text = question.shown, .buttons = Buttons::YesNo, .icon = Icon::Question}) != Answer::Yes) {
        return {};
    }
    // The good bye is heard before the program ends.
    m_voice.speakPhrase(kGoodBye);
    m_voice.waitUntilSpoken();
    return {{.kind = Effect::Kind::QuitProgram}};
}

Effects MainMenu::detailedHelp()
{
    return presentation::detailedHelp(m_viewer);
}

Effects MainMenu::speechNote() const
{
    return {{.kind = Effect::Kind::Message, .text = std::string(kSpeechNote), .title = kSpeechNoteTitle}};
}

void MainMenu::greet()
{
    m_voice.speakPhrase(kSpokenGreeting);
}

}  // namespace rixam::presentation
