#pragma once

#include "Console.h"

#include "session/Dialogs.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace rixam::cli {

// Message boxes, questions, input boxes and the file dialog on the console.
// For people they are marked lines and prompts on the notices stream; with
// --json the prompts are not shown, and while collecting, messages and input
// boxes are kept for the next JSON object instead of printed. An input box,
// a question and a file dialog take the next input line as their answer.
class ConsoleDialogs final : public Dialogs {
public:
    struct Prompt {
        std::string title;
        std::string prompt;
        std::string answer;
    };

    ConsoleDialogs(LineSource& lines, std::ostream& notices, bool json);

    // Where messages and questions are printed.
    void printTo(std::ostream& notices) { m_notices = &notices; }
    // Keep messages and input boxes for a JSON object instead of printing them.
    void collect(bool on) { m_collect = on; }

    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;

    // What was collected since the last call.
    std::vector<std::string> takeMessages();
    std::vector<Prompt> takePrompts();

private:
    Answer ask(const Message& question);
    std::string_view prompt() const { return m_json ? std::string_view{} : std::string_view{"? "}; }

    LineSource& m_lines;
    std::ostream* m_notices;
    bool m_json;
    bool m_collect = false;
    std::vector<std::string> m_messages;
    std::vector<Prompt> m_prompts;
};

// A message box as a marked console line.
void printMessage(std::ostream& out, std::string_view text);

}  // namespace rixam::cli
