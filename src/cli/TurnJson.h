#pragma once

#include "ConsoleDialogs.h"

#include "StateJson.h"

#include "engine/ReplyEngine.h"
#include "state/Conversation.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace rixam::cli {

// The conversation's state as the console's JSON shows it (the page's too).
using presentation::stateJson;

// One turn's JSON object: display lines, spoken text, messages, prompts,
// whether the persona ended the program, and the state after the turn.
nlohmann::json turnJson(const TurnResult& result, ConsoleDialogs& dialogs, const Conversation& conversation);

// One JSON object on one line, flushed; text that is not valid UTF-8 is
// replaced rather than refused.
void writeJsonLine(std::ostream& out, const nlohmann::json& object);

}  // namespace rixam::cli
