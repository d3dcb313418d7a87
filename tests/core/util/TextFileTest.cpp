#include "util/TextFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <optional>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every flush to disk while a test records them: what was flushed, a
// directory or a file by its name then, and the file's size.
struct Flush {
    bool directory = false;
    std::string name;
    std::int64_t size = 0;
};
std::vector<Flush>* g_flushes = nullptr;

int recordFlush(int fd, const char* call)
{
    if (g_flushes != nullptr) {
        struct stat info {};
        ::fstat(fd, &info);
        std::array<char, PATH_MAX> name{};
        const auto length =
            ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name.data(), name.size() - 1);
        g_flushes->push_back({S_ISDIR(info.st_mode),
                              std::filesystem::path(std::string(name.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)))).filename().string(),
                              static_cast<std::int64_t>(info.st_size)});
    }
    using Call = int (*)(int);
    static const auto fsyncCall = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "fsync"));
    static const auto fdatasyncCall = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "fdatasync"));
    return std::string_view(call) == "fsync" ? fsyncCall(fd) : fdatasyncCall(fd);
}

}  // namespace

// Stand in for the C library's, to see what the code under test flushes.
extern "C" int fsync(int fd)
{
    return recordFlush(fd, "fsync");
}
extern "C" int fdatasync(int fd)
{
    return recordFlush(fd, "fdatasync");
}

namespace rixam::textfile {
namespace {

TEST(TextFileEncoding, ReadsUtf8AsItIsAndAnythingElseAsCodePage1252)
{
    EXPECT_EQ(decode("CAF\xC3\x89"), "CAFÉ");              // valid UTF-8
    EXPECT_EQ(decode("CAF\xC9"), "CAFÉ");                  // code page 1252
    EXPECT_EQ(decode("\x80\x93Q\x94\x9F"), "€“Q”Ÿ");     // the 0x80-0x9F range
    EXPECT_EQ(decode("\x81\x8D"), "\xC2\x81\xC2\x8D");    // undefined bytes survive as controls
    // The literal is split because C, A and F are hex digits and would otherwise be taken into the
    // \xBF escape.
    EXPECT_EQ(decode("\xEF\xBB\xBF" "CAF\xC3\x89"), "CAFÉ");  // a byte-order mark is skipped
    EXPECT_EQ(decode("\xEF\xBB\xBF" "CAF\xC9"), "CAFÉ");
}

TEST(TextFileEncoding, TakesOnlyWellFormedUtf8AsUtf8)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"CAF\xC3\x89", true},
        {"\xF0\x9F\x98\x80", true},          // beyond the 16-bit range
        {"\xED\x9F\xBF\xEE\x80\x80", true},  // either side of the surrogates
        {"\xF4\x8F\xBF\xBF", true},          // the last code point
        {"\xED\xA0\x80", false},              // a UTF-16 surrogate, high
        {"\xED\xBF\xBF", false},              // and low
        {"\xED\xA0\xBD\xED\xB8\x80", false},  // a surrogate pair written as two characters
        {"\xC0\xAF", false},                   // overlong
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xF4\x90\x80\x80", false},          // past the last code point
        {"\xC3", false},                        // cut short
        {"\xC3(", false},
        {"\x80", false},
    };
    for (const auto& [bytes, valid] : cases) {
        EXPECT_EQ(isValidUtf8(bytes), valid) << testing::PrintToString(std::string(bytes));
    }
    EXPECT_EQ(decode("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // read as code page 1252
}

// In code page 1252 the characters Ã© are the bytes C3 A9, which decode would take for the UTF-8
// form of é. Such a text fits the code page and still has to be written as UTF-8.
TEST(TextFileEncoding, WritesCodePage1252WhenEveryCharacterFits)
{
    EXPECT_EQ(encode("CAFÉ €5"), std::make_pair(std::string("CAF\xC9 \x80" "5"), Encoding::Cp1252));
    EXPECT_EQ(encode("ŁÓDŹ"), std::make_pair(std::string("ŁÓDŹ"), Encoding::Utf8));
    // code page 1252 bytes that would read back as UTF-8 characters
    EXPECT_EQ(encode("CAFÃ©"), std::make_pair(std::string("CAFÃ©"), Encoding::Utf8));
    // Covers all byte values one at a time. A single byte from 0x80 up is not valid UTF-8, so
    // decode has to go through code page 1252, and the way back must give the same byte.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        const auto text = decode(original);
        EXPECT_EQ(encodeCp1252(text), original) << byte;
    }
}

