#pragma once

namespace rixam {

// Flags of rule set A's families that one family sets and a later one reads.
// They start unset when the turn starts; the family that reads a flag resets
// it, so every sentence of a turn is judged on its own.
struct RuleSetAState {
    bool toldSomething = false;  // "TELL ME ... ABOUT ... SOMETHING": no spontaneous remark
};

}  // namespace rixam
