/*
 * Checks how a person's profile is saved to a PSN file and loaded again. The file has fifteen
 * lines: two signatures, name, sex, ten counts and a subject. savePerson derives the file name
 * from the profile's name through personBaseName, and its result carries the path that loadPerson
 * is then given. Failures are reported in the returned result, by status, error number and
 * message, and a failed load must leave the caller's profile untouched.
 */
#include "persons/PersonFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace rixam::persons {
namespace {

using namespace std::string_literals;

// Its name leads to the file ANNE.PSN, which the save tests rely on when they put an older file or
// a link there first.
PersonProfile sampleProfile()
{
    PersonProfile profile;
    profile.name = "ANNE MARIE";
    profile.sex = "F";
    for (const auto& field : kCountFields) {
        // Each count gets its own field's label as its value, so two counts swapped in saving or
        // loading cannot go unnoticed. The member access binds tighter than .*, so field.member is
        // evaluated first and then applied to the counts.
        profile.counts.*field.member = field.label;  // a different number on every line
    }
    profile.subject = "DOGS";
    return profile;
}

// A valid person file with `lines` of its 15 lines replaced.
std::string personFile(const std::vector<std::pair<int, std::string>>& lines = {})
{
    std::vector<std::string> file{std::string(kFirstSignature), std::string(kSecondSignature), "ANNE", "F"};
    // Each count line holds its own line number, so an expected value tells which line it was read
    // from.
    for (int i = 5; i <= 14; ++i) {
        file.push_back(std::to_string(i));
    }
    file.emplace_back("DOGS");
    for (const auto& [number, text] : lines) {
        // Lines are numbered from 1 as in the file, hence the minus one. The number must lie
        // between 1 and 15, as the index is not checked.
        file[static_cast<std::size_t>(number - 1)] = text;
    }
    std::string bytes;
    for (const auto& line : file) {
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST(PersonBaseName, KeepsTheFirstWordOfEightCharactersAndNeverLeavesTheDirectory)
{
    // The order of steps shows in the results. From "  ANNE MARIE" the first eight characters are
    // "  ANNE M"; trimming and taking the first word gives ANNE. In "../../X" the slashes become
    // underscores, giving ".._.._X", and then the leading dots go. If nothing is left, a fixed
    // name of eight letters is used. The s suffix keeps the NUL inside its literal, which would
    // otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {
        {"ANNE MARIE", "ANNE"},
        {"CHRISTOPHER", "CHRISTOP"},
        {"JO", "JO"},
        {"  ANNE MARIE", "ANNE"},     // the first 8 characters are cut before trimming
        {"ABCDEFG HIJ", "ABCDEFG"},
        {"\xC3\x89LO\xC3\xAFSE-MARIE", "\xC3\x89LO\xC3\xAFSE-M"},  // characters, not bytes
        {"O'NEIL, JR", "O'NEIL,"},
        {"../../X", "_.._X"},           // no leading dot: the file would be hidden
        {".BOB", "BOB"},
        {"/ETC/X", "_ETC_X"},
        {"C:\\WIN", "C__WIN"},
        {"A\0B"s, "A_B"},
        {"A\tB\x7F", "A_B_"},
        {"A\xC2\x85Z", "A_Z"},        // a C1 control character
        {"A\xFFZ", "A_Z"},            // a byte that is not UTF-8
        {"..", "ANONYMOU"},
        {".", "ANONYMOU"},
        {"   ", "ANONYMOU"},
        {"", "ANONYMOU"},
    };
    for (const auto& [name, base] : cases) {
        EXPECT_EQ(personBaseName(name), base) << name;
    }
}

TEST(PersonSave, WritesTheFifteenLinesAndReplacesTheOldFile)
{
    test::TempDir dir;
    test::writeFile(dir / "ANNE.PSN", "an older and much longer file\r\n");
    const auto result = savePerson(sampleProfile(), dir.path());

    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.file, dir / "ANNE.PSN");
    EXPECT_EQ(result.messages, std::vector<std::string>{"Thank you for saying yes.  Your file was saved as ANNE.PSN"});
    // The counts appear in the order of the field table, so label 14 stands between 4 and 5.
    // Comparing all bytes also shows that no tail of the longer old file is left.
    EXPECT_EQ(test::readFile(dir / "ANNE.PSN"),
              "RIXAM V.3.0 BY THE RIXAM TEAM\r\n--RIXAM SAVE PERSON FILE\r\nANNE MARIE\r\nF\r\n"
              "1\r\n2\r\n3\r\n4\r\n14\r\n5\r\n6\r\n7\r\n8\r\n9\r\nDOGS\r\n");
    // Exactly one file in the directory: saving must leave no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PersonSave, AnUnsafeNameIsSavedInsideTheDirectory)
{
    test::TempDir dir;
    // The save goes into a subdirectory so that a name escaping by ".." would land in dir, where
    // the test can look for it.
    std::filesystem::create_directory(dir / "sub");
    PersonProfile profile;
    profile.name = "../X";
    const auto result = savePerson(profile, dir / "sub");
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "_X.PSN"));
    EXPECT_FALSE(std::filesystem::exists(dir / "X.PSN"));
}

