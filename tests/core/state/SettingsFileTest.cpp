/*
 * Checks that loading settings lays a JSON object's values over the defaults, takes a missing file
 * as no overrides, and throws SettingsError for content it can't accept.
 */
#include "state/SettingsFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam {
namespace {

TEST(SettingsFile, MissingFileGivesTheDefaults)
{
    test::TempDir dir;
    EXPECT_EQ(loadSettings(dir / "settings.json"), Settings{});
}

TEST(SettingsFile, OverridesOnlyTheKeysItNames)
{
    test::TempDir dir;
    test::writeFile(dir / "s.json", R"({"homePage": "www.example.org", "rudenessRemarkPercent": 10, "speech": false,
                                     "keepConversations": true})");
    const auto settings = loadSettings(dir / "s.json");
    // The home page is upper-cased on loading.
    EXPECT_EQ(settings.homePage, "WWW.EXAMPLE.ORG");
    EXPECT_EQ(settings.rudenessRemarkPercent, 10);
    EXPECT_FALSE(settings.speech);
    EXPECT_TRUE(settings.keepConversations);
    // Shows that the default is false, so the true above came from the file.
    EXPECT_FALSE(Settings{}.keepConversations);
    EXPECT_EQ(settings.bestFriend, Settings{}.bestFriend);
}

TEST(SettingsFile, RejectsBrokenFiles)
{
    test::TempDir dir;
    // In turn: cut short, not an object, a key in the wrong case, a number for text, a percentage
    // over 100, and text and a number for booleans.
    for (const std::string bytes : {"{", "[1]", R"({"homepage": "x"})", R"({"homePage": 3})",
                                    R"({"rudenessRemarkPercent": 101})", R"({"speech": "off"})",
                                    R"({"keepConversations": 1})"}) {
        test::writeFile(dir / "s.json", bytes);
        EXPECT_THROW(loadSettings(dir / "s.json"), SettingsError) << bytes;
    }
}

}  // namespace
}  // namespace rixam
