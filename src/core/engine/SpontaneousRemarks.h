#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// Draws a remark of the persona's own: "@" and the remark. A remark that asks
// a question leaves its topic pending.
std::string makeSpontaneousRemark(EngineContext& context);

}  // namespace rixam
