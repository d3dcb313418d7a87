#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "knowledge/KnowledgeIndex.h"
#include "session/Dialogs.h"
#include "state/Conversation.h"
#include "state/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rixam {

// What one turn produced for the front end.
struct TurnResult {
    // The lines printed into the conversation display.
    std::vector<std::string> display;
    // The display was cleared during the turn (demo mode), before `display`
    // was printed; outside the demo the window clears it when a turn starts.
    bool displayCleared = false;
    // The one-line text handed to speech output; none for the not-understood answer.
    std::optional<std::string> spoken;
    // The persona ended the program: the front end quits without saving the person.
    bool programEnded = false;
};

// The display lines of a reply buffer and the one-line form of it that
// speech output receives, as the pipeline's output step builds them: the
// first character is dropped and every further "@" ends a line (one that
// ends the buffer starts no further line).
struct ReplyOutput {
    std::vector<std::string> lines;
    std::string spoken;
};
ReplyOutput renderReply(std::string_view buffer);

// The answer the window gives itself to a line too short for a turn.
inline constexpr std::string_view kShyAnswer = "TALK TO ME DON'T BE SHY.";

// The reply engine: turns typed lines into the persona's answers, keeping
// the state of the conversation it is given up to date. Chance and the clock
// are injected and must outlive it.
class ReplyEngine {
public:
    ReplyEngine(RandomSource& random, const Clock& clock, Settings settings, std::filesystem::path directory);

    ReplyEngine(const ReplyEngine&) = delete;
    ReplyEngine& operator=(const ReplyEngine&) = delete;

    // One line typed into the conversation window and sent with ENTER: a line
    // of at most one character gets the shy answer and no turn.
    TurnResult submitLine(Conversation& conversation, std::string_view line, Dialogs& dialogs);

    // Answers `input` as said by `userName` (the demo passes the speaking persona's name).
    TurnResult makeReply(Conversation& conversation, std::string_view input, std::string_view userName,
                         Dialogs& dialogs);

    // A remark of the persona's own, as the demo opens with: "@" and the remark.
    std::string makeRemark(Conversation& conversation);

    const Settings& settings() const { return m_settings; }
    // The conversation's working directory, where the knowledge and person files live.
    const std::filesystem::path& directory() const { return m_directory; }
    // The taught replies of the directory, as the turns look them up.
    knowledge::KnowledgeIndex& knowledge() { return m_knowledge; }

private:
    RandomSource& m_random;
    const Clock& m_clock;
    Settings m_settings;
    std::filesystem::path m_directory;
    // The taught replies of m_directory, kept up to date with the files.
    knowledge::KnowledgeIndex m_knowledge;
};

}  // namespace rixam
