/*
 * Stands between a turn's dialogs and the console, in one of two modes fixed at construction. With
 * collecting off, messages and prompts are written to the stream at once. With it on, they pile up
 * in two lists until the take methods fetch them. Answers come from the shared line source in both
 * modes, so a text prompt uses up a line that would otherwise be the next input.
 */
#include "ConsoleHost.h"

#include <ostream>
#include <utility>

namespace rixam::cli {

void printMessage(std::ostream& out, std::string_view text)
{
    out << "[message] " << text << '\n' << std::flush;
}

ConsoleHost::ConsoleHost(LineSource& lines, std::ostream& out, bool collect)
    : m_lines(lines)
    , m_out(out)
    , m_collect(collect)
{
}

Answer ConsoleHost::show(const Message& message)
{
    // The text is copied into the list because the message itself may be gone by the time the list
    // is taken.
    if (m_collect) {
        m_messages.emplace_back(message.text);
    } else {
        printMessage(m_out, message.text);
    }
    return Answer::Ok;
}

std::optional<std::filesystem::path> ConsoleHost::askFile(const FileRequest& /*request*/)
{
    // No file can be picked here, so the request goes unanswered and no input line is used up.
    return std::nullopt;
}

std::string ConsoleHost::askText(std::string_view title, std::string_view prompt)
{
    if (!m_collect) {
        m_out << "[" << title << "] " << prompt << '\n' << std::flush;
    }
    // With --json standard output carries only the turn's objects.
    auto answer = m_lines.readLine(m_collect ? std::string_view{} : "? ").value_or(std::string{});
    // Recorded after the read so that the entry holds the answer too; at end of input that answer
    // is the empty string, the same as for a blank line.
    if (m_collect) {
        m_prompts.push_back({std::string(title), std::string(prompt), answer});
    }
    return answer;
}

std::vector<std::string> ConsoleHost::takeMessages()
{
    // The exchange leaves an empty list behind, so the next take does not repeat these messages.
    return std::exchange(m_messages, {});
}

std::vector<ConsoleHost::Prompt> ConsoleHost::takePrompts()
{
    return std::exchange(m_prompts, {});
}

}  // namespace rixam::cli
