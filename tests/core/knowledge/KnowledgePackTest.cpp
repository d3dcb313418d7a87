/*
 * Checks that taught entries can be written to a pack and read back from one, byte for byte. The
 * tests start from a directory whose LEARN.DAT holds known entries, read it into a table, pick
 * entries by index and hand them to exportPack. importPack then merges a pack into a LEARN.DAT,
 * and the resulting file and the returned counts are compared with literal values. Refused or
 * failing imports must leave LEARN.DAT as it was, and imports must also hold up beside a thread
 * that teaches at the same time.
 */
#include "knowledge/KnowledgePack.h"

#include "TestSupport.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace rixam::knowledge {
namespace {

// An entry is three lines: flag, trigger, reply. In the order of the file, HI has index 0, DOG
// index 1 and BYE index 2, and DOG is the one phrase among them.
const std::string kTaught = "False\r\nHI\r\nHELLO\r\nTrue\r\nDOG\r\nWOOF\r\nFalse\r\nBYE\r\nSEE YOU\r\n";

class KnowledgePackTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor's body runs, so dir exists here although it
    // is declared last. GoogleTest builds a new fixture for each test, so changes to the file do
    // not carry over.
    KnowledgePackTest() { test::writeFile(learnFile(), kTaught); }

    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }
    std::filesystem::path pack() const { return dir / "PACK.RIX"; }
    std::string learnBytes() const { return test::readFile(learnFile()); }

    test::TempDir dir;
};

TEST_F(KnowledgePackTest, ExportsTheEntriesShownInTheFilesFormat)
{
    const auto table = readLearnTable(dir.path()).table;
    KnowledgeSearch search(table);
    // An "o" in any letter case occurs in HELLO, DOG and SEE YOU, so all three entries are
    // selected and the pack must equal the whole file. The next search, "woof", selects DOG alone
    // and must leave nothing of this longer pack behind.
    exportPack(pack(), table, search.find("o"), dir.path());
    EXPECT_EQ(test::readFile(pack()), kTaught);
    exportPack(pack(), table, search.find("woof"), dir.path());
    EXPECT_EQ(test::readFile(pack()), "True\r\nDOG\r\nWOOF\r\n");

    // Never over the knowledge files, never nothing.
    EXPECT_THROW(exportPack(learnFile(), table, search.find("WOOF"), dir.path()), PackError);
    // The same file under another spelling of its path: comparing the two paths as text would not
    // notice that the target is LEARN.DAT.
    EXPECT_THROW(exportPack(dir / "." / "LEARN.DAT", table, search.find("WOOF"), dir.path()), PackError);
    EXPECT_THROW(exportPack(pack(), table, search.find("NOTHING"), dir.path()), PackError);
    EXPECT_EQ(learnBytes(), kTaught);
    // The pack still holds the last successful export, so a refused export must not empty or
    // shorten a pack that exists.
    EXPECT_EQ(test::readFile(pack()), "True\r\nDOG\r\nWOOF\r\n");

    // Characters beyond code page 1252 make the pack UTF-8, as they do the file.
    test::writeFile(learnFile(), "False\r\n\u0141\u00D3D\u0179\r\nBOAT\r\n");
    // The file was rewritten, so it is read again; the earlier table describes the old contents.
    const auto polish = readLearnTable(dir.path()).table;
    const std::vector<std::uint32_t> all{0};
    exportPack(pack(), polish, all, dir.path());
    EXPECT_EQ(test::readFile(pack()), "False\r\n\u0141\u00D3D\u0179\r\nBOAT\r\n");
}

