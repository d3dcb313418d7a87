#pragma once

#include "Command.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rixam::cli {

// rixam-cli chat: a conversation with the persona, one input line per turn.
class ChatCommand final : public DirectoryCommand {
public:
    ChatCommand() : DirectoryCommand(true) {}

    std::string name() const override { return "chat"; }
    std::string description() const override;

private:
    void configureOptions(CLI::App& command) override;
    int runIn(const std::filesystem::path& directory, Console& console) override;

    std::optional<std::string> m_name;
    std::string m_sex = "M";
    std::optional<std::string> m_load;
    std::optional<std::string> m_onExit;
    std::string m_learning = "on";
    std::optional<std::uint64_t> m_seed;
    bool m_json = false;
};

}  // namespace rixam::cli
