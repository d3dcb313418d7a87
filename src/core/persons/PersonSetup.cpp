/*
 * Turns a typed name and a sex into a ready person, working on the trimmed, upper-case name from
 * the first check on.
 */
#include "persons/PersonSetup.h"

#include "util/Text.h"

namespace rixam::persons {

namespace {

// The name test looks at start positions 1 to 200 only.
constexpr std::size_t kSearchedStarts = 200;

}  // namespace

NewPerson setUpNewPerson(std::string_view typedName, std::string_view sex)
{
    NewPerson person;
    person.name = text::toUpper(text::trimTrailingBlanks(text::trimLeadingBlanks(typedName)));
    // Anything other than exactly "F" counts as male.
    const bool male = sex != "F";
    if (male && person.name.empty()) {
        return person;
    }
    person.created = true;
    person.sex = male ? "M" : "F";

    // A female person without a name gets here too, with a count of 0.
    if (text::charCount(person.name) < 2) {
        person.messages.emplace_back("Your name is ANONYMOUS.");
        person.name = kAnonymousName;
    }
    // Two extra characters let a three-letter match begin at position 200 and end at 202.
    const auto searched = text::firstChars(person.name, kSearchedStarts + 2);
    if (text::containsKeyword(searched, "RIX")) {
        if (male) {
            person.messages.emplace_back("That can't be your name.  THAT'S MY NAME!  I'll call you NIX.");
            person.name = "NIX";
        } else {
            person.messages.emplace_back("That can't be your name.  THAT'S MY NAME!  I'll call you NIXA.");
            person.name = "NIXA";
        }
    }
    return person;
}

}  // namespace rixam::persons