// Export, then import into another directory with each choice for the
// entries taught there already.
TEST_F(KnowledgePackTest, RoundTripsWithEachChoiceForDuplicates)
{
    const auto table = readLearnTable(dir.path()).table;
    std::vector<std::uint32_t> all(table.size());
    // Fills the selection with 0, 1, 2, which are table indices and not the numbers from 1 that
    // people count with.
    std::iota(all.begin(), all.end(), 0u);
    exportPack(pack(), table, all, dir.path());

    // The counts stand for entries added, replaced and skipped, in that order.
    struct Case {
        OnDuplicate choice;
        ImportCounts counts;
        std::string result;
    };
    // The other directory knows HI as a sentence (another reply) and DOG only as a sentence.
    const std::string other = "False\r\nHI\r\nHOWDY\r\nFalse\r\nDOG\r\nA DOG\r\nFalse\r\nHI\r\nYO\r\n";
    // The flag is part of what makes a duplicate: the pack's phrase DOG is added beside the
    // sentence DOG. HI is taught twice in the other file, and Replace changes the later one in its
    // place, YO to HELLO, while HOWDY stays. Keep compares nothing and appends all three entries.
    const std::vector<Case> cases{
        {OnDuplicate::Skip, {2, 0, 1}, other + "True\r\nDOG\r\nWOOF\r\nFalse\r\nBYE\r\nSEE YOU\r\n"},
        {OnDuplicate::Replace, {2, 1, 0},
         "False\r\nHI\r\nHOWDY\r\nFalse\r\nDOG\r\nA DOG\r\nFalse\r\nHI\r\nHELLO\r\n"
         "True\r\nDOG\r\nWOOF\r\nFalse\r\nBYE\r\nSEE YOU\r\n"},
        {OnDuplicate::Keep, {3, 0, 0}, other + kTaught},
    };
    for (const auto& [choice, counts, result] : cases) {
        // An import changes the file, so each choice gets a directory of its own.
        test::TempDir into;
        test::writeFile(into / "LEARN.DAT", other);
        EXPECT_EQ(importPack(into.path(), pack(), choice), counts);
        EXPECT_EQ(test::readFile(into / "LEARN.DAT"), result);
    }

    // Into an empty directory the pack makes the very same file.
    test::TempDir empty;
    EXPECT_EQ(importPack(empty.path(), pack(), OnDuplicate::Skip), (ImportCounts{3, 0, 0}));
    EXPECT_EQ(test::readFile(empty / "LEARN.DAT"), kTaught);

    // Into itself: everything is a duplicate and nothing is written.
    struct stat before {};
    // Equal bytes alone would not show that nothing was written. If a new file had been put in
    // place of the old one, the inode number would differ.
    ASSERT_EQ(::stat(learnFile().c_str(), &before), 0);
    EXPECT_EQ(importPack(dir.path(), pack(), OnDuplicate::Skip), (ImportCounts{0, 0, 3}));
    struct stat after {};
    ASSERT_EQ(::stat(learnFile().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(learnBytes(), kTaught);
}

// Entries of the pack count as taught one after the other.
TEST_F(KnowledgePackTest, DuplicatesWithinThePackFollowTheChoice)
{
    // CAT is not in LEARN.DAT, so the second CAT can collide only with the first one of the same
    // pack. Skip therefore keeps MEOW, Replace ends with PURR, and Keep holds both.
    test::writeFile(pack(), "True\r\nCAT\r\nMEOW\r\nTrue\r\nCAT\r\nPURR\r\n");
    const std::vector<std::pair<OnDuplicate, std::string>> cases{
        {OnDuplicate::Skip, "True\r\nCAT\r\nMEOW\r\n"},
        {OnDuplicate::Replace, "True\r\nCAT\r\nPURR\r\n"},
        {OnDuplicate::Keep, "True\r\nCAT\r\nMEOW\r\nTrue\r\nCAT\r\nPURR\r\n"},
    };
    for (const auto& [choice, added] : cases) {
        test::writeFile(learnFile(), kTaught);
        importPack(dir.path(), pack(), choice);
        EXPECT_EQ(learnBytes(), kTaught + added);
    }
}

TEST_F(KnowledgePackTest, RefusesAPackNotInTheFormatAndChangesNothing)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "empty"},
        {std::string("False\r\nHI\r\n\0\x01\x02\r\n", 13), "not a text file"},
        {"\x7F" "ELF\x02\x01\x01", "not a text file"},
        {"False\r\nHI\r\nHELLO\r\nTrue\r\nDOG\r\n", "cut short"},
        {"False\r\nHI\r\nHELLO\r\nTrue\r\n", "cut short"},
        {"Maybe\r\nHI\r\nHELLO\r\n", "line 1 is no kind flag"},
        {"False\r\nHI\r\nHELLO\r\nHI\r\nTrue\r\nHELLO\r\n", "line 4 is no kind flag"},
        {std::string("\xFF\xFE" "F\0a\0l\0s\0e\0\r\0\n\0", 16), "UTF-16"},
        {std::string("F\0a\0l\0s\0e\0\r\0\n\0", 14), "not a text file"},
        {"False\rHI\rHELLO\rTrue\r", "cut short"},
    };
    for (const auto& [bytes, says] : cases) {
        test::writeFile(pack(), bytes);
        try {
            // Keep drops nothing as a duplicate, so entries wrongly taken from a bad pack would
            // show up in LEARN.DAT below.
            importPack(dir.path(), pack(), OnDuplicate::Keep);
            ADD_FAILURE() << "taken: " << says;
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
        EXPECT_EQ(learnBytes(), kTaught) << says;
    }
}

// Lines that end with a CR alone end lines, as in every file Rix reads.
TEST_F(KnowledgePackTest, APackOfCrOnlyLinesImportsAsItsEntries)
{
    // HI is already taught as a sentence, yet Keep adds it again, hence two added. The entries are
    // written with CR LF although the pack has CR alone.
    test::writeFile(pack(), "True\rCAT\rMEOW\rFalse\rHI\rHO\r");
    EXPECT_EQ(importPack(dir.path(), pack(), OnDuplicate::Keep), (ImportCounts{2, 0, 0}));
    EXPECT_EQ(learnBytes(), kTaught + "True\r\nCAT\r\nMEOW\r\nFalse\r\nHI\r\nHO\r\n");
}

