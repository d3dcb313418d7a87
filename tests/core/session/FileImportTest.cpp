// Files brought from the computer: checked before they are stored, stored
// as they are, replaced and removed only when the user says so.

#include "session/FileImport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rixam {
namespace {

// Fifteen lines: two signatures, the name, the sex, ten counts and an empty subject. The second
// count is the only 1, and a later test searches for it to change that line.
const std::string kPerson =
    "RIXAM V.3.0 BY THE RIXAM TEAM\r\n--RIXAM SAVE PERSON FILE\r\nDORA\r\nF\r\n"
    "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n";

// Two directories keep the sides apart: files chosen by the user lie in one, and the other is
// where Rix stores them. The dialogs object records what is shown and answers questions from its
// choices, so a test can check both what was asked and that nothing was.
class FileImportTest : public ::testing::Test {
protected:
    // `content` as the file `name` chosen on the computer, held outside the directory.
    std::filesystem::path chosen(const std::string& name, const std::string& content)
    {
        const auto file = computer / name;
        test::writeFile(file, content);
        return file;
    }

    test::TempDir computer;
    test::TempDir dir;
    test::RecordingDialogs dialogs;
};

TEST_F(FileImportTest, OnlyLearnDatAndPersonFilesAreKeptUnderTheirNames)
{
    // Any letter case of LEARN.DAT is stored under the one spelling in capitals, while a person
    // file keeps its name as typed. A path with backslashes is reduced to its last part. A person
    // file needs something before the extension, and a leading dot or a colon rules it out.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"LEARN.DAT", "LEARN.DAT"},
        {"learn.Dat", "LEARN.DAT"},
        {"C:\\Users\\anne\\learn.dat", "LEARN.DAT"},
        {"DORA.PSN", "DORA.PSN"},
        {"dora (1).psn", "dora (1).psn"},
        {".PSN", std::nullopt},
        {".HIDDEN.PSN", std::nullopt},
        {"A:B.PSN", std::nullopt},
        {"BOBPSN", std::nullopt},
        {"notes.txt", std::nullopt},
        {"MOREKNOW.RIX", std::nullopt},
        {"LEARNTMP.TMP", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, stored] : cases) {
        EXPECT_EQ(fileimport::storedName(name), stored) << name;
    }
}

