#pragma once

#include "Console.h"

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

// Exit status for bad input (options, files, directories).
inline constexpr int kUsageError = 2;

std::vector<std::unique_ptr<Command>> makeCommands();

// Parses `args` (without the program name) and runs the chosen command.
int runCli(const std::vector<std::string>& args, Console& console);

}  // namespace rixam::cli
