#pragma once

#include "Console.h"

#include "state/Conversation.h"

#include <filesystem>
#include <string_view>

namespace rixam::cli {

// What happens to the person when the input ends and the persona did not
// end the program: asked, saved to the person file, recited, or nothing.
enum class OnExit { Ask, Save, Summary, None };

OnExit onExitFromName(std::string_view name);  // "ask", "save", "summary" or "none"

enum class ExitOutcome {
    Left,      // the conversation is over
    Stay,      // the person cancelled: the conversation goes on
    SaveFailed // over, but the person file could not be written
};

// Runs the exit flow for `choice`. A question is asked through `lines`;
// questions and notices go to standard error with `json`, else to standard
// output; the saved or recited messages go to standard output, as one JSON
// object {"exit", "messages"} with `json`, else as marked lines.
ExitOutcome runExitFlow(OnExit choice, const Conversation& conversation, const std::filesystem::path& directory,
                        LineSource& lines, Console& console, bool json);

}  // namespace rixam::cli
