/*
 * Checks how LEARN.DAT bytes become a table of entries and how a search over that table selects
 * them. fromBytes splits the text into entries of three lines, and KnowledgeSearch returns the
 * indices of those whose trigger or reply contains the text. A search object is kept across many
 * calls to find, so its results are compared both with a new object and with a plain scan. The
 * last test covers reading the table from a directory, where a missing file and an unreadable one
 * are told apart.
 */
#include "knowledge/KnowledgeTable.h"

#include "TestSupport.h"
#include "util/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace rixam::knowledge {
namespace {

// Entry numbers from 1, as people count them.
std::vector<std::uint32_t> numbers(const std::vector<std::uint32_t>& indices)
{
    std::vector<std::uint32_t> counted;
    for (const auto index : indices) {
        counted.push_back(index + 1);
    }
    return counted;
}

TEST(KnowledgeTableTest, HoldsTheCompleteEntriesAsRead)
{
    // CR LF and bare LF are mixed on purpose. The eight lines give two complete entries, and the
    // blank line after DOG is that entry's empty reply. The final True and LEFT lack a third line
    // and count as leftovers.
    const auto table = KnowledgeTable::fromBytes("False\r\nHI\r\nHELLO, YOU\r\ntrue\nDOG\n\r\nTrue\r\nLEFT");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.leftoverLines(), 2u);
    EXPECT_EQ(table.entry(0).trigger, "HI");
    EXPECT_EQ(table.entry(0).reply, "HELLO, YOU");
    EXPECT_FALSE(table.entry(0).phrase());
    // The editor's reading of a flag: only "True" is a phrase.
    EXPECT_EQ(table.entry(1).flag, "true");
    EXPECT_FALSE(table.entry(1).phrase());
    EXPECT_EQ(table.entry(1).reply, "");
    // Code page 1252 bytes read as the characters they are.
    EXPECT_EQ(KnowledgeTable::fromBytes("True\r\nCAF\xC9\r\nOUI\r\n").entry(0).trigger, "CAF\u00C9");
}

TEST(KnowledgeSearchTest, FindsTriggersAndRepliesInAnyLetterCaseInFileOrder)
{
    const auto table = KnowledgeTable::fromBytes(
        "False\r\nROVER RAN AWAY\r\nTOO BAD\r\n"       // 1
        "True\r\nDOG\r\nWOOF, ROVER\r\n"               // 2
        "False\r\nCAF\u00C9\r\nNOIR\r\n"               // 3
        "True\r\n\u0414\u041E\u041C\r\nHOME\r\n"       // 4: Cyrillic
        "False\r\nSTRA\u00DFE\r\nROAD\r\n"             // 5: no single upper-case letter for sharp s
        "False\r\nlower typed\r\nin the editor\r\n"    // 6
        "True\r\nDOGGY\r\nBAD DOG\r\n");               // 7
    KnowledgeSearch search(table);
    // The expected numbers are those in the comments beside the entries. For example, "bad" is
    // found in the reply TOO BAD of entry 1 and in BAD DOG of entry 7. STRASSE finds nothing, as
    // the sharp s is not expanded to two letters.
    const std::vector<std::pair<std::string, std::vector<std::uint32_t>>> cases{
        {"", {1, 2, 3, 4, 5, 6, 7}},
        {"rover", {1, 2}},
        {"ROVER", {1, 2}},
        {"dog", {2, 7}},
        {"bad", {1, 7}},
        {"caf\u00E9", {3}},
        {"\u0434\u043E\u043C", {4}},
        {"stra\u00DFe", {5}},
        {"STRASSE", {}},
        {"LOWER", {6}},
        {"EDITOR", {6}},
        {"TRUE", {}},            // the flag line is no text
        {"AWAY\nTOO", {}},       // no match across two lines
        {"AWAYTOO", {}},
        {"Y TOO", {}},
        {"WOOF, ROVER", {2}},
        {"XYZ", {}},
    };
    // One search object runs through all cases, so a text that does not extend the one before,
    // such as "dog" after "ROVER", must start again from the full table. text() gives back what
    // was typed, not its upper-case form.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(numbers(search.find(text)), expected) << text;
        EXPECT_EQ(search.text(), text);
    }
}

