// Rule set A: tiers 1 to 7.

#include "engine/RuleSetA.h"

namespace rixam {

void ruleSetATier1(Turn& /*turn*/) {}
void ruleSetATier2(Turn& /*turn*/) {}
void ruleSetATier3Opening(Turn& /*turn*/) {}
void ruleSetATier3Closing(Turn& /*turn*/) {}
void ruleSetATier4(Turn& /*turn*/) {}
void ruleSetATier5(Turn& /*turn*/) {}
void ruleSetATier6(Turn& /*turn*/) {}
void ruleSetATier7(Turn& /*turn*/) {}

}  // namespace rixam
