#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rixam::persons {

// The name of a person who gave none.
inline constexpr std::string_view kAnonymousName = "ANONYMOUS";

// The outcome of starting a conversation with a new person.
struct NewPerson {
    bool created = false;               // false: a male person left the name empty
    std::string name;                   // upper case
    std::string sex;                    // "M" or "F"
    std::vector<std::string> messages;  // message boxes shown on the way, in order
};

// Applies the start window's rules to the name typed for a new male ("M") or
// female ("F") person: blanks trimmed, upper case; a male person with no name
// stops there; fewer than two characters become ANONYMOUS; a name that
// contains the persona's own becomes NIX (male) or NIXA (female).
NewPerson setUpNewPerson(std::string_view typedName, std::string_view sex);

}  // namespace rixam::persons
