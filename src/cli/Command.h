#pragma once

#include "Console.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace rixam::cli {

// One console command: its options, then its run.
class Command {
public:
    virtual ~Command() = default;

    virtual std::string name() const = 0;
    virtual std::string description() const = 0;
    // Declares the command's options on its sub-application.
    virtual void configure(CLI::App& command) = 0;
    // Runs the command after its options were parsed; returns the exit status.
    virtual int run(Console& console) = 0;
};

// A command that works in the conversation's directory: it offers --dir and
// finds the directory (the per-user data directory unless --dir names one)
// before its own work begins.
class DirectoryCommand : public Command {
public:
    void configure(CLI::App& command) final;
    int run(Console& console) final;

protected:
    // `createDirectory`: a missing directory is created first, and one that
    // cannot be used is an error; otherwise it is taken as it is.
    explicit DirectoryCommand(bool createDirectory) : m_createDirectory(createDirectory) {}

    // The command's own options and its work.
    virtual void configureOptions(CLI::App& command) = 0;
    virtual int runIn(const std::filesystem::path& directory, Console& console) = 0;

private:
    bool m_createDirectory;
    std::string m_directory;
};

// Exit status for bad input (options, files, directories).
inline constexpr int kUsageError = 2;

std::vector<std::unique_ptr<Command>> makeCommands();

// Parses `args` (without the program name) and runs the chosen command.
int runCli(const std::vector<std::string>& args, Console& console);

}  // namespace rixam::cli
