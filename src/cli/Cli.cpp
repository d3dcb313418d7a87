/*
 * Turns the argument list into one command run and an exit status. Each command is registered as a
 * subcommand and declares its options, the parser fills the command's members, and the command
 * that was parsed is then run. Commands that work in a directory pass through a shared step that
 * settles --dir before their own work.
 */
#include "Command.h"

#include "ChatCommand.h"
#include "DemoCommand.h"
#include "KnowledgeCommand.h"
#include "TeachCommand.h"

#include "rixam/Version.h"
#include "session/UserPaths.h"

#include <CLI/CLI.hpp>

namespace rixam::cli {

void DirectoryCommand::configure(CLI::App& command)
{
    command.add_option("--dir", m_directory,
                       "Working directory of the conversation (knowledge and person files); "
                       "default: the per-user data directory");
    configureOptions(command);
}

int DirectoryCommand::run(Console& console)
{
    if (!m_createDirectory) {
        return runIn(dataDirectory(m_directory), console);
    }
    // A non-empty error is the sign of failure; the command's work is then not started.
    std::string error;
    const auto directory = openDataDirectory(m_directory, error);
    if (!error.empty()) {
        console.err << "rixam-cli: " << error << '\n';
        return kUsageError;
    }
    return runIn(directory, console);
}

std::vector<std::unique_ptr<Command>> makeCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ChatCommand>());
    commands.push_back(std::make_unique<TeachCommand>());
    commands.push_back(std::make_unique<KnowledgeCommand>());
    commands.push_back(std::make_unique<DemoCommand>());
    return commands;
}

int runCli(const std::vector<std::string>& args, Console& console)
{
    CLI::App app{"Rixam: talk with Rix, the chat companion, from the console.", "rixam-cli"};
    app.set_version_flag("--version", "rixam-cli " + std::string(kVersion));
    app.require_subcommand(1);

    auto commands = makeCommands();
    // Plain pointers to objects owned by `app` and `commands`, which both outlive the loop below.
    // Options are bound to members of the commands, so those must exist while parsing.
    std::vector<std::pair<CLI::App*, Command*>> registered;
    for (auto& command : commands) {
        auto* sub = app.add_subcommand(command->name(), command->description());
        command->configure(*sub);
        registered.emplace_back(sub, command.get());
    }

    // The parser expects the program name first. The pointers are taken only once argv is
    // complete, since a later insertion could move the strings.
    std::vector<std::string> argv{"rixam-cli"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<const char*> pointers;
    for (const auto& arg : argv) {
        pointers.push_back(arg.c_str());
    }
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        // --help and --version also arrive here, with status 0; other parse failures all become
        // kUsageError.
        const int status = app.exit(error, console.out, console.err);
        return status == 0 ? 0 : kUsageError;
    }

    for (auto& [sub, command] : registered) {
        if (sub->parsed()) {
            return command->run(console);
        }
    }
    return kUsageError;
}

}  // namespace rixam::cli
