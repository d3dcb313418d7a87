/*
 * Declares the chat command, which keeps its parsed options as members for runSession to read
 * later.
 */
#pragma once

#include "SessionCommand.h"

#include <optional>
#include <string>

namespace rixam::cli {

// rixam-cli chat: a conversation with the persona, one input line per turn.
class ChatCommand final : public SessionCommand {
public:
    ChatCommand() : SessionCommand("One JSON object per input line on standard output, and nothing else") {}

    std::string name() const override { return "chat"; }
    std::string description() const override;

private:
    void configureSessionOptions(CLI::App& command) override;
    int runSession(Session& session, ConsoleDialogs& dialogs, LineSource& lines, Console& console) override;

    // The optional members stay empty unless their option was given, which is how runSession tells
    // a default from a choice; the plain strings start at the value used when theirs is absent.
    std::optional<std::string> m_name;
    std::string m_sex = "M";
    std::optional<std::string> m_load;
    std::optional<std::string> m_onExit;
    std::string m_learning = "on";
    std::string m_speech = "off";
    std::optional<std::string> m_speechWav;
};

}  // namespace rixam::cli
