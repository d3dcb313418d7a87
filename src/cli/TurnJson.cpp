/*
 * Builds the JSON object for a finished turn and writes such objects one per line, so that a
 * reader can split the output at newlines.
 */
#include "TurnJson.h"

#include "StateJson.h"

#include <ostream>

namespace rixam::cli {

nlohmann::json turnJson(const TurnResult& result, ConsoleDialogs& dialogs, const Conversation& conversation)
{
    nlohmann::json prompts = nlohmann::json::array();
    for (const auto& prompt : dialogs.takePrompts()) {
        prompts.push_back({{"title", prompt.title}, {"prompt", prompt.prompt}, {"answer", prompt.answer}});
    }
    // "spoken" is null, not left out, when the turn has no speech text.
    return {
        {"display", result.display},
        {"spoken", result.spoken ? nlohmann::json(*result.spoken) : nlohmann::json(nullptr)},
        {"messages", dialogs.takeMessages()},
        {"prompts", std::move(prompts)},
        {"ended", result.programEnded},
        {"state", stateJson(conversation)},
    };
}

void writeJsonLine(std::ostream& out, const nlohmann::json& object)
{
    // Indent -1 keeps the object on one line; the default error handler would throw on invalid
    // UTF-8.
    out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace rixam::cli
