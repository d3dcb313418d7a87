/*
 * Checks how a typed name and a chosen sex become a new person. The name is trimmed and
 * upper-cased first, then refused, kept or replaced, and a replacement comes with a message.
 */
#include "persons/PersonSetup.h"

#include <gtest/gtest.h>

namespace rixam::persons {
namespace {

using Messages = std::vector<std::string>;

TEST(NewPerson, AppliesTheStartWindowsNameRules)
{
    struct Case {
        std::string_view typed;
        std::string_view sex;
        bool created;
        std::string_view name;
        Messages messages;
    };
    // An empty name is refused for M but becomes ANONYMOUS for F, and a single letter is too short
    // to keep. A name with RIX at its start or its end turns into NIX or NIXA, depending on the
    // sex.
    const Case cases[] = {
        {"  john smith  ", "M", true, "JOHN SMITH", {}},
        {"", "M", false, "", {}},
        {"   ", "M", false, "", {}},
        {"", "F", true, "ANONYMOUS", {"Your name is ANONYMOUS."}},
        {"j", "M", true, "ANONYMOUS", {"Your name is ANONYMOUS."}},
        {"jo", "M", true, "JO", {}},
        {"rixanne", "M", true, "NIX", {"That can't be your name.  THAT'S MY NAME!  I'll call you NIX."}},
        {"rixanne", "F", true, "NIXA", {"That can't be your name.  THAT'S MY NAME!  I'll call you NIXA."}},
        {"marix", "M", true, "NIX", {"That can't be your name.  THAT'S MY NAME!  I'll call you NIX."}},
        {"ANONYMOUS", "M", true, "ANONYMOUS", {}},
    };
    for (const auto& c : cases) {
        const auto person = setUpNewPerson(c.typed, c.sex);
        EXPECT_EQ(person.created, c.created) << c.typed;
        EXPECT_EQ(person.name, c.name) << c.typed;
        EXPECT_EQ(person.messages, c.messages) << c.typed;
        if (person.created) {
            EXPECT_EQ(person.sex, c.sex);
        }
    }
}

}  // namespace
}  // namespace rixam::persons
