#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"
#include "session/Dialogs.h"
#include "state/Conversation.h"
#include "state/Settings.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rixam {

// The lines a new person is greeted with, before the conversation window's own.
inline constexpr std::array<std::string_view, 2> kNewPersonGreeting = {"", "HI!  TYPE TO ME."};
// The lines the conversation window prints each time it becomes active.
// The persona, and the second persona it talks to in the demo.
inline constexpr std::string_view kPersonaName = "RIXAM";
inline constexpr std::string_view kSecondPersonaName = "RIXA";

inline constexpr std::array<std::string_view, 2> kWindowGreeting = {
    "I AM NOT A COMPUTER.  I AM A HUMAN.",
    "I WILL BE INSULTED IF YOU CALL ME A COMPUTER",
};

enum class LoadOutcome {
    Loaded,
    Cancelled,      // the file dialog was cancelled
    BadSignature,   // not a person file of this program; nothing changed
    NotPersonFile,  // the name does not end in PSN
    ReadError,      // the file could not be read: the program ends
};

// What happens to the person when the conversation is left.
enum class LeaveChoice {
    Ask,      // "Would you like me to save you in my memory?"
    Save,     // the person file
    Summary,  // the memory summary
    None,     // nothing
};

struct Leaving {
    enum class Outcome {
        Left,        // the conversation is over
        Stay,        // the question was cancelled: the conversation goes on
        SaveFailed,  // over, but the person file could not be written
    };
    Outcome outcome = Outcome::Left;
    LeaveChoice done = LeaveChoice::None;  // Save, Summary or None
    std::string error;                     // why the save failed
};

// What a session is made of; the session owns it all.
struct SessionParts {
    std::filesystem::path directory;  // where the knowledge and person files live
    Settings settings;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<const Clock> clock;
};

// One conversation and every flow that the front ends offer around it:
// starting a new person or loading a saved one, the turns, the conversation
// window's activation and deactivation, and leaving. What a flow shows or
// asks goes through the front end's dialogs.
class Session {
public:
    Session(SessionParts parts, Dialogs& dialogs);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Conversation& conversation() { return m_conversation; }
    const Conversation& conversation() const { return m_conversation; }
    const Settings& settings() const { return m_engine.settings(); }
    const std::filesystem::path& directory() const { return m_engine.directory(); }
    // The taught replies of the directory; teaching through it spares the
    // next turn reading the knowledge file again.
    knowledge::KnowledgeIndex& knowledge() { return m_engine.knowledge(); }
    Dialogs& dialogs() { return m_dialogs; }

    // A new male ("M") or female ("F") person with the name typed for it, by
    // the start window's rules; their messages are shown. False when a male
    // person left the name empty: nothing else changes.
    bool startNewPerson(std::string_view typedName, std::string_view sex);
    // The same, asking for the name in an input box first.
    bool askNewPerson(std::string_view sex);

    // Loads the person file `file` into the profile; a failure shows its message.
    LoadOutcome loadPerson(const std::filesystem::path& file);
    // Asks for a person file until one with the right extension is chosen or
    // the dialog is cancelled, then loads it.
    LoadOutcome askAndLoadPerson();

    // The learning switch, without a word.
    void setLearning(bool on) { m_conversation.learning = on; }
    // The learning switch as the user turns it: it says what changed.
    void switchLearning(bool on);

    struct Activation {
        std::vector<std::string> greeting;  // the window's greeting lines
        std::string knowledgeFileError;     // the knowledge file could not be created
    };
    // The conversation window became active: with learning on the knowledge
    // file is created when missing, and the window greets.
    Activation activate();
    // Another window became active: the counts and the sex start over.
    void deactivate();

    // A line typed into the conversation window and sent.
    TurnResult submitLine(std::string_view line);
    // A line said by `speaker`, as the demo's personas talk.
    TurnResult makeReply(std::string_view input, std::string_view speaker);

    // The demo: the persona talks to its second persona. Starting it opens
    // the dialogue with a remark of the persona's own and returns the lines
    // it prints; each tick then answers the last line as the persona shown,
    // and the two swap sides.
    std::vector<std::string> startDemo();
    struct DemoExchange {
        std::string speaker;  // who said the answer
        TurnResult result;
    };
    DemoExchange demoTick();
    // The persona the window shows; the side it talks to is the person's
    // name, which the demo takes over.
    const std::string& demoPersona() const { return m_demoPersona; }

    // Leaves the conversation. In the demo nothing is asked or saved.
    Leaving leave(LeaveChoice choice);

private:
    Dialogs& m_dialogs;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<const Clock> m_clock;
    Conversation m_conversation;
    ReplyEngine m_engine;
    std::string m_demoPersona;
};

}  // namespace rixam
