#pragma once

#include "Command.h"

#include <cstdint>
#include <optional>

namespace rixam::cli {

// rixam-cli demo: the persona talks to its second persona, exchange after
// exchange, without waiting between them.
class DemoCommand final : public DirectoryCommand {
public:
    DemoCommand() : DirectoryCommand(true) {}

    std::string name() const override { return "demo"; }
    std::string description() const override;

private:
    void configureOptions(CLI::App& command) override;
    int runIn(const std::filesystem::path& directory, Console& console) override;

    int m_turns = 10;
    std::optional<std::uint64_t> m_seed;
    bool m_json = false;
};

}  // namespace rixam::cli
