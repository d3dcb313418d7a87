#pragma once

#include <string>

namespace rixam {

// Flags and remembered words of rule set A's families. They live for one
// turn: they start unset when the turn starts and a family resets its own
// after use; nothing resets them between the sentences of one turn.
struct RuleSetAState {
    bool toldSomething = false;  // "TELL ME ... SOMETHING ..."
    bool answeredAbout = false;  // a "TELL ME ... ABOUT ..." line was given
    bool pet = false;            // a pet word was asked about
    bool machines = false;       // "COMPUTERS ARE" / "MACHINES ARE"
    bool selfAnswered = false;   // a question about the persona's sex was answered
    bool nameCalling = false;    // "YOU ARE", "YOU'RE", "YOU MUST BE", ...
    std::string insultWord;
    std::string complimentWord;
};

}  // namespace rixam
