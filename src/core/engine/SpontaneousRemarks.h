#pragma once

#include "engine/EngineContext.h"

namespace rixam {

// Draws a remark of the persona's own: extraReply becomes "@" and the remark.
void makeSpontaneousRemark(EngineContext& context);

}  // namespace rixam
