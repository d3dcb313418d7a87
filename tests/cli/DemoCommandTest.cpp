/*
 * Checks that the demo command, in which the two speakers talk without any input, prints the same
 * dialogue for the same seed and marks who says what.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::cli {
namespace {

TEST(Demo, PrintsTheOpeningAndEachExchangeAsObjects)
{
    test::TempDir dir;
    const std::vector<std::string> args{"demo", "--json", "--seed", "3", "--turns", "4", "--dir", dir.path().string()};
    const auto run = runWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    // The opening is an object too, so 4 turns give 5.
    ASSERT_EQ(objects.size(), 5u);
    const char* speakers[] = {"RIXAM", "RIXAM", "RIXAM", "RIXA", "RIXAM"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["speaker"], speakers[i]) << i;
        EXPECT_TRUE(objects[i]["display"].is_array());
        EXPECT_TRUE(objects[i]["state"].is_object());
        // Rules out keys beyond the three checked above.
        EXPECT_EQ(objects[i].size(), 3u);
    }
    EXPECT_EQ(objects[0]["display"][0], "");
    EXPECT_EQ(runWith(args).out, run.out);  // the same seed, the same dialogue
}

TEST(Demo, PeopleReadWhoSaysWhat)
{
    test::TempDir dir;
    const auto run = runWith({"demo", "--seed", "3", "--turns", "0", "--dir", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // A search back from position 0 can match only at the very start. Zero turns still print the
    // opening.
    EXPECT_EQ(run.out.rfind("RIXAM:\n\n", 0), 0u) << run.out;
    EXPECT_EQ(runWith({"demo", "--turns", "-1"}).status, 2);
}

}  // namespace
}  // namespace rixam::cli