TEST(PersonSave, NeverWritesThroughALink)
{
    test::TempDir dir;
    test::writeFile(dir / "OUTSIDE", "keep");
    // The link has the very name that the sample profile is saved under. The save must fail and
    // leave both the link and its target as they are.
    std::filesystem::create_symlink(dir / "OUTSIDE", dir / "ANNE.PSN");
    EXPECT_FALSE(savePerson(sampleProfile(), dir.path()).saved);
    EXPECT_EQ(test::readFile(dir / "OUTSIDE"), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ANNE.PSN"));
}

TEST(PersonSave, AFailedWriteIsReported)
{
    test::TempDir dir;
    // The directory does not exist. The cause goes into error, while messages holds the text for
    // the user.
    const auto result = savePerson(sampleProfile(), dir / "missing");
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.messages,
              (std::vector<std::string>{"File may have not been saved.  Please tell the programmer."}));
}

TEST(PersonLoad, ReadsBackWhatWasSaved)
{
    const PersonProfile profiles[] = {
        sampleProfile(),
        {"O'NEIL, \"JR\"", "M", {}, ""},
        {"J\xC3\x89R\xC3\x94ME \xE2\x82\xAC", "", {}, "\xE2\x80\x9CQUOTES\xE2\x80\x9D"},  // code page 1252
        {"\xE6\x9D\x8E", "F", {}, "\xE2\x9C\x93"},                                         // needs UTF-8
    };
    for (const auto& saved : profiles) {
        test::TempDir dir;
        const auto file = savePerson(saved, dir.path()).file;
        PersonProfile loaded;
        // A value left from before: if loading did not overwrite this count, the comparison with
        // the saved profile would fail.
        loaded.counts.hateCount = 99;
        const auto result = loadPerson(file, loaded);
        EXPECT_EQ(result.status, LoadStatus::Loaded) << result.message;
        EXPECT_EQ(loaded, saved) << saved.name;
    }
}

