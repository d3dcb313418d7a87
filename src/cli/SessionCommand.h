#pragma once

#include "Command.h"
#include "ConsoleDialogs.h"

#include "ConversationHistory.h"
#include "session/Session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rixam::cli {

// A command that talks with the persona: it offers --seed, --json and
// --transcript, and opens a session in the conversation's directory over
// the user's settings, with its dialogs on the console, before its own work
// begins. The conversation's history is written into the transcript as it
// goes, and kept when the settings say so, once the work is done.
class SessionCommand : public DirectoryCommand {
public:
    void configureOptions(CLI::App& command) final;
    int runIn(const std::filesystem::path& directory, Console& console) final;

protected:
    // `jsonHelp`: what --json puts on standard output.
    explicit SessionCommand(std::string jsonHelp) : DirectoryCommand(true), m_jsonHelp(std::move(jsonHelp)) {}

    // The command's own options and its work in the open session.
    virtual void configureSessionOptions(CLI::App& command) = 0;
    virtual int runSession(Session& session, ConsoleDialogs& dialogs, LineSource& lines, Console& console) = 0;

    bool json() const { return m_json; }
    // The history the command records its conversation into.
    presentation::ConversationHistory& history() { return *m_history; }

private:
    std::string m_jsonHelp;
    std::optional<std::uint64_t> m_seed;
    bool m_json = false;
    std::optional<std::string> m_transcript;
    presentation::ConversationHistory* m_history = nullptr;
};

}  // namespace rixam::cli
