/*
 * Answers the program's dialogs from the console's line source, so a question uses up input lines.
 * Plain messages and input boxes are either printed or stored until taken, depending on the
 * collecting switch; button questions and file requests are printed in both modes.
 */
#include "ConsoleDialogs.h"

#include "util/Text.h"

#include <ostream>
#include <utility>

namespace rixam::cli {

void printMessage(std::ostream& out, std::string_view text)
{
    out << "[message] " << text << '\n' << std::flush;
}

ConsoleDialogs::ConsoleDialogs(LineSource& lines, std::ostream& notices, bool json)
    : m_lines(lines)
    , m_notices(&notices)
    , m_json(json)
{
}

Answer ConsoleDialogs::show(const Message& message)
{
    // Only a box with nothing but OK can be stored; any other needs an answer at once, even while
    // collecting.
    if (message.buttons != Buttons::Ok) {
        return ask(message);
    }
    if (m_collect) {
        m_messages.emplace_back(message.text);
    } else {
        printMessage(*m_notices, message.text);
    }
    return Answer::Ok;
}

// Asks again until the answer is one of the buttons; the end of input answers nothing.
Answer ConsoleDialogs::ask(const Message& question)
{
    const bool canCancel = question.buttons == Buttons::YesNoCancel;
    for (;;) {
        *m_notices << '[' << question.title << "] " << question.text
                   << (canCancel ? "  (yes, no or cancel)\n" : "  (yes or no)\n") << std::flush;
        const auto answer = m_lines.readLine(prompt());
        if (!answer) {
            return Answer::None;
        }
        // " Yes " becomes "yes". An empty or unknown word repeats the question, as does "cancel"
        // when only yes and no are offered.
        const auto word = text::toLower(text::trimBlanks(*answer));
        if (word == "y" || word == "yes") {
            return Answer::Yes;
        }
        if (word == "n" || word == "no") {
            return Answer::No;
        }
        if (canCancel && (word == "c" || word == "cancel")) {
            return Answer::Cancel;
        }
    }
}

std::string ConsoleDialogs::askText(std::string_view title, std::string_view prompt)
{
    if (!m_collect) {
        *m_notices << '[' << title << "] " << prompt << '\n' << std::flush;
    }
    // The end of input gives an empty answer, the same as an empty line.
    auto answer = m_lines.readLine(this->prompt()).value_or(std::string{});
    if (m_collect) {
        m_prompts.push_back({std::string(title), std::string(prompt), answer});
    }
    return answer;
}

std::optional<std::filesystem::path> ConsoleDialogs::askFile(const FileRequest& request)
{
    *m_notices << '[' << request.title << "] " << request.filterName << '\n' << std::flush;
    auto answer = m_lines.readLine(prompt());
    // A blank line counts as no file chosen, just as the end of input does.
    if (!answer || text::trimBlanks(*answer).empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(std::string(text::trimBlanks(*answer)));
}

std::vector<std::string> ConsoleDialogs::takeMessages()
{
    // Hands over the list and leaves an empty one, so no message is reported twice.
    return std::exchange(m_messages, {});
}

std::vector<ConsoleDialogs::Prompt> ConsoleDialogs::takePrompts()
{
    return std::exchange(m_prompts, {});
}

}  // namespace rixam::cli
