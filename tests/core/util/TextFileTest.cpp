#include "util/TextFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace rixam::textfile {
namespace {

TEST(TextFileEncoding, ReadsUtf8AsItIsAndAnythingElseAsCodePage1252)
{
    EXPECT_EQ(decode("CAF\xC3\x89"), "CAFÉ");              // valid UTF-8
    EXPECT_EQ(decode("CAF\xC9"), "CAFÉ");                  // code page 1252
    EXPECT_EQ(decode("\x80\x93Q\x94\x9F"), "€“Q”Ÿ");     // the 0x80-0x9F range
    EXPECT_EQ(decode("\x81\x8D"), "\xC2\x81\xC2\x8D");    // undefined bytes survive as controls
    EXPECT_EQ(decode("\xEF\xBB\xBF" "CAF\xC3\x89"), "CAFÉ");  // a byte-order mark is skipped
    EXPECT_EQ(decode("\xEF\xBB\xBF" "CAF\xC9"), "CAFÉ");
}

TEST(TextFileEncoding, WritesCodePage1252WhenEveryCharacterFits)
{
    EXPECT_EQ(encode("CAFÉ €5"), std::make_pair(std::string("CAF\xC9 \x80" "5"), Encoding::Cp1252));
    EXPECT_EQ(encode("ŁÓDŹ"), std::make_pair(std::string("ŁÓDŹ"), Encoding::Utf8));
    // code page 1252 bytes that would read back as UTF-8 characters
    EXPECT_EQ(encode("CAFÃ©"), std::make_pair(std::string("CAFÃ©"), Encoding::Utf8));
    for (int byte = 0; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        const auto text = decode(original);
        EXPECT_EQ(encodeCp1252(text), original) << byte;
    }
}

TEST(TextFileLines, AcceptsEveryLineEndAndStartsNoLineAfterTheLast)
{
    using Lines = std::vector<std::string_view>;
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a", {"a"}},
        {"a\r", {"a"}},
        {"a\rb\rc\r", {"a", "b", "c"}},  // CR alone, as old editors and converters write
        {"a\r\r\n", {"a", ""}},          // a CR, then a CR LF
        {"a\n\rb", {"a", "", "b"}},      // an LF, then a CR: two line ends
        {"\ra\r\nb", {"", "a", "b"}},
        {"A\r\nB\nC\rD", {"A", "B", "C", "D"}},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(splitLines(text), lines) << testing::PrintToString(std::string(text));
    }
}

TEST(TextFileRead, GivesTheCodeOfWhatKeptTheFileFromBeingRead)
{
    test::TempDir dir;
    test::writeFile(dir / "FILE", "CAF\xC9");
    std::filesystem::create_directory(dir / "FOLDER");
    const std::pair<std::filesystem::path, ReadResult> cases[] = {
        {dir / "FILE", {"CAFÉ", {}}},
        {dir / "MISSING", {{}, std::make_error_code(std::errc::no_such_file_or_directory)}},
        {dir / "FILE" / "INSIDE", {{}, std::make_error_code(std::errc::not_a_directory)}},
        {dir / "FOLDER", {{}, std::make_error_code(std::errc::is_a_directory)}},
        {dir / "FIFO", {{}, notRegularFileError()}},  // read without blocking
        {dir / "LINK", {{}, symbolicLinkError()}},
        {"/dev/null", {{}, notRegularFileError()}},
    };
    ASSERT_EQ(::mkfifo((dir / "FIFO").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir / "FILE", dir / "LINK");
    EXPECT_EQ(textfile::read(dir / "LINK", Links::Follow).text, "CAFÉ");
    for (const auto& [file, result] : cases) {
        const auto read = textfile::read(file);
        EXPECT_EQ(read.text, result.text) << file;
        EXPECT_EQ(read.error, result.error) << file << ": " << read.error.message();
    }
}

TEST(TextFileRead, AFileWithoutReadPermissionGivesPermissionDenied)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    test::TempDir dir;
    test::writeFile(dir / "FILE", "CAF\xC9");
    std::filesystem::permissions(dir / "FILE", std::filesystem::perms::owner_write);
    EXPECT_EQ(read(dir / "FILE"), (ReadResult{{}, std::make_error_code(std::errc::permission_denied)}));
}

TEST(TextFileWrite, ReplacesTheFileWholeAndKeepsEveryCharacter)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    test::writeFile(file, "OLD\r\n");
    writeAtomically(file, "ÉTÉ\r\n");
    EXPECT_EQ(test::readFile(file), "\xC9T\xC9\r\n");
    writeAtomically(file, "ŁÓDŹ\r\n");
    EXPECT_EQ(read(file), (ReadResult{"ŁÓDŹ\r\n", {}}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no scratch file left
}

TEST(TextFileWrite, AFailedReplaceLeavesNoScratchFile)
{
    test::TempDir dir;
    const auto target = dir / "BUSY";
    std::filesystem::create_directory(target);
    test::writeFile(target / "inside", "x");
    EXPECT_THROW(writeAtomically(target, "NEW"), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_THROW(writeAtomically(dir / "missing" / "FILE", "NEW"), std::system_error);
}

// Only a regular file with some write permission is replaced, never a link
// (or what it points to).
TEST(TextFileWrite, ReplacesNothingButAWritableRegularFile)
{
    test::TempDir dir;
    test::writeFile(dir / "TARGET", "keep");
    std::filesystem::create_symlink(dir / "TARGET", dir / "LINK");
    test::writeFile(dir / "PROTECTED", "keep");
    std::filesystem::permissions(dir / "PROTECTED", std::filesystem::perms::owner_read);
    for (const char* name : {"LINK", "PROTECTED"}) {
        EXPECT_THROW(writeAtomically(dir / name, "NEW"), std::system_error) << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "LINK"));
    EXPECT_EQ(test::readFile(dir / "TARGET"), "keep");
    EXPECT_EQ(test::readFile(dir / "PROTECTED"), "keep");
}

}  // namespace
}  // namespace rixam::textfile
