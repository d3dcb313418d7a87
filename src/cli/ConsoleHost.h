#pragma once

#include "Console.h"

#include "session/Dialogs.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace rixam::cli {

// Message boxes and input boxes of a turn on the console: for people as
// marked lines and prompts, for --json collected for the turn's object.
// An input box takes the next input line as its answer.
class ConsoleHost final : public Dialogs {
public:
    struct Prompt {
        std::string title;
        std::string prompt;
        std::string answer;
    };

    ConsoleHost(LineSource& lines, std::ostream& out, bool collect);

    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;

    // What the turn showed and asked since the last call.
    std::vector<std::string> takeMessages();
    std::vector<Prompt> takePrompts();

private:
    LineSource& m_lines;
    std::ostream& m_out;
    bool m_collect;
    std::vector<std::string> m_messages;
    std::vector<Prompt> m_prompts;
};

// A message box as a marked console line.
void printMessage(std::ostream& out, std::string_view text);

}  // namespace rixam::cli
