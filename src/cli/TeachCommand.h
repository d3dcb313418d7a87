#pragma once

#include "Command.h"

#include <string>

namespace rixam::cli {

// rixam-cli teach: teaches the persona a reply, as the teach dialog's OK does.
class TeachCommand final : public DirectoryCommand {
public:
    TeachCommand() : DirectoryCommand(true) {}

    std::string name() const override { return "teach"; }
    std::string description() const override;

private:
    void configureOptions(CLI::App& command) override;
    int runIn(const std::filesystem::path& directory, Console& console) override;

    bool m_phrase = false;
    std::string m_trigger;
    std::string m_reply;
};

}  // namespace rixam::cli
