#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "knowledge/TaughtReplies.h"
#include "util/TextFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rixam::knowledge {
namespace {

// Random knowledge files and inputs over a tiny alphabet, so that triggers
// overlap, repeat, sit at the ends of inputs and equal whole inputs often.
class RandomKnowledge {
public:
    explicit RandomKnowledge(unsigned seed) : m_random(seed) {}

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }

    // `accented` adds a letter outside ASCII, as code page 1252 or as UTF-8 bytes.
    std::string text(std::size_t maxLength, const char* accented = nullptr)
    {
        static constexpr std::string_view kLetters = "AAB  C";
        std::string result;
        for (auto length = below(maxLength + 1); length > 0; --length) {
            if (accented != nullptr && below(8) == 0) {
                result += accented;
            } else {
                result += kLetters[below(kLetters.size())];
            }
        }
        return result;
    }

    std::string entries(std::size_t count, const char* accented)
    {
        static constexpr std::array<std::string_view, 7> kFlags = {"True", "False", "True",   "False",
                                                                    " #TRUE#", "Maybe", "FALSE,x"};
        std::string file;
        constexpr std::array<std::string_view, 4> kLineEnds = {"\n", "\r", "\r\n", "\r\n"};
        const std::string_view lineEnd = kLineEnds[below(kLineEnds.size())];
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& line : {std::string(kFlags[below(kFlags.size())]), text(4, accented),
                                     "R" + std::to_string(m_replies++)}) {
                file.append(line).append(lineEnd);
            }
        }
        // Now and then the file ends inside an entry, or inside a line end.
        if (below(3) == 0 && !file.empty()) {
            file.resize(file.size() - below(std::min<std::size_t>(file.size(), 12)));
        }
        return file;
    }

    std::string file()
    {
        const char* accented = below(2) == 0 ? "\xC9" : "\xC3\x89";
        return entries(below(40), accented);
    }

private:
    std::mt19937 m_random;
    int m_replies = 0;
};

void expectSameAnswers(KnowledgeIndex& index, const std::filesystem::path& directory, RandomKnowledge& random,
                       const std::string& step)
{
    std::vector<std::string> inputs{"", "A", "AB", "B A"};
    for (int i = 0; i < 40; ++i) {
        inputs.push_back(random.text(9, random.below(2) == 0 ? "\xC3\x89" : nullptr));
    }
    // Whole triggers of the files, so that sentence entries match too.
    for (const auto* name : {kLearnFile.data(), kAddOnFile.data()}) {
        const auto content = textfile::read(directory / name);
        const auto lines = textfile::splitLines(content.text);
        for (int i = 0; i < 30 && lines.size() > 1; ++i) {
            inputs.emplace_back(lines[1 + 3 * random.below((lines.size() + 1) / 3)]);
        }
    }
    for (const auto& input : inputs) {
        std::string expected = "BEFORE";
        lookupTaughtReply(directory, input, expected);
        std::string actual = "BEFORE";
        index.lookup(input, actual);
        ASSERT_EQ(actual, expected) << step << ", input \"" << input << '"';
    }
}

void appendBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

TEST(KnowledgeIndex, AnswersAsTheStraightScanWhileTheFilesChange)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomKnowledge random(seed);
        test::TempDir dir;
        const auto learn = dir / std::string(kLearnFile);
        const auto addOn = dir / std::string(kAddOnFile);
        if (random.below(4) != 0) {
            test::writeFile(learn, random.file());
        }
        if (random.below(2) == 0) {
            test::writeFile(addOn, random.file());
        }
        KnowledgeIndex index(dir.path());
        expectSameAnswers(index, dir.path(), random, "seed " + std::to_string(seed) + " start");
        for (int step = 0; step < 12; ++step) {
            std::string what;
            switch (random.below(7)) {
            case 0:
                if (random.below(2) == 0) {
                    what = "taught";
                    teach(dir.path(), random.text(4), random.text(4), random.below(2) == 0);
                } else {
                    what = "taught through the index";
                    index.teach(random.text(4, "\xC3\xA9"), random.text(4), random.below(2) == 0);
                }
                break;
            case 1:
                what = "appended raw bytes";  // perhaps a cut-short entry, or bytes that are not UTF-8
                // an LF first completes a CR that ended the file
                appendBytes(random.below(2) == 0 ? learn : addOn,
                            (random.below(4) == 0 ? "\n" : "") + random.entries(random.below(3), "\xC9"));
                break;
            case 2: {
                what = "rewritten in place with the same size";
                auto content = textfile::read(learn).text;
                for (auto& c : content) {
                    if (c == 'A') {
                        c = 'B';
                    } else if (c == 'B') {
                        c = 'A';
                    }
                }
                std::ofstream(learn, std::ios::binary | std::ios::trunc) << content;
                break;
            }
            case 3:
                what = "replaced";
                textfile::writeAtomically(random.below(2) == 0 ? learn : addOn, random.file());
                break;
            case 4:
                what = "removed";
                std::filesystem::remove(random.below(2) == 0 ? learn : addOn);
                break;
            case 5:
                what = "rewritten shorter in place";
                std::ofstream(learn, std::ios::binary | std::ios::trunc) << random.file();
                break;
            default:
                what = "unchanged";
                break;
            }
            expectSameAnswers(index, dir.path(), random,
                              "seed " + std::to_string(seed) + " step " + std::to_string(step) + " " + what);
        }
    }
}

