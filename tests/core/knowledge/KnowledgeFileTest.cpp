#include "knowledge/KnowledgeFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rixam::knowledge {
namespace {

TEST(Teach, NormalisesBothTextsAndAppendsThreeLines)
{
    struct Case {
        std::string trigger;
        std::string reply;
        bool phrase;
        std::string stored;  // the reply handed back
        std::string lines;   // what the file gains
    };
    const Case cases[] = {
        {"Rover ran away", "That's too bad, where?...", false, "THAT'S TOO BAD, WHERE",
         "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE\r\n"},
        {"  why?!?! ", " ok!. ", true, "OK", "True\r\nWHY\r\nOK\r\n"},
        {"hi ? !", "yes .", false, "YES ", "False\r\nHI ? \r\nYES \r\n"},  // no second trim
        {"", "", true, "", "True\r\n\r\n\r\n"},
        {"...", "caf\xC3\xA9", false, "CAF\xC3\x89", "False\r\n\r\nCAF\xC9\r\n"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        EXPECT_EQ(teach(dir.path(), c.trigger, c.reply, c.phrase), c.stored) << c.trigger;
        EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), c.lines) << c.trigger;
    }
}

TEST(Teach, AddsToTheEndAndNeverGluesOntoAnUnendedLine)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    test::writeFile(file, "False\r\nA\r\nB");
    teach(dir.path(), "c", "d", true);
    teach(dir.path(), "e", "f", false);
    EXPECT_EQ(test::readFile(file), "False\r\nA\r\nB\r\nTrue\r\nC\r\nD\r\nFalse\r\nE\r\nF\r\n");
}

TEST(Teach, RefusesALineBreakAndLeavesTheFileAlone)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    test::writeFile(file, "True\r\nA\r\nB\r\n");
    EXPECT_THROW(teach(dir.path(), "one\ntwo", "x", false), std::invalid_argument);
    EXPECT_THROW(teach(dir.path(), "x", "one\rtwo", false), std::invalid_argument);
    EXPECT_EQ(test::readFile(file), "True\r\nA\r\nB\r\n");
}

TEST(EnsureLearnFile, CreatesAnEmptyFileAndKeepsAnExistingOne)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    ensureLearnFile(dir.path());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    test::writeFile(file, "True\r\nA\r\nB\r\n");
    ensureLearnFile(dir.path());
    EXPECT_EQ(test::readFile(file), "True\r\nA\r\nB\r\n");
    EXPECT_THROW(ensureLearnFile(dir / "missing"), std::system_error);
}

}  // namespace
}  // namespace rixam::knowledge
