#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// What rule set B said to a sentence: its reply (empty when nothing fired)
// and the subject it chose (empty: none); or, instead of both, that a
// spontaneous remark should answer.
struct RuleSetBAnswer {
    std::string reply;
    std::string subject;
    bool remarkRequested = false;
};

// Rule set B, run once per sentence on a copy of it.
RuleSetBAnswer runRuleSetB(EngineContext& context, std::string sentence);

}  // namespace rixam
