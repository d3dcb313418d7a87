#pragma once

#include "Command.h"
#include "ConsoleDialogs.h"

#include "session/Session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rixam::cli {

// A command that talks with the persona: it offers --seed and --json, and
// opens a session in the conversation's directory over the user's settings,
// with its dialogs on the console, before its own work begins.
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

private:
    std::string m_jsonHelp;
    std::optional<std::uint64_t> m_seed;
    bool m_json = false;
};

}  // namespace rixam::cli
