/*
 * Supplies input lines one at a time behind a common interface, from a plain stream or from a
 * terminal with editing and history. The factory chooses by the console's interactive flag. Both
 * sources return lines without their ending and nothing at end of input, which keeps a blank line
 * distinct from the end.
 */
#include "Console.h"

#include <editline/readline.h>

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace rixam::cli {

namespace {

class StreamLineSource final : public LineSource {
public:
    explicit StreamLineSource(Console& console)
        : m_console(console)
    {
    }

    std::optional<std::string> readLine(std::string_view prompt) override
    {
        if (m_console.interactive && !prompt.empty()) {
            m_console.out << prompt << std::flush;
        }
        std::string line;
        // A last line without a newline is still returned, since getline fails only when it
        // extracts nothing; the call after it reports the end.
        if (!std::getline(m_console.in, line)) {
            return std::nullopt;
        }
        // Input with CRLF endings keeps the carriage return after getline, so "yes\r" becomes
        // "yes" here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }

private:
    Console& m_console;
};

// A terminal: libedit gives line editing and a history of the typed lines.
class EditLineSource final : public LineSource {
public:
    explicit EditLineSource(std::ostream& out)
        : m_out(out)
    {
    }

    std::optional<std::string> readLine(std::string_view prompt) override
    {
        // readline needs a terminated string, which a string_view does not promise.
        const std::string shown(prompt);
        char* raw = ::readline(shown.c_str());
        if (raw == nullptr) {
            if (!prompt.empty()) {
                m_out << '\n' << std::flush;  // end the line the prompt stands on
            }
            return std::nullopt;
        }
        std::string line(raw);
        // The buffer from readline belongs to the caller and is released once its text has been
        // copied.
        std::free(raw);  // NOLINT: allocated by the C library
        if (!line.empty()) {
            ::add_history(line.c_str());
        }
        return line;
    }

private:
    std::ostream& m_out;
};

}  // namespace

std::unique_ptr<LineSource> makeLineSource(Console& console)
{
    if (console.interactive) {
        return std::make_unique<EditLineSource>(console.out);
    }
    return std::make_unique<StreamLineSource>(console);
}

}  // namespace rixam::cli
