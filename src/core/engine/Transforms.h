#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// Turns the user's own words into a question: leaves the reply (possibly
// empty) in transformReply and a subject it names in the profile's subject.
void transformSentence(EngineContext& context, std::string sentence);

// The five sentence patterns: leaves their reply parts in patternReply.
void matchSentencePatterns(EngineContext& context, std::string sentence);

}  // namespace rixam
