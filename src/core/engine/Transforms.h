#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// What the transforms made of a sentence: the reply (possibly empty) and the
// subject it names (empty: none).
struct TransformAnswer {
    std::string reply;
    std::string subject;
};

// Turns the user's own words into a question; a template may leave a topic
// pending.
TransformAnswer transformSentence(EngineContext& context, std::string sentence);

// The reply parts of the five sentence patterns, empty when none matches.
std::string matchSentencePatterns(EngineContext& context, std::string_view sentence);

}  // namespace rixam
