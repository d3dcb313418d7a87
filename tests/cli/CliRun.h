#pragma once

// Runs the console in-process with its own streams.

#include "Command.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace rixam::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;

    // Standard output as one JSON object per line.
    std::vector<nlohmann::json> objects() const
    {
        std::vector<nlohmann::json> parsed;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            parsed.push_back(nlohmann::json::parse(line));
        }
        return parsed;
    }
};

inline CliRun runWith(const std::vector<std::string>& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    cli::Console console{in, out, err, false};
    CliRun run;
    run.status = cli::runCli(args, console);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace rixam::test
