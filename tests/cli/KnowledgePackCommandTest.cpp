/*
 * Runs the knowledge command's search, export and import in-process against a LEARN.DAT that is
 * written afresh for each test. Every run goes through the fixture, which adds the directory and
 * checks that no scratch copy stays behind. Packs lie in a second directory, apart from the
 * knowledge file. The tests tell apart success, bad input (kUsageError) and failure (1), and
 * compare files byte for byte.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::cli {
namespace {

// Three entries of three lines each: whether it is a phrase, the trigger, the reply. ROVER stands
// in the first one's trigger and the second one's reply, so a search for it must look at both. The
// byte C9 is É in code page 1252.
const std::string kEntries =
    "False\r\nROVER RAN AWAY\r\nTOO BAD\r\nTrue\r\nDOG\r\nWOOF, ROVER\r\nFalse\r\nCAF\xC9\r\nNOIR\r\n";

class KnowledgePackCommandTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so `dir` already exists here.
    KnowledgePackCommandTest() { test::writeFile(learnFile(), kEntries); }

    CliRun knowledge(std::vector<std::string> args, const test::TempDir& in) const
    {
        args.insert(args.begin(), {"knowledge", "--dir", in.path().string()});
        auto run = runWith(args);
        // Checked after each run, so it covers refused and failed commands as well as successful
        // ones.
        EXPECT_FALSE(std::filesystem::exists(in / "LEARNTMP.TMP")) << "scratch copy left behind";
        return run;
    }
    CliRun knowledge(std::vector<std::string> args) const { return knowledge(std::move(args), dir); }
    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }

    test::TempDir dir;
    test::TempDir packs;
};

TEST_F(KnowledgePackCommandTest, SearchShowsTheMatchingEntriesWithTheirNumbers)
{
    auto run = knowledge({"search", "rover", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 2u);
    // Entries are numbered from 1, by their place in the file.
    EXPECT_EQ(objects[0]["entry"], 1);
    EXPECT_EQ(objects[1], (nlohmann::json{{"entry", 2}, {"phrase", true}, {"trigger", "DOG"}, {"reply", "WOOF, ROVER"}}));

    // Typed bytes that are not UTF-8 are code page 1252, in any letter case.
    run = knowledge({"--json", "search", "caf\xE9"});
    ASSERT_EQ(run.objects().size(), 1u);
    // The JSON is UTF-8, so the stored byte C9 comes back as U+00C9.
    EXPECT_EQ(run.objects()[0]["trigger"], "CAF\u00C9");

    run = knowledge({"search", "WOOF"});
    EXPECT_EQ(run.out, "ENTRY 2 (PHRASE)\n  USER TYPES:   DOG\n  RIX RESPONDS: WOOF, ROVER\n");
    run = knowledge({"search", "CAT"});
    // Finding nothing is no error, and neither is a missing knowledge file below; only one that
    // cannot be read gives 1.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");

    std::filesystem::remove(learnFile());
    run = knowledge({"search", "CAT"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE\n");
    std::filesystem::create_directory(learnFile());
    EXPECT_EQ(knowledge({"search", "CAT"}).status, 1);
}

TEST_F(KnowledgePackCommandTest, ExportedEntriesImportIntoAnotherDirectory)
{
    const auto pack = (packs / "DOGS.RIX").string();
    auto run = knowledge({"export", pack, "--match", "rover"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Exported 2 entries to " + pack + ".\n");
    // The pack holds the first two entries unchanged, 32 + 24 = 56 bytes. The search text includes
    // CAF because "False" alone would already match at 0.
    EXPECT_EQ(test::readFile(pack), kEntries.substr(0, kEntries.find("False\r\nCAF")));

    test::TempDir other;
    // Shares the trigger DOG with the pack but has another reply, so each import meets at least
    // one duplicate.
    test::writeFile(other / "LEARN.DAT", "True\r\nDOG\r\nGRR\r\n");
    // The order matters, as each import works on the result of the one before. "skip" adds ROVER
    // RAN AWAY and leaves GRR, "replace" then finds both triggers and overwrites them, and "keep"
    // appends both again, which makes four entries.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"skip", "Added 1, replaced 0, skipped 1.\n"},
        {"replace", "Added 0, replaced 2, skipped 0.\n"},  // the entry the first import added is there now
        {"keep", "Added 2, replaced 0, skipped 0.\n"},
    };
    for (const auto& [choice, says] : cases) {
        run = knowledge({"import", pack, "--on-duplicate", choice}, other);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, says) << choice;
    }
    // The replaced DOG entry keeps its first place, and the kept duplicates follow at the end in
    // the pack's order.
    EXPECT_EQ(test::readFile(other / "LEARN.DAT"),
              "True\r\nDOG\r\nWOOF, ROVER\r\nFalse\r\nROVER RAN AWAY\r\nTOO BAD\r\n"
              "False\r\nROVER RAN AWAY\r\nTOO BAD\r\nTrue\r\nDOG\r\nWOOF, ROVER\r\n");

    // Everything, by default.
    run = knowledge({"export", pack});
    ASSERT_EQ(run.status, 0) << run.err;
    // The path still held the smaller pack, so this also shows that an export replaces the old
    // content.
    EXPECT_EQ(test::readFile(pack), kEntries);
}

TEST_F(KnowledgePackCommandTest, ABadPackOrChoiceIsRefusedAndNothingChanges)
{
    const auto pack = (packs / "BAD.RIX").string();
    // Two lines of the three an entry needs.
    test::writeFile(pack, "False\r\nHI\r\n");
    auto run = knowledge({"import", pack});
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.err.find("cut short"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nothing was imported."), std::string::npos) << run.err;
    EXPECT_EQ(knowledge({"import", (packs / "MISSING").string()}).status, kUsageError);
    // The pack is whole now, so only the unknown choice can cause the next refusal.
    test::writeFile(pack, "False\r\nHI\r\nHO\r\n");
    EXPECT_EQ(knowledge({"import", pack, "--on-duplicate", "merge"}).status, kUsageError);
    EXPECT_EQ(knowledge({"import"}).status, kUsageError);
    EXPECT_EQ(knowledge({"search"}).status, kUsageError);

    // Nothing to export, or an export over the knowledge file itself.
    run = knowledge({"export", pack, "--match", "NOTHING"});
    EXPECT_EQ(run.status, 1);
    // An export that matches nothing must leave an existing pack as it was.
    EXPECT_EQ(test::readFile(pack), "False\r\nHI\r\nHO\r\n");
    // DOG does match an entry, so the failure comes from the target, not from an empty selection.
    EXPECT_EQ(knowledge({"export", learnFile().string(), "--match", "DOG"}).status, 1);
    // Also shows that none of the refused imports above touched the knowledge file.
    EXPECT_EQ(test::readFile(learnFile()), kEntries);

    // LEARN.DAT that cannot be written: a failure, not bad input.
    std::filesystem::remove(learnFile());
    std::filesystem::create_directory(learnFile());
    // The pack is still the valid one written above, so the status reflects the knowledge file
    // alone.
    EXPECT_EQ(knowledge({"import", pack}).status, 1);
}

}  // namespace
}  // namespace rixam::cli