TEST_F(FileImportTest, AFileIsRefusedUnlessTheCoresReadersTakeItAsWhatItsNameSays)
{
    // An empty refusal means accepted. A leftover line at the end does no harm as long as one
    // complete entry precedes it.
    const std::pair<std::string, std::string> accepted[] = {
        {"LEARN.DAT", "False\r\nHI\r\nHELLO\r\n"},
        {"LEARN.DAT", "True\nHI\nHELLO\n"},                                // bare LF line ends
        {"LEARN.DAT", "\xEF\xBB\xBF#TRUE#\r\nHI\tYOU\r\n\"A, B\"\r\nX\r\n"},  // a byte-order mark, a tab
        {"LEARN.DAT", " \"false\" , x\r\nHI\r\nHELLO\r\nTrue\r\n"},         // the lookup's flag field; a leftover
        {"LEARN.DAT", "False\r\nCAF\xC9\r\nOUI\r\n"},                       // code page 1252
        {"DORA.PSN", kPerson},
    };
    for (const auto& [name, content] : accepted) {
        EXPECT_EQ(fileimport::refusal(chosen(name, content)), "") << content;
    }
    const std::pair<std::string, std::string> refused[] = {
        {"False\r\nHI\r\nHEL\x01LO\r\n", "\"LEARN.DAT\" is not kept: it is not text."},
        {"False\r\nHI\r\n\xC2\x85\r\n", "\"LEARN.DAT\" is not kept: it is not text."},  // a C1 control character
        {"\r\n\r\n", "\"LEARN.DAT\" is not kept: it holds no complete entry (three lines each: True or False, what "
                     "you type, what Rix answers)."},
        {"False\r\nA\r\nB\r\nyes\r\nC\r\nD\r\n",
         "\"LEARN.DAT\" is not kept: line 4 should say True or False, the kind of an entry, but says \"yes\"."},
    };
    for (const auto& [content, message] : refused) {
        EXPECT_EQ(fileimport::refusal(chosen("LEARN.DAT", content)), message) << content;
    }
    // The message names the file as it was chosen; a person file is read as loading reads it.
    std::string notes;  // as many lines as a person file, none of them its own
    // Sixteen lines are enough for a person file, so the refusal must come from the signature and
    // not from the length.
    for (int line = 0; line < 16; ++line) {
        notes += "a note\r\n";
    }
    auto otherSignature = kPerson;
    // "RIXAM SAVE" occurs in the second line alone, so the first signature stays correct and the
    // check has to cover both. The replacement has the same ten characters in length.
    otherSignature.replace(otherSignature.find("RIXAM SAVE"), 10, "OTHER SAVE");
    // Dropping the last four bytes of the person file takes away the empty 15th line and the line
    // end before it, which leaves fourteen lines. The name in a message keeps the letter case it
    // was chosen with, as "learn.dat" shows.
    const struct {
        std::string name;
        std::string content;
        std::string message;
    } named[] = {
        {"learn.dat", "False\r\nHI\r\n",
         "\"learn.dat\" is not kept: it holds no complete entry (three lines each: True or False, what you type, what "
         "Rix answers)."},
        {"LEARN.DAT", "", "\"LEARN.DAT\" is not kept: it is empty."},
        {"DORA.PSN", "", "\"DORA.PSN\" is not kept: it is empty."},
        {"DORA.PSN", notes,
         "\"DORA.PSN\" is not kept: its first two lines are not those of a Rixam person file."},
        {"DORA.PSN", otherSignature,
         "\"DORA.PSN\" is not kept: its first two lines are not those of a Rixam person file."},
        {"DORA.PSN", kPerson.substr(0, kPerson.size() - 4), "\"DORA.PSN\" is not kept: it ends before its 15th line."},
        {"notes.txt", "a note\n",
         "\"notes.txt\" is not kept: Rix keeps only LEARN.DAT and person files (NAME.PSN)."},
    };
    for (const auto& c : named) {
        EXPECT_EQ(fileimport::refusal(chosen(c.name, c.content)), c.message) << c.name << " " << c.content.size();
    }
    auto huge = kPerson;
    // Replaces the single digit of the second count with twenty nines. The signatures and the
    // number of lines stay valid, so the count's size is the only reason left to refuse.
    huge.replace(huge.find("1\r\n"), 1, "99999999999999999999");
    EXPECT_EQ(fileimport::refusal(chosen("DORA.PSN", huge)), "\"DORA.PSN\" is not kept: a count in it is too large to hold.");
}

TEST_F(FileImportTest, AFileOverTheSizeLimitIsRefused)
{
    // A file of exactly the limit is still accepted. This check takes a name and a size, so the
    // 300 MiB case needs no file on disk.
    EXPECT_EQ(fileimport::sizeRefusal("LEARN.DAT", fileimport::kSizeLimit), "");
    EXPECT_EQ(fileimport::sizeRefusal("C:\\big\\LEARN.DAT", 300ULL * 1024 * 1024),
              "\"LEARN.DAT\" is not kept: it is 300 MiB, more than the 8 MiB Rix can answer from quickly.");
    const std::string entry = "False\r\nHI\r\nHELLO\r\n";
    std::string big;
    // Ends with the first size above the limit. The content is made of whole valid entries, so its
    // size alone can cause the refusal.
    while (big.size() <= fileimport::kSizeLimit) {
        big += entry;
    }
    EXPECT_NE(fileimport::refusal(chosen("LEARN.DAT", big)), "");
}

