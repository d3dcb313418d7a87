#include "HelpWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rixam::presentation {
namespace {

class ScriptedViewer final : public HelpViewer {
public:
    bool openHelpDocument() override { return opens; }
    bool opens = true;
};

// A text by its size, its second line and its last line, as shown.
struct Shown {
    std::size_t size;
    std::string second;
    std::string last;
    bool operator==(const Shown&) const = default;
};

Shown shown(const HelpWindow& window)
{
    const auto lines = window.lines();
    if (lines.size() < 2) {
        return {lines.size(), {}, {}};
    }
    return {lines.size(), std::string(lines[1]), std::string(lines.back())};
}

const Shown kWelcome = {10, "", "                      Click Detailed Help for more Help."};

// Every print replaces what was shown, whatever it was, and activation
// prints the welcome again over any text.
TEST(HelpWindowTest, EachTextReplacesTheOneShownAndActivationBringsBackTheWelcome)
{
    struct Case {
        HelpText text;
        Shown expected;
    };
    const Case cases[] = {
        {HelpText::WhatIsRix, {17, "        What is Rix?", "   learn from my user and remember the user."}},
        {HelpText::HowToUse, {14, "        How do I use Rix?", "   *To teach Rix new things please click detailed help"}},
        {HelpText::Features, {12, "        Features & Support", "          (CLICK ON DETAILED HELP FOR MUCH MORE INFO)"}},
    };
    for (const auto& c : cases) {
        for (const auto before : {HelpText::WhatIsRix, HelpText::HowToUse, HelpText::Features}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(before) << " then " << static_cast<int>(c.text));
            ScriptedViewer viewer;
            HelpWindow window(viewer);
            EXPECT_TRUE(window.lines().empty());
            window.activate();
            EXPECT_EQ(shown(window), kWelcome);
            // Lines are printed as they are, leading spaces and empty lines too.
            EXPECT_EQ(std::vector<std::string_view>(window.lines().begin(), window.lines().begin() + 5),
                      (std::vector<std::string_view>{
                          "", "", "", "              *************************************************",
                          "              *     WELCOME TO RIXAM (THAT'S ME!!!!!!!!)     *"}));
            window.print(before);
            window.print(c.text);
            EXPECT_EQ(shown(window), c.expected);
            EXPECT_EQ(window.lines().front(), "");
            window.activate();
            EXPECT_EQ(shown(window), kWelcome);
        }
    }
}

// A help document that cannot be opened is said so; the window stays as it was.
TEST(HelpWindowTest, AMissingHelpViewerIsSaidAndTheTextStays)
{
    ScriptedViewer viewer;
    HelpWindow window(viewer);
    window.activate();
    window.print(HelpText::HowToUse);
    EXPECT_TRUE(window.detailedHelp().empty());
    viewer.opens = false;
    EXPECT_EQ(window.detailedHelp(),
              (Effects{{.kind = Effect::Kind::Message,
                        .text = "Could not find Write.  Please open README.WRI from WRITE to get help."}}));
    EXPECT_EQ(shown(window).second, "        How do I use Rix?");
}

}  // namespace
}  // namespace rixam::presentation
