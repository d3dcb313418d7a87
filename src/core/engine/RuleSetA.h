#pragma once

#include "engine/RuleTable.h"
#include "engine/Turn.h"

// Rule set A: the keyword rules tested inside the reply pipeline, in the
// order the pipeline calls them. Each works on the turn's working sentence,
// buffer and counts.
namespace rixam {

void swearWordFamily(Turn& turn);        // before the yes/no question tracker
void ruleSetAFirstBlock(Turn& turn);     // apology ... "YES OR NO"
void ruleSetASecondBlock(Turn& turn);    // "TELL ME" ... apologies; may finish the sentence
void ruleSetATier1(Turn& turn);
void ruleSetATier2(Turn& turn);
void ruleSetATier3Opening(Turn& turn);   // tier 3 up to the transform calls
void ruleSetATier3Closing(Turn& turn);   // tier 3 after them
void ruleSetATier4(Turn& turn);          // sets the name flag
void ruleSetATier5(Turn& turn);
void ruleSetATier6(Turn& turn);
void ruleSetATier7(Turn& turn);

// Appends one insult line; the 20th call in a turn ends the program.
void insultGenerator(Turn& turn);

// The ordered rows and families of each table, one entry per row so they
// can be read against the rule tables; tier 3 comes in two parts around the
// transform calls.
const rules::Steps<Turn>& firstBlockRules();
const rules::Steps<Turn>& secondBlockRules();
const rules::Steps<Turn>& tier1Rules();
const rules::Steps<Turn>& tier2Rules();
const rules::Steps<Turn>& tier3OpeningRules();
const rules::Steps<Turn>& tier3ClosingRules();
const rules::Steps<Turn>& tier4Rules();
const rules::Steps<Turn>& tier5Rules();
const rules::Steps<Turn>& tier6Rules();
const rules::Steps<Turn>& tier7Rules();

}  // namespace rixam