// A rewrite that keeps the file's size and times, as writes through a
// mapping of the file do while its page is still dirty: the index must not
// trust the unchanged size and times of a file changed so recently.
TEST(KnowledgeIndex, NoticesASameSizeRewriteThatKeepsTheFileTimes)
{
    test::TempDir dir;
    const auto learn = dir / std::string(kLearnFile);
    const std::string before = "False\r\nHELLO\r\nONE\r\n";
    test::writeFile(learn, before);
    const int fd = ::open(learn.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    void* mapped = ::mmap(nullptr, before.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<char*>(mapped);
    bytes[0] = 'F';  // the first write through the mapping sets the times
    KnowledgeIndex index(dir.path());
    std::string buffer;
    index.lookup("HELLO", buffer);
    EXPECT_EQ(buffer, "@@ONE");
    struct stat seen {};
    ASSERT_EQ(::fstat(fd, &seen), 0);

    std::memcpy(bytes + before.find("ONE"), "TWO", 3);  // the page is dirty: no new times
    struct stat now {};
    ASSERT_EQ(::fstat(fd, &now), 0);
    EXPECT_EQ(now.st_mtim.tv_nsec, seen.st_mtim.tv_nsec);
    EXPECT_EQ(now.st_ctim.tv_nsec, seen.st_ctim.tv_nsec);
    index.lookup("HELLO", buffer);
    EXPECT_EQ(buffer, "@@TWO");
    ::munmap(mapped, before.size());
    ::close(fd);
}

// Appends that change how the whole file reads: the index, which reads
// just the new end, must read it as the scan reads the whole file.
TEST(KnowledgeIndex, ReadsAnAppendedEndAsTheWholeFileReads)
{
    struct Case {
        const char* file;
        const char* appended;
    };
    const Case cases[] = {
        // a UTF-8 character cut short by the end: not UTF-8 until it is completed
        {"True\r\nDOG\r\nWO\xC3", "\xA9\r\n"},
        {"True\r\nDOG\r\nWOOF\r\nTrue\r\nCAT\r\n\xC3", "\xA9\r\n"},
        // UTF-8 until code page 1252 bytes come
        {"True\r\nDOG\r\nWO\xC3\xA9\r\n", "False\r\nCAT\r\nM\xC9OW\r\n"},
        {"True\r\nDOG\r\nWO\xC3\xA9\r\nTrue\r\nCAT\r\nM", "\xC9OW\r\n"},
        // stays code page 1252: the invalid byte is in the ended entries
        {"False\r\nCAF\xC9\r\nOUI\r\nTrue\r\nDOG\r\nWO\xC3", "\xA9\r\n"},
        // a byte-order mark counts only at the very start of the file
        {"False\r\nCAF\xC9\r\nOUI\r\n", "\xEF\xBB\xBFTrue\r\nDOG\r\nWOOF\r\n"},
        {"False\r\nCAF\xC9\r\nOUI\r\nTrue\r\nDOG\r\n", "\xEF\xBB\xBFWOOF\r\n"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFTrue\r\nDOG\r\nWO\xC9", "\r\n"},
        {"\xEF\xBB\xBF", "True\r\nDOG\r\nWO\xC9\r\n"},
        // a CR that ended the file and the LF appended after it are one line end
        {"True\rDOG\rWOOF\r", "\nFalse\rCAT\rMEOW\r"},
        {"True\r\nDOG\r\nWOOF\r", "\nFalse\r\nCAT\r\nMEOW\r\n"},
        {"True\rDOG\r", "\nWOOF\rFalse\rCAT\rMEOW"},
        {"True\rDOG\rWOOF\rFalse\r", "CAT\rMEOW\r"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const auto learn = dir / std::string(kLearnFile);
        test::writeFile(learn, c.file);
        KnowledgeIndex index(dir.path());
        std::string before;
        index.lookup("X", before);  // the file is held before it grows
        appendBytes(learn, c.appended);
        for (const auto* input : {"DOG", "CAF\xC3\x89", "CAT"}) {
            std::string expected = "BEFORE";
            lookupTaughtReply(dir.path(), input, expected);
            std::string actual = "BEFORE";
            index.lookup(input, actual);
            EXPECT_EQ(actual, expected) << "appended " << testing::PrintToString(std::string(c.appended)) << " to "
                                        << testing::PrintToString(std::string(c.file)) << ", input " << input;
        }
    }
}

// Many phrases taught one after another, past the points where the index
// rebuilds its phrase search, over a file with many entries already.
TEST(KnowledgeIndex, AnswersAsTheStraightScanAcrossManyTeachings)
{
    RandomKnowledge random(99);
    test::TempDir dir;
    test::writeFile(dir / std::string(kLearnFile), random.entries(6000, "\xC3\x89"));
    KnowledgeIndex index(dir.path());
    for (int i = 0; i < 1800; ++i) {
        teach(dir.path(), random.text(5), "TAUGHT " + std::to_string(i), random.below(3) != 0);
        if (i % 150 == 0 || i > 1795) {
            expectSameAnswers(index, dir.path(), random, "after teaching " + std::to_string(i));
        }
    }
    EXPECT_EQ(index.entryCount(), 7800U);
}

// Teaching through the index writes what knowledge::teach writes, in the
// file's own encoding, and answers with the new entry at once.
TEST(KnowledgeIndex, TeachesTheSameBytesAsTeach)
{
    const std::optional<std::string> files[] = {
        std::nullopt, "", "True\r\nDOG\r\nWOOF\r\n", "False\r\nCAF\xC3\x89\r\nOUI\r\n",
        "False\r\nCAF\xC9\r\nOUI\r\n", "True\r\nDOG\r\nWOOF",
        // leftovers of a torn write or a hand edit, a bare CR, a byte-order mark
        "True\r\nDOG\r\nWOOF\r\nFalse\r\n", "True\r\nDOG\r\nWOOF\r\nFalse\r\nCA", "True\r\nDOG\r\nWOOF\r\n\r\n",
        "True\r\nDOG\r\nWOOF\r", "\xEF\xBB\xBFTrue\r\nDOG\r\nWOOF\r\n", "\xEF\xBB\xBF",
        // lines ended by CR alone
        "True\rDOG\rWOOF\r", "True\rDOG\rWOOF\rFalse\rCA", "False\rCAF\xC9\rOUI\r",
    };
    const std::string texts[] = {"cat", "caf\xC3\xA9", "\xE2\x82\xAC", "\xC5\x91"};  // a, é, €, ő (not code page 1252)
    for (const auto& file : files) {
        for (const auto& text : texts) {
            test::TempDir plain;
            test::TempDir indexed;
            if (file) {
                test::writeFile(plain / std::string(kLearnFile), *file);
                test::writeFile(indexed / std::string(kLearnFile), *file);
            }
            KnowledgeIndex index(indexed.path());
            std::string before;
            index.lookup("X", before);
            EXPECT_EQ(index.teach(text, "reply " + text, true), teach(plain.path(), text, "reply " + text, true));
            const auto name = std::string(kLearnFile);
            EXPECT_EQ(textfile::read(indexed / name), textfile::read(plain / name)) << text;
            std::ifstream a(plain / name, std::ios::binary);
            std::ifstream b(indexed / name, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}))
                << text;
            std::string expected;
            lookupTaughtReply(plain.path(), normalise(text), expected);
            std::string actual;
            index.lookup(normalise(text), actual);
            EXPECT_EQ(actual, expected) << text;
        }
    }
}

}  // namespace
}  // namespace rixam::knowledge
