#pragma once

#include "Command.h"

#include <string>

namespace rixam::cli {

// rixam-cli teach: teaches the persona a reply, as the teach dialog's OK does.
class TeachCommand final : public Command {
public:
    std::string name() const override { return "teach"; }
    std::string description() const override;
    void configure(CLI::App& command) override;
    int run(Console& console) override;

private:
    std::string m_directory;
    bool m_phrase = false;
    std::string m_trigger;
    std::string m_reply;
};

}  // namespace rixam::cli