// Typing, deleting and pasting in any order gives what a search from
// scratch gives: the narrowing of the last matches loses nothing.
TEST(KnowledgeSearchTest, SearchAsYouTypeAgreesWithAFreshSearch)
{
    // A fixed seed lets a failing step be reproduced.
    std::mt19937 random(23);
    const std::string letters = "ABab \u00C9\u00E9";
    const auto word = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            // Picks 0 to 3 index the one-byte letters A, B, a and b. The accented letters take two
            // bytes each in UTF-8, so indexing would cut them; they are added as whole strings.
            const auto pick = random() % 6;
            text += pick < 4 ? std::string(1, letters[pick]) : (pick == 4 ? "\u00C9" : "\u00E9");
        }
        return text;
    };
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        // Words have 0 to 7 characters, so empty triggers and replies occur too.
        bytes += (random() % 2 ? "True\r\n" : "False\r\n") + word(static_cast<int>(random() % 8)) + "\r\n"
                 + word(static_cast<int>(random() % 8)) + "\r\n";
    }
    const auto table = KnowledgeTable::fromBytes(bytes);
    KnowledgeSearch typed(table);
    std::string text;
    for (int step = 0; step < 400; ++step) {
        // One action in five deletes a byte, one replaces the text with up to two characters, and
        // the rest append one. Deleting from an empty text falls through to appending.
        const auto action = random() % 5;
        if (action == 0 && !text.empty()) {
            text.pop_back();  // may cut a character in two: such a text matches as its bytes do
        } else if (action == 1) {
            text = word(static_cast<int>(random() % 3));
        } else {
            text += word(1);
        }
        KnowledgeSearch fresh(table);
        std::vector<std::uint32_t> expected;
        // The expected result comes from a plain scan that keeps no state. Before :: only
        // namespaces and types are considered, so the local string does not hide the namespace of
        // the same name.
        const auto upper = text::toUpper(text);
        for (std::uint32_t i = 0; i < table.size(); ++i) {
            const auto entry = table.entry(i);
            if (text::toUpper(entry.trigger).find(upper) != std::string::npos
                || text::toUpper(entry.reply).find(upper) != std::string::npos) {
                expected.push_back(i);
            }
        }
        // Stops at the first difference, because the object carries its state into the following
        // steps.
        ASSERT_EQ(typed.find(text), expected) << "step " << step << ": " << text;
        ASSERT_EQ(fresh.find(text), expected);
    }
}

TEST(KnowledgeTableTest, ReadsTheUserFileOrSaysWhyNot)
{
    test::TempDir dir;
    auto read = readLearnTable(dir.path());
    EXPECT_TRUE(read.missing);
    EXPECT_FALSE(read.error);
    test::writeFile(dir / "LEARN.DAT", "False\r\nHI\r\nHO\r\n");
    read = readLearnTable(dir.path());
    EXPECT_FALSE(read.missing);
    EXPECT_EQ(read.table.size(), 1u);
    std::filesystem::remove(dir / "LEARN.DAT");
    // The link is created before its target exists. Even when the target is a valid file, a linked
    // LEARN.DAT must give an error and an empty table, unlike a linked pack, which is imported.
    std::filesystem::create_symlink(dir / "ELSEWHERE", dir / "LEARN.DAT");
    test::writeFile(dir / "ELSEWHERE", "False\r\nHI\r\nHO\r\n");
    read = readLearnTable(dir.path());
    EXPECT_FALSE(read.missing);
    EXPECT_TRUE(read.error);
    EXPECT_TRUE(read.table.empty());
}

}  // namespace
}  // namespace rixam::knowledge