TEST_F(KnowledgePackTest, OpensOnlyARegularFileAsAPack)
{
    EXPECT_THROW(importPack(dir.path(), dir / "MISSING", OnDuplicate::Skip), PackError);
    // Nobody opens the other end of this pipe, so an ordinary blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo(pack().c_str(), 0644), 0);
    EXPECT_THROW(importPack(dir.path(), pack(), OnDuplicate::Skip), PackError);  // does not wait for a writer
    std::filesystem::remove(pack());
    // What the link leads to decides: a device is refused here, while the link to a regular file
    // further down is accepted.
    std::filesystem::create_symlink("/dev/null", pack());
    EXPECT_THROW(importPack(dir.path(), pack(), OnDuplicate::Skip), PackError);
    std::filesystem::remove(pack());
    // A link to a regular file is the file.
    test::writeFile(dir / "REAL.RIX", "True\r\nCAT\r\nMEOW\r\n");
    std::filesystem::create_symlink(dir / "REAL.RIX", pack());
    EXPECT_EQ(importPack(dir.path(), pack(), OnDuplicate::Skip), (ImportCounts{1, 0, 0}));
    EXPECT_EQ(learnBytes(), kTaught + "True\r\nCAT\r\nMEOW\r\n");
    // The pack keeps its own encoding's characters; the file becomes UTF-8 only when it must.
    test::writeFile(pack(), "False\r\nCAF\xC9\r\nNOIR\r\n");
    importPack(dir.path(), pack(), OnDuplicate::Skip);
    EXPECT_EQ(learnBytes(), kTaught + "True\r\nCAT\r\nMEOW\r\nFalse\r\nCAF\xC9\r\nNOIR\r\n");
}

TEST_F(KnowledgePackTest, AFailingWriteKeepsTheFile)
{
    test::writeFile(pack(), "True\r\nCAT\r\nMEOW\r\n");
    std::filesystem::remove(learnFile());
    // A directory in the place of LEARN.DAT makes the import fail although the pack is good, so
    // the error is a std::system_error and not a PackError.
    std::filesystem::create_directory(learnFile());
    EXPECT_THROW(importPack(dir.path(), pack(), OnDuplicate::Skip), std::system_error);
    std::filesystem::remove(learnFile());
    test::writeFile(learnFile(), kTaught);
    // The directory stays writable, so renaming a new file over this one would be permitted. The
    // import has to respect the read-only mode of the file itself.
    ASSERT_EQ(::chmod(learnFile().c_str(), 0444), 0);
    EXPECT_THROW(importPack(dir.path(), pack(), OnDuplicate::Skip), std::system_error);
    EXPECT_EQ(learnBytes(), kTaught);
}

// Teaching while packs are imported: every entry taught and every entry
// imported is there once, whole.
TEST_F(KnowledgePackTest, AnImportBesideAConcurrentTeachLosesNothing)
{
    constexpr int kTaughtCount = 150;
    constexpr int kPacks = 30;
    std::thread teacher([&] {
        for (int i = 0; i < kTaughtCount; ++i) {
            teach(dir.path(), "TAUGHT " + std::to_string(i), "REPLY", false);
        }
    });
    for (int i = 0; i < kPacks; ++i) {
        const auto file = dir / ("PACK" + std::to_string(i));
        test::writeFile(file, "True\r\nPACKED " + std::to_string(i) + "\r\nA\r\nTrue\r\nPACKED " + std::to_string(i)
                                  + "B\r\nB\r\n");
        // The two triggers of each pack occur nowhere else, so Skip finds no duplicate and both
        // must be added. EXPECT rather than ASSERT matters here: an early return would destroy a
        // thread not yet joined, which ends the program.
        EXPECT_EQ(importPack(dir.path(), file, OnDuplicate::Skip).added, 2u);
    }
    // Joined before the table is read, so that the last taught entries are in the file.
    teacher.join();
    const auto table = readLearnTable(dir.path()).table;
    // No leftover lines means that the line count is a multiple of three, as it must be if no
    // entry was cut.
    EXPECT_EQ(table.leftoverLines(), 0u);
    // A multiset keeps repeated triggers, so an entry written twice is noticed as well as a lost
    // one.
    std::multiset<std::string> triggers;
    for (std::size_t i = 0; i < table.size(); ++i) {
        triggers.insert(std::string(table.entry(i).trigger));
    }
    // 3 entries from the start, 150 taught and 2 from each of 30 packs make 213.
    EXPECT_EQ(triggers.size(), 3 + kTaughtCount + 2 * kPacks);
    for (int i = 0; i < kTaughtCount; ++i) {
        EXPECT_EQ(triggers.count("TAUGHT " + std::to_string(i)), 1u) << i;
    }
    for (int i = 0; i < kPacks; ++i) {
        EXPECT_EQ(triggers.count("PACKED " + std::to_string(i)), 1u) << i;
        EXPECT_EQ(triggers.count("PACKED " + std::to_string(i) + "B"), 1u) << i;
    }
}

}  // namespace
}  // namespace rixam::knowledge
