/*
 * Runs the teach command against a temporary data directory and checks the exit status, the output
 * and the exact bytes left in LEARN.DAT. An entry there is three lines: a True or False flag, the
 * trigger and the reply. Several tests then start a separate chat or knowledge run on the same
 * directory, so an answer that comes back has passed through the file. The later tests cover files
 * that are not regular ones and arguments that must be refused without writing.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace rixam::cli {
namespace {

TEST(TeachCommand, StoresTheNormalisedEntryAndPrintsTheStoredReply)
{
    test::TempDir dir;
    // Both texts are upper-cased and lose their closing punctuation, while marks inside stay:
    // "That's too bad, where..." keeps its apostrophe and comma and loses only the three dots.
    const auto run = runWith({"teach", "--dir", dir.path().string(), "Rover ran away?!", "That's too bad, where..."});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "THAT'S TOO BAD, WHERE\n");
    // An empty reply is accepted and still takes up its line, so the entry keeps its three lines
    // and a later one would not shift.
    EXPECT_EQ(runWith({"teach", "--dir", dir.path().string(), "--phrase", "dog", ""}).status, 0);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"),
              "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE\r\nTrue\r\nDOG\r\n\r\n");
}

TEST(TeachCommand, TextsStartingWithADashGoAfterTheEndOfTheOptions)
{
    test::TempDir dir;
    // Without "--" the text -HI is taken for an option. The exact file comparison below also shows
    // that this refused run stored nothing.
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
    // Same seed, line and directory as before, so only the learning switch can change the answer.
    const auto off =
        runWith({"chat", "--json", "--seed", "3", "--dir", directory, "--learning", "off"}, "I like purple cows!\n");
    EXPECT_NE(off.objects().at(0)["display"], nlohmann::json::array({"", "I NEVER SAW ONE"}));
}

// A knowledge file whose lines end in CR alone keeps every entry through a
// teach, and answers and lists like any other.
TEST(TeachCommand, KeepsEveryEntryOfAFileOfLinesEndedByCrAlone)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    test::writeFile(dir / "LEARN.DAT", "False\rROVER RAN AWAY\rTOO BAD\rTrue\rDOG\rWOOF\r");
    ASSERT_EQ(runWith({"teach", "--dir", directory, "cat", "meow"}).status, 0);
    // The old bytes stay as they were. One LF after the last CR completes a CR LF, which reads as
    // a single line end, so no blank line slips in before the new flag.
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"),
              "False\rROVER RAN AWAY\rTOO BAD\rTrue\rDOG\rWOOF\r\nFalse\r\nCAT\r\nMEOW\r\n");
    const auto list = runWith({"knowledge", "--dir", directory, "--json", "list"});
    ASSERT_EQ(list.status, 0) << list.err;
    // Nine lines make three entries; one line too many or too few would regroup the flags,
    // triggers and replies.
    EXPECT_EQ(list.objects().size(), 3U);
    const auto chat = runWith({"chat", "--json", "--seed", "3", "--dir", directory}, "Rover ran away\nhot dog\ncat\n");
    ASSERT_EQ(chat.status, 0) << chat.err;
    EXPECT_EQ(chat.objects().at(0)["display"], nlohmann::json::array({"", "TOO BAD"}));
    EXPECT_EQ(chat.objects().at(1)["display"], nlohmann::json::array({"", "WOOF"}));
    EXPECT_EQ(chat.objects().at(2)["display"], nlohmann::json::array({"", "MEOW"}));
}

// Typed bytes that are not UTF-8 are code page 1252, in teaching and in
// chatting alike, and leave the entries taught before as they were.
TEST(TeachCommand, TypedBytesAreDecodedAsFileBytesAre)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    // This is valid UTF-8 with letters that code page 1252 lacks. The literal is split before D
    // because D is a hex digit and would be read as part of the \x93 escape.
    ASSERT_EQ(runWith({"teach", "--dir", directory, "\xC5\x81\xC3\x93" "D\xC5\xB9", "CITY"}).status, 0);
    // A lone E9 byte is not valid UTF-8. Appended raw, it would stop the whole file from being
    // UTF-8 and spoil the entry taught before.
    ASSERT_EQ(runWith({"teach", "--dir", directory, "caf\xE9", "COFFEE"}).status, 0);
    const auto chat = runWith({"chat", "--json", "--seed", "3", "--dir", directory}, "\xC5\x81\xC3\x93" "D\xC5\xB9\ncaf\xE9\n");
    ASSERT_EQ(chat.status, 0) << chat.err;
    EXPECT_EQ(chat.objects().at(0)["display"], nlohmann::json::array({"", "CITY"}));
    EXPECT_EQ(chat.objects().at(1)["display"], nlohmann::json::array({"", "COFFEE"}));
}

TEST(TeachCommand, ChatCreatesAnEmptyKnowledgeFileOnlyWhileLearningIsOn)
{
    test::TempDir off;
    runWith({"chat", "--dir", off.path().string(), "--learning", "off"});
    EXPECT_FALSE(std::filesystem::exists(off / "LEARN.DAT"));
    test::TempDir on;
    runWith({"chat", "--dir", on.path().string()});
    // Asserted rather than expected, because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::exists(on / "LEARN.DAT"));
    EXPECT_EQ(std::filesystem::file_size(on / "LEARN.DAT"), 0u);
}

// Neither teaching nor chatting reads a FIFO, a device or a link in place of
// a knowledge file, nor writes through a link.
TEST(TeachCommand, SpecialFilesAreNeitherWaitedForNorWrittenThrough)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    // Opening a FIFO for reading normally blocks until a writer appears, so a chat that simply
    // opened these would hang here.
    ASSERT_EQ(::mkfifo((dir / "MOREKNOW.RIX").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "LEARN.DAT").c_str(), 0644), 0);
    EXPECT_EQ(runWith({"chat", "--dir", directory, "--on-exit", "none"}, "hello\n").status, 0);
    auto run = runWith({"teach", "--dir", directory, "a", "b"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;

    std::filesystem::remove(dir / "LEARN.DAT");
    std::filesystem::create_symlink("/dev/full", dir / "LEARN.DAT");
    EXPECT_EQ(runWith({"teach", "--dir", directory, "a", "b"}).status, 1);
    std::filesystem::remove(dir / "LEARN.DAT");
    // Creating a file through this link would make OUTSIDE appear, so its absence at the end shows
    // that neither command followed the link.
    std::filesystem::create_symlink(dir / "OUTSIDE", dir / "LEARN.DAT");  // dangling
    runWith({"chat", "--dir", directory, "--on-exit", "none"}, "hello\n");
    EXPECT_EQ(runWith({"teach", "--dir", directory, "a", "b"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "OUTSIDE"));
}

TEST(TeachCommand, BadInputGetsAnErrorAndAFailureStatus)
{
    test::TempDir dir;
    const std::string directory = dir.path().string();
    test::writeFile(dir / "file", "x");
    // In turn: a missing reply, a line break that would upset the three-line layout, and a data
    // directory that is really a file.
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
