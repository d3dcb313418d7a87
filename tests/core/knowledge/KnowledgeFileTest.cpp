#include "knowledge/KnowledgeFile.h"

#include "TestSupport.h"
#include "util/TextFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <system_error>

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

// Whatever the file ends in, the entries before and the new one read back
// whole; lines left over after the last whole entry are dropped, never
// joined with the new one.
TEST(Teach, LandsRightAfterTheLastWholeEntry)
{
    const std::string a = "False\r\nA\r\nB\r\n";
    const std::string c = "True\r\nC\r\nD\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {a, a + c},
        {a + "True\r\n", a + c},                 // one line left over
        {a + "True\r\nHALF", a + c},             // a torn second line
        {a + "True\r\nA TORN LINE LONGER THAN THE NEW ENTRY", a + c},  // its old end is cut off
        {a + "\r\n", a + c},                     // a blank line added by hand
        {"False\r\nA\r\nB\r", a + c},           // a bare CR gets its LF, the reply no CR
        {"False\r\nA\r\nB", a + c},
        {"\r\n\r\n", c},
        {"\xEF\xBB\xBF" + a, "\xEF\xBB\xBF" + a + c},  // a UTF-8 file: the mark stays
        // lines ended by CR alone: every entry kept, the last CR gets its LF
        {"False\rA\rB\rFalse\rE\rF\r", "False\rA\rB\rFalse\rE\rF\r\n" + c},
        {"False\rA\rB\rFalse\rE\rF", "False\rA\rB\rFalse\rE\rF\r\n" + c},
        {"False\rA\rB\rTrue\rHALF", "False\rA\rB\r\n" + c},  // only the torn entry goes
        {"False\nA\rB\r\nTrue\r", "False\nA\rB\r\n" + c},
        // a last line that ends in a NUL byte is unended all the same
        {a + std::string("TRUE\0", 5), a + c},
        {std::string("A\0", 2), c},
        {a + "True\r\nA\r\n" + std::string("B\0", 2), a + "True\r\nA\r\n" + std::string("B\0", 2) + "\r\n" + c},
        // code page 1252: an entry of ASCII is the same bytes, however the leftover reads
        {"False\r\n\xC9\r\nB\r\nTrue\r\n", "False\r\n\xC9\r\nB\r\n" + c},
        {a + "True\r\n\xC9", a + c},
        // bytes that read as UTF-8 once the leftover making the file code page 1252 is gone
        {"False\r\nB\xC3\x89\r\nY\r\nTrue\r\n\xC9", "False\r\nB\xC3\x83\xE2\x80\xB0\r\nY\r\n" + c},
    };
    for (const auto& [before, after] : cases) {
        test::TempDir dir;
        test::writeFile(dir / "LEARN.DAT", before);
        teach(dir.path(), "c", "d", true);
        EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), after) << testing::PrintToString(before);
    }
}

// A teach that cannot be written whole (full disk, file size limit) leaves
// the file as it was.
TEST(Teach, AFailedAppendLeavesNothingBehind)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    const std::string before = "False\r\nA\r\nB\r\nTrue\r\n";
    test::writeFile(file, before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = before.size() + 8;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(teach(dir.path(), "a longer trigger", "and a longer reply", false), std::system_error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(test::readFile(file), before);
}

// A file that can be written but not read is not taken as empty, also when
// the new entry needs the whole file rewritten as UTF-8.
TEST(Teach, AFileThatCannotBeReadIsLeftAlone)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    test::writeFile(file, "False\r\nCAF\xC9\r\nOK\r\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    EXPECT_THROW(teach(dir.path(), "\xC5\x81\xC3\x93" "D\xC5\xB9", "CITY", false), std::system_error);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(test::readFile(file), "False\r\nCAF\xC9\r\nOK\r\n");
}

// What is written reads back as the same characters, and earlier entries
// keep theirs, whatever the encoding of the file and of the typed bytes.
TEST(Teach, EveryEntryReadsBackAsTaught)
{
    struct Case {
        std::string file;
        std::string trigger;   // typed bytes
        std::string expected;  // the file's text afterwards
    };
    const Case cases[] = {
        // typed code page 1252 bytes into a UTF-8 file
        {"False\r\n\xC5\x81\xC3\x93" "D\xC5\xB9\r\nX\r\n", "caf\xC9", "False\r\nŁÓDŹ\r\nX\r\nFalse\r\nCAFÉ\r\nR\r\n"},
        // code page 1252 bytes that would read as UTF-8 are written as UTF-8
        {"", "CAF\xC3\x83\xC2\xA9", "False\r\nCAFÃ©\r\nR\r\n"},
        {"False\r\nA\r\nB\r\n", "\xC3\x95\xC2\xBF", "False\r\nA\r\nB\r\nFalse\r\nÕ¿\r\nR\r\n"},
        // a code page 1252 file stays one
        {"False\r\n\xC9\r\nX\r\n", "\xC3\x95\xC2\xBF", "False\r\nÉ\r\nX\r\nFalse\r\nÕ¿\r\nR\r\n"},
        // a code page 1252 file that would read as UTF-8 without its leftover line
        {"False\r\nCAD\xC5\xB9\r\nX\r\n\xF6", "a", "False\r\nCADÅ¹\r\nX\r\nFalse\r\nA\r\nR\r\n"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::writeFile(dir / "LEARN.DAT", c.file);
        teach(dir.path(), c.trigger, "r", false);
        EXPECT_EQ(textfile::read(dir / "LEARN.DAT").text, c.expected) << c.trigger;
    }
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
