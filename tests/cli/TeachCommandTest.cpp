#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::cli {
namespace {

TEST(TeachCommand, StoresTheNormalisedEntryAndPrintsTheStoredReply)
{
    test::TempDir dir;
    const auto run = runWith({"teach", "--dir", dir.path().string(), "Rover ran away?!", "That's too bad, where..."});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "THAT'S TOO BAD, WHERE\n");
    EXPECT_EQ(runWith({"teach", "--dir", dir.path().string(), "--phrase", "dog", ""}).status, 0);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"),
              "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE\r\nTrue\r\nDOG\r\n\r\n");
}

TEST(TeachCommand, TextsStartingWithADashGoAfterTheEndOfTheOptions)
{
    test::TempDir dir;
    EXPECT_EQ(runWith({"teach", "--dir", dir.path().string(), "-HI", "HELLO"}).status, kUsageError);
    const auto run = runWith({"teach", "--dir", dir.path().string(), "--", "-HI", "-HELLO"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), "False\r\n-HI\r\n-HELLO\r\n");
}

TEST(TeachCommand, TheChatAnswersWithWhatWasTaughtWhileLearningIsOn)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    ASSERT_EQ(runWith({"teach", "--dir", directory, "--phrase", "purple cow", "I never saw one"}).status, 0);
    const auto on = runWith({"chat", "--json", "--seed", "3", "--dir", directory}, "I like purple cows!\n");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_EQ(on.objects().at(0)["display"], nlohmann::json::array({"", "I NEVER SAW ONE"}));
    const auto off =
        runWith({"chat", "--json", "--seed", "3", "--dir", directory, "--learning", "off"}, "I like purple cows!\n");
    EXPECT_NE(off.objects().at(0)["display"], nlohmann::json::array({"", "I NEVER SAW ONE"}));
}

TEST(TeachCommand, ChatCreatesAnEmptyKnowledgeFileOnlyWhileLearningIsOn)
{
    test::TempDir off;
    runWith({"chat", "--dir", off.path().string(), "--learning", "off"});
    EXPECT_FALSE(std::filesystem::exists(off / "LEARN.DAT"));
    test::TempDir on;
    runWith({"chat", "--dir", on.path().string()});
    ASSERT_TRUE(std::filesystem::exists(on / "LEARN.DAT"));
    EXPECT_EQ(std::filesystem::file_size(on / "LEARN.DAT"), 0u);
}

TEST(TeachCommand, BadInputGetsAnErrorAndAFailureStatus)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    test::writeFile(dir / "file", "x");
    const std::vector<std::vector<std::string>> cases{
        {"teach", "--dir", directory, "ONLY TRIGGER"},
        {"teach", "--dir", directory, "TWO\nLINES", "REPLY"},
        {"teach", "--dir", (dir / "file").string(), "A", "B"},
    };
    for (const auto& args : cases) {
        const auto run = runWith(args);
        EXPECT_EQ(run.status, kUsageError) << args.at(3);
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "LEARN.DAT"));
}

}  // namespace
}  // namespace rixam::cli
