#pragma once

#include "SessionCommand.h"

namespace rixam::cli {

// rixam-cli demo: the persona talks to its second persona, exchange after
// exchange, without waiting between them.
class DemoCommand final : public SessionCommand {
public:
    DemoCommand() : SessionCommand("One JSON object per line of the dialogue on standard output") {}

    std::string name() const override { return "demo"; }
    std::string description() const override;

private:
    void configureSessionOptions(CLI::App& command) override;
    int runSession(Session& session, ConsoleDialogs& dialogs, LineSource& lines, Console& console) override;

    int m_turns = 10;
};

}  // namespace rixam::cli
