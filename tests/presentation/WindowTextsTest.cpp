#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rixam::presentation {
namespace {

// A front end takes the texts by name: two under one name would lose one.
TEST(WindowTextsTest, EveryTextAndListHasANameOfItsOwn)
{
    std::set<std::string> names;
    for (const auto& text : windowTexts()) {
        EXPECT_FALSE(text.name.empty());
        EXPECT_FALSE(text.text.empty()) << text.name;
        EXPECT_TRUE(names.emplace(text.name).second) << text.name;
    }
    for (const auto& list : windowLines()) {
        EXPECT_FALSE(list.lines.empty()) << list.name;
        EXPECT_TRUE(names.emplace(list.name).second) << list.name;
    }
}

// The page writes these into a file of its own when it is built; each must be
// the text the module answers under the same name.
TEST(WindowTextsTest, TheTextsShownBeforeThePagesModuleAreTheTablesOwn)
{
    for (const auto& early : startupTexts()) {
        bool found = false;
        for (const auto& text : windowTexts()) {
            if (text.name == early.name) {
                EXPECT_EQ(text.text, early.text) << early.name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << early.name;
    }
}

}  // namespace
}  // namespace rixam::presentation
