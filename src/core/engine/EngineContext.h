#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "state/Conversation.h"
#include "state/Settings.h"

namespace rixam {

// What the engine's procedures work on: the conversation's state and the
// injected chance, clock and settings.
struct EngineContext {
    Conversation& conversation;
    RandomSource& random;
    const Clock& clock;
    const Settings& settings;
};

}  // namespace rixam