// Decoding in place, from the back of one block, gives what decoding into
// a new string gives, for every byte.
TEST(TextFileEncoding, DecodesCodePage1252InPlaceAsIntoANewString)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
        bytes += "a\x80";
    }
    const auto expected = decodeCp1252Part(bytes);
    EXPECT_EQ(decodedCp1252Length(bytes), expected.size());
    std::string block = bytes;
    block.resize(expected.size());
    decodeCp1252InPlace(block.data(), bytes.size(), block.size());
    EXPECT_EQ(block, expected);
    EXPECT_EQ(utf8ValidLength("AB\xC3\x89" "C\xC9" "D"), 5u);
    EXPECT_EQ(utf8ValidLength("AB\xC3\x89"), 4u);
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
    // Line ends far into the text, past the stretches the search starts with.
    const std::string longLine(1000, 'x');
    for (const std::string lineEnd : {"\n", "\r", "\r\n"}) {
        const auto text = longLine + lineEnd + longLine + lineEnd;
        EXPECT_EQ(splitLines(text), (Lines{longLine, longLine})) << testing::PrintToString(lineEnd);
    }
}

// Read in pieces, a file gives the lines splitLines gives for its text,
// line ends split across two pieces and lines longer than a piece included,
// and knows where each line ends in the file; counting its line ends finds
// the same.
TEST(TextFileLines, AScannerReadsAFileInPiecesAsSplitLinesSplitsIt)
{
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    const auto at = [](std::size_t offset, std::string_view tail) { return std::string(offset, 'x') + std::string(tail); };
    const std::string cases[] = {
        "",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF" "A\r\nB",
        "A\rB\nC\r\n\r",
        "CAF\xC9\r\nCAF\xC3\x89\r\n",  // not UTF-8 as a whole
        "CAF\xC3\x89\r\n",
        at(kPiece - 1, "\r\nNEXT\r\n"),    // a CR LF across two pieces
        at(kPiece - 1, "\rNEXT"),             // a CR alone at the end of a piece
        at(kPiece - 1, "\r"),                 // and of the file
        at(3 * kPiece + 5, "\nLONG\n") + at(kPiece, "\r\n"),
        at(kPiece - 2, "\r\n\r\n\r\r\n\n") + at(40, "\r\r"),  // line ends of every kind around a piece's end
    };
    test::TempDir dir;
    const auto file = dir / "LINES";
    for (const auto& bytes : cases) {
        test::writeFile(file, bytes);
        const auto mark = byteOrderMarkLength(bytes);
        const std::string_view text = std::string_view(bytes).substr(mark);
        const auto expected = splitLines(text);
        InputFile input(file);
        ASSERT_FALSE(input.error());
        LineScanner scanner(input.descriptor(), file);
        std::size_t pos = 0;
        std::string_view line;
        for (const auto want : expected) {
            ASSERT_TRUE(scanner.next(line)) << bytes.size();
            EXPECT_EQ(line, want) << bytes.size();
            const auto end = nextLineEnd(text, pos + want.size());
            pos = end.at == std::string_view::npos ? text.size() : end.after();
            EXPECT_EQ(scanner.offset(), static_cast<std::int64_t>(mark + pos)) << bytes.size();
            EXPECT_EQ(scanner.ended(), end.at != std::string_view::npos);
        }
        EXPECT_FALSE(scanner.next(line)) << bytes.size();
        EXPECT_EQ(scanner.count(), expected.size());
        EXPECT_EQ(scanner.utf8(), isValidUtf8(text)) << bytes.size();
        EXPECT_EQ(scanner.ascii(), isAscii(text)) << bytes.size();

        // Counted without splitting: the same line ends, and where every second one is.
        std::size_t count = 0;
        std::int64_t afterEvery = -1;
        for (auto end = nextLineEnd(text); end.at != std::string_view::npos; end = nextLineEnd(text, end.after())) {
            if (++count % 2 == 0) {
                afterEvery = static_cast<std::int64_t>(mark + end.after());
            }
        }
        const auto counted = countLineEnds(input.descriptor(), file, 2);
        EXPECT_EQ(counted.mark, mark);
        EXPECT_EQ(counted.size, static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(counted.count, count) << bytes.size();
        EXPECT_EQ(counted.afterEvery, afterEvery) << bytes.size();
        EXPECT_EQ(counted.unended, !text.empty() && text.back() != '\n' && text.back() != '\r');
    }
}

TEST(TextFileRead, GivesTheCodeOfWhatKeptTheFileFromBeingRead)
{
    test::TempDir dir;
    test::writeFile(dir / "FILE", "CAF\xC9");
    std::filesystem::create_directory(dir / "FOLDER");
    // The table holds only paths and expected results, so the FIFO and the link can be created
    // after it but before the loop.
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
    // The same link is refused in the loop below, where read is called without Links::Follow.
    EXPECT_EQ(textfile::read(dir / "LINK", Links::Follow).text, "CAFÉ");
    for (const auto& [file, result] : cases) {
        const auto read = textfile::read(file);
        EXPECT_EQ(read.text, result.text) << file;
        EXPECT_EQ(read.error, result.error) << file << ": " << read.error.message();
    }
}

TEST(TextFileRead, AFileWithoutReadPermissionGivesPermissionDenied)
{
    // Permission bits do not stop root from reading, so the expected error would not come.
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
    // É fits code page 1252 and takes one byte, C9. The next text has letters outside that page,
    // so the same file changes to UTF-8, and read has to recognise this without being told.
    writeAtomically(file, "ÉTÉ\r\n");
    EXPECT_EQ(test::readFile(file), "\xC9T\xC9\r\n");
    writeAtomically(file, "ŁÓDŹ\r\n");
    EXPECT_EQ(read(file), (ReadResult{"ŁÓDŹ\r\n", {}}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no scratch file left
}

TEST(TextFileWrite, AReplacedFileKeepsItsPermissions)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    for (const mode_t mode : {0600u, 0640u, 0604u, 0666u}) {
        test::writeFile(file, "OLD\r\n");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        writeAtomically(file, "NEW\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    }
    const auto created = dir / "ANNE.PSN";
    writeAtomically(created, "NEW\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// The new bytes are on the disk before the name points at them, and the
// new name is on the disk before the replace returns.
TEST(TextFileWrite, FlushesTheNewFileBeforeTheRenameAndTheDirectoryAfter)
{
    test::TempDir dir;
    const auto file = dir / "LEARN.DAT";
    test::writeFile(file, "OLD\r\n");
    std::vector<Flush> flushes;
    g_flushes = &flushes;
    writeAtomically(file, "NEW ENTRY\r\n");
    g_flushes = nullptr;
    ASSERT_EQ(flushes.size(), 2u);
    EXPECT_FALSE(flushes[0].directory);
    EXPECT_TRUE(isTemporaryNameOf(flushes[0].name, "LEARN.DAT")) << flushes[0].name;
    EXPECT_EQ(flushes[0].size, 11);
    EXPECT_TRUE(flushes[1].directory);
    EXPECT_EQ(flushes[1].name, dir.path().filename().string());
}

// Readers never wait for each other; a writer waits for every reader.
TEST(TextFileLock, ReadersShareTheDirectoryAndAWriterWaitsForThem)
{
    using Kind = DirectoryLock::Kind;
    test::TempDir dir;
    std::optional<DirectoryLock> first(std::in_place, dir.path(), Kind::Shared);
    ASSERT_TRUE(first->held());
    auto second = std::async(std::launch::async, [&] { return DirectoryLock(dir.path(), Kind::Shared).held(); });
    const bool together = second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_FALSE(DirectoryLock(dir.path(), Kind::ExclusiveIfFree).held());
    first.reset();  // lets a second reader that waits go on
    EXPECT_TRUE(together) << "the second reader waited for the first";
    EXPECT_TRUE(second.get());
}

TEST(TextFileWrite, AFailedReplaceLeavesNoScratchFile)
{
    test::TempDir dir;
    const auto target = dir / "BUSY";
    // A file cannot take the place of a directory, so the write has to fail. The one entry counted
    // afterwards is BUSY itself.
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
    // Renaming over a file needs write permission on the directory and not on the file, so the
    // system alone would allow this replacement. The refusal has to come from a look at the file's
    // own permissions, and it is expected for root as well, since nothing is skipped here.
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
