#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rixam::cli {

// Where the console reads the user's lines from.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end, or nothing at the end of input.
    // `prompt` is shown first where a person is typing.
    virtual std::optional<std::string> readLine(std::string_view prompt) = 0;
};

// The console's streams, injectable so that tests run commands in-process.
struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Standard input and output are a terminal: offer line editing and ask
    // questions.
    bool interactive = false;
};

// Lines of `console.in`: with line editing and history when the console is
// interactive, plain reads otherwise.
std::unique_ptr<LineSource> makeLineSource(Console& console);

}  // namespace rixam::cli
