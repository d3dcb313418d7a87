/*
 * Runs the knowledge command on a LEARN.DAT in a scratch directory and checks the exit status, the
 * messages and the exact bytes of the file. The fixture writes two entries before each test, and
 * tests that need other contents overwrite or remove the file first. Commands go through
 * knowledge(), which adds the directory and checks after each run that no scratch copy remains.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace rixam::cli {
namespace {

// Two entries of three lines each: False for a sentence or True for a phrase, then the trigger,
// then the reply. A comma belongs to the reply and does not split it.
const std::string kEntries = "False\r\nROVER RAN AWAY\r\nTOO BAD, REALLY\r\nTrue\r\nDOG\r\nWOOF\r\n";

class KnowledgeCommandTest : public ::testing::Test {
protected:
    KnowledgeCommandTest() { test::writeFile(learnFile(), kEntries); }

    CliRun knowledge(std::vector<std::string> args) const
    {
        // The options go in front of what the test passes, so "list" runs as "knowledge --dir DIR
        // list".
        args.insert(args.begin(), {"knowledge", "--dir", dir.path().string()});
        auto run = runWith(args);
        EXPECT_FALSE(std::filesystem::exists(dir / "LEARNTMP.TMP")) << "scratch copy left behind";
        return run;
    }
    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }

    // Members are built before the constructor's body runs, so learnFile() can already use the
    // directory there.
    test::TempDir dir;
};

TEST_F(KnowledgeCommandTest, ListsEveryCompleteEntry)
{
    // The third entry breaks off after its trigger. Listing leaves it out without an error and
    // does not touch the file.
    test::writeFile(learnFile(), kEntries + "True\r\nLEFT\r\n");
    const auto json = knowledge({"--json", "list"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto objects = json.objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], (nlohmann::json{{"entry", 1}, {"phrase", false}, {"trigger", "ROVER RAN AWAY"},
                                          {"reply", "TOO BAD, REALLY"}}));
    EXPECT_EQ(objects[1], (nlohmann::json{{"entry", 2}, {"phrase", true}, {"trigger", "DOG"}, {"reply", "WOOF"}}));

    const auto human = knowledge({"list"});
    EXPECT_EQ(human.status, 0);
    EXPECT_NE(human.out.find("ROVER RAN AWAY"), std::string::npos);
    EXPECT_NE(human.out.find("TOO BAD, REALLY"), std::string::npos);
    EXPECT_EQ(test::readFile(learnFile()), kEntries + "True\r\nLEFT\r\n");
}

TEST_F(KnowledgeCommandTest, ListingAnEmptyOrMissingFileShowsTheEditorsMessage)
{
    // A lone flag line is no complete entry, so the file counts as empty. A missing file gets
    // another message, but both succeed.
    test::writeFile(learnFile(), "True\r\n");
    auto run = knowledge({"--json", "list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "THIS FILE IS EMPTY\n");
    std::filesystem::remove(learnFile());
    run = knowledge({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE\n");
}

// A file that is there but cannot be read is a failure, with the reason.
TEST_F(KnowledgeCommandTest, ListingAFileThatCannotBeReadFailsAndSaysWhy)
{
    std::filesystem::remove(learnFile());
    // A directory in the file's place cannot be read as a file, whatever rights the user has.
    std::filesystem::create_directory(learnFile());
    auto run = knowledge({"list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE\n"
                       "rixam-cli: cannot read " + learnFile().string() + ": Is a directory\n");
    // mkfifo fails if the name is taken, so the directory has to go first.
    std::filesystem::remove(learnFile());
    ASSERT_EQ(::mkfifo(learnFile().c_str(), 0644), 0);
    run = knowledge({"list"});  // does not wait for a writer
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;

    test::writeFile(dir / "FILE", "");
    // Calls runWith itself, because knowledge() would put the fixture's directory in front.
    run = runWith({"knowledge", "--dir", (dir / "FILE").string(), "list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Not a directory"), std::string::npos) << run.err;
}

// The steps build on each other. Deleting entry 1 moves "cat" up from 2 to 1, so the second delete
// names the same number and takes the last entry, and with it the file.
TEST_F(KnowledgeCommandTest, ReplaceAndDeleteRewriteTheFile)
{
    // --sentence turns the entry's flag from True to False. The texts are stored as typed, not in
    // capitals.
    auto run = knowledge({"replace", "2", "--sentence", "cat", "meow, as typed"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readFile(learnFile()),
              "False\r\nROVER RAN AWAY\r\nTOO BAD, REALLY\r\nFalse\r\ncat\r\nmeow, as typed\r\n");
    run = knowledge({"delete", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readFile(learnFile()), "False\r\ncat\r\nmeow, as typed\r\n");
    run = knowledge({"delete", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "FILE IS NOW EMPTY\n");
    EXPECT_FALSE(std::filesystem::exists(learnFile()));
}

TEST_F(KnowledgeCommandTest, AFailingReplaceReportsTheErrorAndKeepsTheFile)
{
    // Entry 1 is complete, but the one cut off at the end makes the rewriting fail. Listing puts
    // up with such an entry; replacing must refuse and leave the old file whole.
    const std::string original = kEntries + "True\r\nLEFT\r\n";
    test::writeFile(learnFile(), original);
    const auto run = knowledge({"replace", "1", "--phrase", "NEW", "REPLY"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 62) SORRY\n");
    EXPECT_EQ(test::readFile(learnFile()), original);
}

TEST_F(KnowledgeCommandTest, BadInputGetsAnErrorAndChangesNothing)
{
    // The mistakes are a number outside 1 to 2 or none at all, no kind or both kinds, a missing
    // reply, a line break that would upset the three-line layout, clear without --yes, an extra
    // word and no command.
    const std::vector<std::vector<std::string>> cases{
        {"delete", "3"},
        {"delete", "0"},
        {"delete", "one"},
        {"replace", "1", "CAT", "MEOW"},
        {"replace", "1", "--phrase", "--sentence", "CAT", "MEOW"},
        {"replace", "1", "--phrase", "CAT"},
        {"replace", "1", "--phrase", "CAT", "TWO\nLINES"},
        {"clear"},
        {"list", "extra"},
        {},
    };
    for (const auto& args : cases) {
        const auto run = knowledge(args);
        EXPECT_EQ(run.status, kUsageError) << (args.empty() ? "(none)" : args.back());
        EXPECT_FALSE(run.err.empty());
    }
    // One check after all the cases is enough, since a change made by any of them would still
    // show.
    EXPECT_EQ(test::readFile(learnFile()), kEntries);
    // Without a file even entry 1 does not exist.
    std::filesystem::remove(learnFile());
    EXPECT_EQ(knowledge({"delete", "1"}).status, kUsageError);
}

TEST_F(KnowledgeCommandTest, ANumberThatNamesNoEntryIsSaidSo)
{
    // The last number is far above 2147483647, the most a 32-bit int holds. It has to be reported
    // as typed, not wrapped round to some entry.
    for (const std::string number : {"0", "-1", "one", "99999999999999"}) {
        for (const std::string command : {"delete", "replace"}) {
            // The replace also lacks its kind, which is an error in itself, but the message must
            // still name the number.
            const auto run = knowledge({command, number, "CAT", "MEOW"});
            EXPECT_EQ(run.status, kUsageError) << number;
            EXPECT_NE(run.err.find("there is no entry " + number + "; entries are numbered from 1"), std::string::npos)
                << run.err;
        }
    }
}

TEST_F(KnowledgeCommandTest, ClearDeletesEverythingOnlyWhenConfirmed)
{
    // Without --yes the question is shown, but the file stays.
    const auto refused = knowledge({"clear"});
    EXPECT_NE(refused.err.find("ARE YOU SURE YOU WANT TO DELETE EVERYTHING YOU TAUGHT ME?  EVERYTHING?"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(learnFile()));
    // The second round finds no file and must still succeed with the same message.
    for (int round = 0; round < 2; ++round) {
        const auto run = knowledge({"clear", "--yes"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "EVERYTHING IS GONE!!!!!!! NO MORE!!!!!!!!!! NEVER TO RETURN!!!!!!!!  NOW YOU HAVE TO "
                           "TEACH ME NEW THINGS!!!\n");
        EXPECT_FALSE(std::filesystem::exists(learnFile()));
    }
}

}  // namespace
}  // namespace rixam::cli
