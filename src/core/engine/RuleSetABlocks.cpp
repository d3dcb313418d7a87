// Rule set A: the swear-word family, the first and the second block, and the
// insult generator.

#include "engine/RuleSetA.h"

namespace rixam {

void swearWordFamily(Turn& /*turn*/) {}
void ruleSetAFirstBlock(Turn& /*turn*/) {}
void ruleSetASecondBlock(Turn& /*turn*/) {}
void insultGenerator(Turn& /*turn*/) {}

}  // namespace rixam
