/*
 * Runs the browser over a real LEARN.DAT in a temporary directory. load() reads the file into
 * rows, setSearch() narrows them, and the editor, export and import all start from that narrowed
 * view. The tests rewrite the file behind the browser's back to show when its rows are refreshed
 * and when an action is refused.
 */
#include "KnowledgeBrowser.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

// An entry is three lines: True for a phrase or False for a sentence, the taught words, then the
// reply. DOG is the second entry's words and part of the third's reply, so a search for it must
// look at both.
const std::string kTaught = "False\r\nHI\r\nHELLO\r\nTrue\r\nDOG\r\nWOOF\r\nFalse\r\nBYE\r\nSEE YOU, DOG\r\n";

class KnowledgeBrowserTest : public ::testing::Test {
protected:
    KnowledgeBrowserTest() { test::writeFile(dir / "LEARN.DAT", kTaught); }

    std::vector<std::string> row(std::size_t index) const
    {
        std::vector<std::string> cells;
        for (std::size_t column = 0; column < KnowledgeBrowser::kColumns.size(); ++column) {
            cells.push_back(browser.cell(index, column));
        }
        return cells;
    }

    // Declared before the browser, whose initialiser needs its path. The fixture's constructor
    // body writes LEARN.DAT only after both exist, so the entries come in with load().
    test::TempDir dir;
    KnowledgeBrowser browser{dir.path()};
};

TEST_F(KnowledgeBrowserTest, ShowsEveryEntryAndNarrowsThemAsTheSearchIsTyped)
{
    EXPECT_EQ(browser.load(), "");
    ASSERT_EQ(browser.rowCount(), 3u);
    EXPECT_EQ(browser.status(), "3 entries");
    EXPECT_EQ(row(1), (std::vector<std::string>{"2", "PHRASE", "DOG", "WOOF"}));
    browser.setSearch("d");
    browser.setSearch("do");
    browser.setSearch("dog");
    ASSERT_EQ(browser.rowCount(), 2u);
    EXPECT_EQ(row(1), (std::vector<std::string>{"3", "SENTENCE", "BYE", "SEE YOU, DOG"}));
    // Rows count from 0 within the search, entry numbers from 1 within the file: row 1 here is
    // entry 3.
    EXPECT_EQ(browser.entryNumber(1), 3);
    EXPECT_EQ(browser.status(), "2 of 3 entries");

    // Reading the file again keeps the search.
    test::writeFile(dir / "LEARN.DAT", kTaught + "True\r\nHOTDOG\r\nYUM\r\n");
    browser.load();
    EXPECT_EQ(browser.rowCount(), 3u);
    EXPECT_EQ(browser.status(), "3 of 4 entries");

    // A missing file means nothing has been taught and is no error, whereas a directory of that
    // name exists but cannot be read, so load() returns a message.
    std::filesystem::remove(dir / "LEARN.DAT");
    EXPECT_EQ(browser.load(), "");
    EXPECT_EQ(browser.rowCount(), 0u);
    EXPECT_EQ(browser.status(), "Nothing taught yet.");
    std::filesystem::create_directory(dir / "LEARN.DAT");
    EXPECT_NE(browser.load().find("Cannot read LEARN.DAT"), std::string::npos);
}

TEST_F(KnowledgeBrowserTest, OpensTheEditorOnTheChosenEntryWhileItIsStillThatEntry)
{
    browser.load();
    browser.setSearch("BYE");
    knowledge::KnowledgeEditor editor(dir.path());
    auto opening = browser.openEditor(editor, 0);
    ASSERT_TRUE(opening.open) << opening.message;
    EXPECT_EQ(editor.entryNumber(), 3);
    EXPECT_EQ(editor.current().reply, "SEE YOU, DOG");
    // Deleting goes through the editor's rules.
    EXPECT_FALSE(editor.deleteEntry().closed);
    editor.finish();
    browser.load();
    EXPECT_EQ(browser.rowCount(), 0u);

    // Another program changed the entry since the rows were read.
    browser.setSearch("");
    // Entry 2 was DOG when the rows were read and is CAT now. The opening is refused, and the
    // browser reads the file again by itself, as the cell shows CAT without a call of load().
    test::writeFile(dir / "LEARN.DAT", "False\r\nHI\r\nHELLO\r\nTrue\r\nCAT\r\nMEOW\r\n");
    knowledge::KnowledgeEditor second(dir.path());
    opening = browser.openEditor(second, 1);
    EXPECT_FALSE(opening.open);
    EXPECT_FALSE(second.isOpen());
    EXPECT_NE(opening.message.find("Entry 2 was changed"), std::string::npos);
    EXPECT_EQ(browser.cell(1, 2), "CAT");
    EXPECT_FALSE(std::filesystem::exists(dir / "LEARNTMP.TMP"));
}

TEST_F(KnowledgeBrowserTest, ExportsTheRowsShownAndImportsAPack)
{
    browser.load();
    browser.setSearch("woof");
    const auto pack = dir / "DOG.RIX";
    auto outcome = browser.exportShown(pack);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.message, "Exported 1 entry to " + pack.string() + ".");
    EXPECT_EQ(test::readFile(pack), "True\r\nDOG\r\nWOOF\r\n");

    test::writeFile(pack, "True\r\nDOG\r\nGRRR\r\nTrue\r\nPUPPY\r\nWOOF WOOF\r\n");
    // This choice replaces: DOG gets the new reply GRRR and PUPPY is added. The search for "woof"
    // still holds, so of the four entries only PUPPY is left in view.
    outcome = browser.importPack(pack, KnowledgeBrowser::kDuplicateChoices[1].choice);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.message, "Added 1, replaced 1, skipped 0.");
    EXPECT_EQ(browser.status(), "1 of 4 entries");
    EXPECT_EQ(browser.cell(0, 2), "PUPPY");

    // The reply line is lacking, and one incomplete entry is enough to refuse the whole pack.
    test::writeFile(pack, "True\r\nDOG\r\n");
    outcome = browser.importPack(pack, knowledge::OnDuplicate::Skip);
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.message.find("cut short"), std::string::npos);
    EXPECT_NE(outcome.message.find("Nothing was imported."), std::string::npos);

    // With no rows shown there is nothing to export, and the outcome is not done.
    browser.setSearch("NOTHING");
    EXPECT_FALSE(browser.exportShown(pack).done);
}

}  // namespace
}  // namespace rixam::presentation