TEST(PersonLoad, ALineBreakInsideAValueDoesNotShiftTheLines)
{
    test::TempDir dir;
    PersonProfile profile = sampleProfile();
    // CR and LF each become a blank, so the name comes back with two. Written as they are, they
    // would split the name over two lines and push the sex, the counts and the subject down.
    profile.name = "ANNE\r\nX";
    const auto file = savePerson(profile, dir.path()).file;
    PersonProfile loaded;
    ASSERT_EQ(loadPerson(file, loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.name, "ANNE  X");
    EXPECT_EQ(loaded.counts, profile.counts);
    EXPECT_EQ(loaded.subject, "DOGS");
}

TEST(PersonLoad, ReadsHandEditedFiles)
{
    test::TempDir dir;
    auto bytes = personFile({{3, "  ANNE  "}, {5, " 12 "}, {6, "7 apples"}, {7, "none"}, {8, "-3"}, {9, "+4"}});
    // A file saved by an editor that ends lines with LF alone and not the last one.
    std::erase(bytes, '\r');
    bytes.pop_back();
    test::writeFile(dir / "anne.psn", "\xEF\xBB\xBF" + bytes);  // with a UTF-8 byte-order mark

    PersonProfile loaded;
    ASSERT_EQ(loadPerson(dir / "anne.psn", loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.name, "ANNE");
    EXPECT_EQ(loaded.counts.talkAboutMeCount, 12);
    EXPECT_EQ(loaded.counts.insultCount, 7);
    EXPECT_EQ(loaded.counts.swearCount, 0);
    EXPECT_EQ(loaded.counts.hateCount, -3);
    EXPECT_EQ(loaded.counts.putDownCount, 4);
    EXPECT_EQ(loaded.counts.gibberishCount, 10);
    EXPECT_EQ(loaded.subject, "DOGS");
}

TEST(PersonLoad, ReadsLinesEndedByCrAlone)
{
    test::TempDir dir;
    const auto file = savePerson(sampleProfile(), dir.path()).file;
    auto bytes = test::readFile(file);
    std::erase(bytes, '\n');
    test::writeFile(file, bytes);
    PersonProfile loaded;
    ASSERT_EQ(loadPerson(file, loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded, sampleProfile());
}

TEST(PersonLoad, FailuresLeaveTheProfileAlone)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "FOLDER.PSN");
    ASSERT_EQ(::mkfifo((dir / "FIFO.PSN").c_str(), 0644), 0);
    // Cut before the subject, so fourteen complete lines remain and the fifteenth is absent.
    const auto fourteenLines = personFile().substr(0, personFile().rfind("DOGS"));
    struct Case {
        std::string fileName;
        std::optional<std::string> content;  // none: no such file is written
        LoadStatus status;
        int errorNumber;
    };
    // The first two rows hold valid content, so the name alone is the reason for refusal. Among
    // the read errors, 62 goes with too few lines, 53 with a path that does not exist, 75 with
    // something that is no regular file, and 6 with a count too large. The row for EMPTY.PSN must
    // come before the one that uses it as a directory, since the loop writes the files in order.
    const Case cases[] = {
        {"ANNE.TXT", personFile(), LoadStatus::NotPersonFile, 0},
        {"ANNE.PSN.TXT", personFile(), LoadStatus::NotPersonFile, 0},
        {"ONE.PSN", personFile({{1, "RIXAM V.3.0"}}), LoadStatus::BadSignature, 0},
        {"TWO.PSN", personFile({{2, "--RIXAM SAVE KNOWLEDGE"}}), LoadStatus::BadSignature, 0},
        {"SHORT.PSN", fourteenLines, LoadStatus::ReadError, 62},
        {"EMPTY.PSN", "", LoadStatus::ReadError, 62},
        {"MISSING.PSN", std::nullopt, LoadStatus::ReadError, 53},
        {"EMPTY.PSN/INSIDE.PSN", std::nullopt, LoadStatus::ReadError, 53},  // a file in place of a directory
        {"FOLDER.PSN", std::nullopt, LoadStatus::ReadError, 75},
        {"FIFO.PSN", std::nullopt, LoadStatus::ReadError, 75},  // not waited for
        {"HUGE.PSN", personFile({{10, "99999999999999999999"}}), LoadStatus::ReadError, 6},
    };
    for (const auto& c : cases) {
        if (c.content) {
            test::writeFile(dir / c.fileName, *c.content);
        }
        PersonProfile profile = sampleProfile();
        const auto result = loadPerson(dir / c.fileName, profile);
        EXPECT_EQ(result.status, c.status) << c.fileName;
        EXPECT_EQ(result.errorNumber, c.errorNumber) << c.fileName;
        EXPECT_EQ(profile, sampleProfile()) << c.fileName;
    }
}

TEST(PersonLoad, AFileWithoutReadPermissionIsAnAccessError)
{
    // The superuser is not held back by file modes, so the load would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    test::TempDir dir;
    test::writeFile(dir / "ANNE.PSN", personFile());
    std::filesystem::permissions(dir / "ANNE.PSN", std::filesystem::perms::owner_write);
    PersonProfile profile;
    EXPECT_EQ(loadPerson(dir / "ANNE.PSN", profile).errorNumber, 75);
}

TEST(PersonLoad, MessagesOfTheFailures)
{
    test::TempDir dir;
    PersonProfile profile;
    EXPECT_EQ(loadPerson(dir / "X.TXT", profile).message, "This is not a Rixam file!");
    test::writeFile(dir / "X.PSN", personFile({{1, "RIXAM V.2"}}));
    EXPECT_EQ(loadPerson(dir / "X.PSN", profile).message,
              "This is not a RIXAM file!  I hope you didn't modify my files from a text editor.");
    // Y.PSN was never written. The error number appears twice in the message, and the wording is
    // compared as a whole.
    EXPECT_EQ(loadPerson(dir / "Y.PSN", profile).message,
              "An error (type 53) has occured on me (SOB).  I must exit.  Please restart me.  Please tell my "
              "programmer that error number 53 has occured on line 0 during load person, sob, sob, goodbye.");
}

TEST(PersonLoad, TheExtensionIsAnyLetterCaseOfPsn)
{
    for (const auto* name : {"A.PSN", "a.psn", "A.PsN", "dir.d/A.PSN"}) {
        EXPECT_TRUE(hasPersonFileExtension(name)) << name;
    }
    // "SN" and the empty name are shorter than the extension, so comparing the end of a name must
    // allow for its length.
    for (const auto* name : {"A.TXT", "A.PSN.BAK", "", "SN"}) {
        EXPECT_FALSE(hasPersonFileExtension(name)) << name;
    }
}

}  // namespace
}  // namespace rixam::persons
