/*
 * Shared frame of the commands that hold a conversation: it registers the common options, gathers
 * settings, random source and clock, then opens a session and hands it to the derived command's
 * runSession. That command's return value becomes the exit status.
 */
#include "SessionCommand.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "session/UserPaths.h"
#include "state/SettingsFile.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace rixam::cli {

void SessionCommand::configureOptions(CLI::App& command)
{
    configureSessionOptions(command);
    command.add_option("--seed", m_seed, "Seed of the random source, so that a run repeats exactly");
    command.add_flag("--json", m_json, m_jsonHelp);
}

int SessionCommand::runIn(const std::filesystem::path& directory, Console& console)
{
    SessionParts parts;
    parts.directory = directory;
    try {
        // Read before any session exists, so bad settings end the run without starting a
        // conversation.
        parts.settings = loadSettings(defaultSettingsFile());
    } catch (const SettingsError& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return kUsageError;
    }
    // The optional is tested and not its value, so --seed 0 counts as a given seed.
    parts.random = m_seed ? std::make_unique<SeededRandom>(*m_seed) : std::make_unique<SeededRandom>();
    parts.clock = std::make_unique<SystemClock>();

    // With --json standard output carries only the objects; notices go to
    // standard error.
    auto lines = makeLineSource(console);
    ConsoleDialogs dialogs(*lines, m_json ? console.err : console.out, m_json);
    // Declared after the line source and the dialogs, so it is destroyed before both of them.
    Session session(std::move(parts), dialogs);
    return runSession(session, dialogs, *lines, console);
}

}  // namespace rixam::cli
