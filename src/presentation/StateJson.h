#pragma once

#include "state/Conversation.h"

#include <nlohmann/json.hpp>

namespace rixam::presentation {

// The conversation's state as the console's --json and the page show it:
// name, sex, the ten counts by name, subject and the pending topics and question.
nlohmann::json stateJson(const Conversation& conversation);

}  // namespace rixam::presentation