TEST_F(FileImportTest, AStoredFileIsTheChosenBytesAndIsReplacedOnlyWhenTheUserSaysYes)
{
    using Outcome = fileimport::Outcome;
    const std::string first = "\xEF\xBB\xBFTrue\nHI\nHELLO\n";  // kept as they are: mark and bare LFs
    const std::string second = "False\r\nHI\r\nBYE\r\n";
    // Nothing is stored yet, so no question is asked, and the file gets the name LEARN.DAT
    // although it was chosen as learn.dat.
    EXPECT_EQ(fileimport::store(chosen("learn.dat", first), dir.path(), dialogs), Outcome::Stored);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), first);
    EXPECT_TRUE(dialogs.messages.empty());

    // The stored file already has the same bytes, so there is nothing to decide and the user is
    // not asked.
    EXPECT_EQ(fileimport::store(chosen("LEARN.DAT", first), dir.path(), dialogs), Outcome::Unchanged);
    EXPECT_TRUE(dialogs.messages.empty());

    // Answers are used in order, one for each question: No declines the first attempt, Yes allows
    // the second.
    dialogs.choices = {Answer::No, Answer::Yes};
    EXPECT_EQ(fileimport::store(chosen("LEARN.DAT", second), dir.path(), dialogs), Outcome::Declined);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), first);
    EXPECT_EQ(fileimport::store(chosen("LEARN.DAT", second), dir.path(), dialogs), Outcome::Stored);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), second);
    // Just the two questions were shown, so a successful replacement is not announced by a further
    // message. ASSERT guards the indexing that follows.
    ASSERT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(dialogs.shown[0].text, "\"LEARN.DAT\" is kept here already. Replace it with the one from your computer?");
    EXPECT_EQ(dialogs.shown[0].title, "Replace a file");
    EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);

    // A refused file asks nothing and leaves the stored one.
    dialogs.shown.clear();
    // The list was cleared just before, so the first dialog shown now belongs to this call: a
    // warning and not a question.
    EXPECT_EQ(fileimport::store(chosen("LEARN.DAT", ""), dir.path(), dialogs), Outcome::Refused);
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "\"LEARN.DAT\" is not kept: it is empty.");
    EXPECT_EQ(dialogs.shown[0].icon, Icon::Warning);
    EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), second);
}

TEST_F(FileImportTest, WhatCannotBeReplacedOrRemovedSaysSoAndStays)
{
    // A directory under the file's name can be neither replaced nor removed here. It is empty, so
    // a plain std::filesystem::remove would delete it; the removal has to refuse it instead.
    std::filesystem::create_directory(dir / "DORA.PSN");
    dialogs.choices = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(fileimport::store(chosen("DORA.PSN", kPerson), dir.path(), dialogs), fileimport::Outcome::Failed);
    EXPECT_FALSE(fileimport::remove("DORA.PSN", dir.path(), dialogs));
    // Each of the two calls asks first and then reports its failure, which makes four messages
    // with the failures at positions 1 and 3.
    ASSERT_EQ(dialogs.messages.size(), 4U);
    EXPECT_TRUE(dialogs.messages[1].starts_with("\"DORA.PSN\" could not be stored: ")) << dialogs.messages[1];
    EXPECT_TRUE(dialogs.messages[3].starts_with("\"DORA.PSN\" could not be removed: ")) << dialogs.messages[3];
    EXPECT_TRUE(std::filesystem::is_directory(dir / "DORA.PSN"));
}

TEST_F(FileImportTest, AStoredFileIsRemovedOnlyWhenTheUserSaysYes)
{
    // This name would be refused on import, yet the file can be removed: removal is not limited to
    // the names that are accepted for storing.
    test::writeFile(dir / "notes.txt", "a note");
    dialogs.choices = {Answer::No, Answer::Yes};
    EXPECT_FALSE(fileimport::remove("notes.txt", dir.path(), dialogs));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    EXPECT_TRUE(fileimport::remove("notes.txt", dir.path(), dialogs));
    EXPECT_FALSE(std::filesystem::exists(dir / "notes.txt"));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>(2, "Remove \"notes.txt\" from Rix's memory? Download it first to keep a copy."));
    // A name that leaves the directory is no stored file's: nothing is asked.
    EXPECT_FALSE(fileimport::remove("../notes.txt", dir.path(), dialogs));
    // Still the two questions from before, so the name with ".." was turned down without asking.
    EXPECT_EQ(dialogs.messages.size(), 2U);
}

}  // namespace
}  // namespace rixam
