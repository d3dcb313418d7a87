#include "WindowTexts.h"

#include "MessageBoxButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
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

// Each of a text's places takes the value, which is not filled again; other
// places and a text without the place stay as they are.
TEST(WindowTextsTest, APlaceInATextIsFilled)
{
    const struct {
        std::string_view text, place, value, expected;
    } cases[] = {
        {kEditorEntryName, "number", "2", "ENTRY: 2"},
        {kEditorEntryName, "number", "", "ENTRY: "},
        {kEditorEntryName, "file", "2", "ENTRY: {number}"},
        {"{number} of {number}", "number", "1", "1 of 1"},
        {"{number}", "number", "{number}", "{number}"},
        {"no place", "number", "1", "no place"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filled(c.text, c.place, c.value), c.expected) << c.text << " " << c.place;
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

std::set<std::string> namesOf(std::span<const NamedText> texts)
{
    std::set<std::string> names;
    for (const auto& text : texts) {
        names.emplace(text.name);
    }
    return names;
}

// Every name the page's HTML and scripts take a text by, with the file it is in.
std::vector<std::pair<std::string, std::string>> namesUsedIn(const std::regex& use, std::string_view extension)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : std::filesystem::directory_iterator(RIXAM_PAGE_DIR)) {
        if (entry.path().extension() != extension) {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream content;
        content << file.rdbuf();
        const std::string text = content.str();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), use); match != std::sregex_iterator();
             ++match) {
            found.emplace_back(entry.path().filename().string(), (*match)[1]);
        }
    }
    return found;
}

// A name the table lacks would leave a caption empty, or show "undefined".
TEST(WindowTextsTest, EveryTextThePageTakesIsInTheTable)
{
    auto names = namesOf(windowTexts());
    for (const auto& list : windowLines()) {
        names.emplace(list.name);
    }
    const auto early = namesOf(startupTexts());

    const auto inHtml = namesUsedIn(std::regex(R"re(data-(?:text|label|description|tip|placeholder|keys)="(\w+)")re"), ".html");
    EXPECT_GT(inHtml.size(), 50U);
    for (const auto& [file, name] : inHtml) {
        EXPECT_TRUE(names.contains(name)) << file << ": " << name;
    }
    const auto inScripts = namesUsedIn(std::regex(R"((?:^|[^\w-])texts\.(\w+))"), ".js");
    EXPECT_FALSE(inScripts.empty());
    for (const auto& [file, name] : inScripts) {
        EXPECT_TRUE(names.contains(name)) << file << ": " << name;
    }
    for (const auto& [file, name] : namesUsedIn(std::regex(R"(\bstartupTexts\.(\w+))"), ".js")) {
        EXPECT_TRUE(early.contains(name)) << file << ": " << name;
    }
}

// Each kind of box has one row, and Esc answers as one of its buttons does.
TEST(WindowTextsTest, EveryKindOfMessageBoxHasItsButtonsAndAWayOut)
{
    for (const auto buttons : {Buttons::Ok, Buttons::YesNo, Buttons::YesNoCancel}) {
        const auto rows = std::count_if(kBoxButtons.begin(), kBoxButtons.end(),
                                        [&](const BoxButtons& row) { return row.buttons == buttons; });
        EXPECT_EQ(rows, 1) << static_cast<int>(buttons);
    }
    for (const auto& row : kBoxButtons) {
        EXPECT_TRUE(std::any_of(row.choices.begin(), row.choices.end(), [&](const BoxButton& choice) {
            return choice.answer == row.escape;
        })) << static_cast<int>(row.buttons);
    }
}

}  // namespace
}  // namespace rixam::presentation
