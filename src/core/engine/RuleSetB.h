#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// The marker rule set B leaves in extraReply when it wants a spontaneous remark.
inline constexpr std::string_view kRemarkRequest = "RIXAM RULES!";

// Rule set B, run once per sentence on a copy of it: leaves its reply in
// extraReply (the marker above, or empty when nothing fired) and a subject it
// chose in the profile's subject.
void runRuleSetB(EngineContext& context, std::string sentence);

}  // namespace rixam
