#include "knowledge/KnowledgeEditor.h"

#include "TestSupport.h"
#include "knowledge/KnowledgeFile.h"
#include "util/TextFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rixam::knowledge {
namespace {

// Each constant is one whole entry with its final line end, so they can be joined with + into a
// file. TWO alone carries the True flag, so a mixed-up flag shows as well as a mixed-up text.
const std::string kOne = "False\r\nONE\r\nFIRST\r\n";
const std::string kTwo = "True\r\nTWO\r\nSECOND\r\n";
const std::string kThree = "False\r\nTHREE\r\nTHIRD\r\n";

class KnowledgeEditorTest : public ::testing::Test {
protected:
    // Writes the user file and opens the editor on it.
    EditorResult open(const std::string& bytes)
    {
        test::writeFile(learnFile(), bytes);
        return editor.load();
    }
    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }
    std::filesystem::path scratchFile() const { return dir / "LEARNTMP.TMP"; }
    std::string learnBytes() const { return test::readFile(learnFile()); }

    // Declared before the editor because the editor's initialiser calls dir.path(). Members are
    // destroyed in reverse order, so the editor also goes before the directory does.
    test::TempDir dir;
    KnowledgeEditor editor{dir.path()};
};

TEST_F(KnowledgeEditorTest, OpensOnlyOnAFileOfAtLeastThreeLines)
{
    // Nothing has been written yet, so the file is absent. That closes the editor without counting
    // as a failure, unlike the unreadable files in the next test.
    const auto missing = editor.load();
    EXPECT_TRUE(missing.closed);
    EXPECT_FALSE(missing.failed);
    EXPECT_EQ(missing.message, kMissingFileMessage);

    // Zero, one and two lines fall short of one entry. The same editor is loaded again in each
    // round, so a refused load must not prevent a later one.
    for (const std::string bytes : {"", "True\r\n", "True\r\nA\r\n"}) {
        const auto result = open(bytes);
        EXPECT_TRUE(result.closed);
        EXPECT_EQ(result.message, kEmptyFileMessage) << bytes.size();
        EXPECT_FALSE(editor.isOpen());
    }

    const auto opened = open(kOne + kTwo);
    EXPECT_FALSE(opened.closed);
    EXPECT_TRUE(opened.message.empty());
    EXPECT_EQ(editor.entryNumber(), 1);
    EXPECT_EQ(editor.current(), (Entry{false, "ONE", "FIRST"}));
    EXPECT_EQ(test::readFile(scratchFile()), kOne + kTwo);
}

TEST_F(KnowledgeEditorTest, AnythingButARegularFileCannotBeReadAndSaysWhy)
{
    // Each case puts something other than a regular file at the LEARN.DAT path. The FIFO has no
    // writer, so a plain blocking open for reading would hang the test. The link leads to two
    // valid entries, so its refusal must come from being a link and not from its content.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"directory", [&] { std::filesystem::create_directory(learnFile()); }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(learnFile().c_str(), 0644), 0); }},
        {"link", [&] {
             test::writeFile(dir / "OUTSIDE", kOne + kTwo);
             std::filesystem::create_symlink(dir / "OUTSIDE", learnFile());
         }},
    };
    for (const auto& [what, make] : cases) {
        // Clears what the previous case made. For a symlink this removes the link itself, and in
        // the first round there is nothing to remove, which is no error.
        std::filesystem::remove(learnFile());
        make();
        const auto result = editor.load();
        EXPECT_TRUE(result.closed) << what;
        EXPECT_TRUE(result.failed) << what;
        EXPECT_EQ(result.message, kMissingFileMessage) << what;
        EXPECT_NE(result.reason, "") << what;
        EXPECT_FALSE(std::filesystem::exists(scratchFile())) << what;
    }
}

TEST_F(KnowledgeEditorTest, StepsThroughCompleteEntriesAndBeepsAtBothEnds)
{
    // Three entries are nine lines; the leftovers make it nine, ten or eleven. The incomplete tail
    // must not count as a fourth entry, so the end stays at entry three.
    for (const std::string leftover : {"", "True\r\n", "True\r\nFOUR\r\n"}) {
        ASSERT_FALSE(open(kOne + kTwo + kThree + leftover).closed);
        EXPECT_TRUE(editor.previous().beep);
        EXPECT_EQ(editor.entryNumber(), 1);
        EXPECT_FALSE(editor.next().beep);
        EXPECT_EQ(editor.current(), (Entry{true, "TWO", "SECOND"}));
        EXPECT_FALSE(editor.next().beep);
        // Stepping past the end beeps and leaves the position alone, but the editor stays open.
        // The later previous() therefore lands on entry two.
        const auto atEnd = editor.next();
        EXPECT_TRUE(atEnd.beep);
        EXPECT_FALSE(atEnd.closed);
        EXPECT_EQ(editor.entryNumber(), 3);
        EXPECT_EQ(editor.current(), (Entry{false, "THREE", "THIRD"}));
        EXPECT_FALSE(editor.previous().beep);
        EXPECT_EQ(editor.entryNumber(), 2);
        EXPECT_EQ(editor.entries().size(), 3u) << leftover.size();
    }
}

// The copy cut short under an open editor: going back to an entry it no
// longer holds whole beeps when one line of it is left (a flag line) and is
// an error when two are.
TEST_F(KnowledgeEditorTest, SteppingBackOverACutShortCopyBeepsOnOneLineAndFailsOnTwo)
{
    struct Case {
        std::string copy;
        bool beep;
        std::string message;
    };
    const Case cases[] = {
        {kOne + "True\r\n", true, ""},
        {kOne + "True\r\nTWO\r\n", false, "ERROR NUMBER 62 HAS OCCURED, SORRY"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(open(kOne + kTwo + kThree).closed);
        editor.next();
        editor.next();
        test::writeFile(scratchFile(), c.copy);
        const auto result = editor.previous();
        EXPECT_EQ(result.beep, c.beep) << c.copy.size();
        EXPECT_EQ(result.closed, !c.beep) << c.copy.size();
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(editor.entryNumber(), 3);
    }
}

TEST_F(KnowledgeEditorTest, TakesOnlyTheExactTrueFlagAsAPhrase)
{
    // The editor is stricter than the reply lookup, which does take #TRUE# and a padded true as
    // phrase flags. Here they count as sentences, and so does an unknown word.
    ASSERT_FALSE(open("True\r\nA\r\nB\r\n#TRUE#\r\nC\r\nD\r\n true\r\nE\r\nF\r\nnonsense\r\nG\r\nH\r\n").closed);
    const auto entries = editor.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].phrase);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].phrase) << i;
    }
}

TEST_F(KnowledgeEditorTest, AcceptWritesTheEditedEntryAsTypedAndShowsEntryOne)
{
    ASSERT_FALSE(open(kOne + kTwo + kThree + "True\r\n").closed);
    editor.next();
    // Unlike teach(), which upper-cases and trims, the editor must store the lower case, the
    // trailing blank and the closing marks unchanged.
    editor.edit({false, "two, lower case ", "as typed?!"});
    EXPECT_TRUE(editor.entryChanged());
    const auto result = editor.accept();
    EXPECT_FALSE(result.closed);
    EXPECT_FALSE(editor.entryChanged());
    const std::string expected = kOne + "False\r\ntwo, lower case \r\nas typed?!\r\n" + kThree;  // leftover dropped
    EXPECT_EQ(learnBytes(), expected);
    EXPECT_EQ(test::readFile(scratchFile()), expected);
    EXPECT_EQ(editor.entryNumber(), 1);
    EXPECT_EQ(editor.current(), (Entry{false, "ONE", "FIRST"}));

    // Nothing changed since: accepting again writes nothing.
    test::writeFile(learnFile(), "untouched");
    EXPECT_FALSE(editor.accept().closed);
    EXPECT_EQ(learnBytes(), "untouched");
}

// Accept rewrites the file only when the shown entry changed since it was
// last written: showing an entry is a change, a beep at an end is none.
TEST_F(KnowledgeEditorTest, AcceptRewritesOnlyAfterAChange)
{
    enum Step { Next, Previous, Accept, Edit, MarkKind };
    const struct {
        std::string_view name;
        std::vector<Step> before;
        bool rewrites;
    } cases[] = {
        {"showing the first entry", {}, true},
        {"showing the next entry", {Next}, true},
        {"a beeping Next", {Next, Next, Next}, false},
        {"a beeping Previous keeps the change", {Previous}, true},
        {"an accepted change is gone", {Accept}, false},
        {"an edit", {Next, Next, Next, Edit}, true},
        {"a click on the kind shown", {Next, Next, Next, MarkKind}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(open(kOne + kTwo + kThree).closed);
        for (const Step step : c.before) {
            switch (step) {
            case Next: editor.next(); break;
            case Previous: editor.previous(); break;
            case Accept: editor.accept(); break;
            case Edit: editor.edit({false, "THREE", "THIRDS"}); break;
            case MarkKind: editor.markChanged(); break;
            }
        }
        const int shown = editor.entryNumber();
        // A rewrite puts a new file in the old one's place.
        struct stat before {};
        ASSERT_EQ(::stat(learnFile().c_str(), &before), 0);
        EXPECT_FALSE(editor.accept().closed);
        struct stat after {};
        ASSERT_EQ(::stat(learnFile().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino != before.st_ino, c.rewrites);
        EXPECT_EQ(editor.entryNumber(), c.rewrites ? 1 : shown);
        editor.finish();
    }
}

TEST_F(KnowledgeEditorTest, ARewriteKeepsTheOtherEntriesFlagLinesAsTheyWereRead)
{
    const std::string odd = "#TRUE#\r\nA\r\nB\r\n true \r\nC\r\nD\r\nnonsense, \"x\"\r\nE\r\nF\r\n\r\nG\r\nH\r\n";
    ASSERT_FALSE(open(kOne + odd).closed);
    editor.edit({true, "NEW", "REPLY"});
    ASSERT_FALSE(editor.accept().closed);
    EXPECT_EQ(learnBytes(), "True\r\nNEW\r\nREPLY\r\n" + odd);
    ASSERT_FALSE(editor.deleteEntry().closed);
    EXPECT_EQ(learnBytes(), odd);
}

// Lines ended by CR alone, as old editors and converters write them, are
// entries like any others; what the editor writes is CR LF.
TEST_F(KnowledgeEditorTest, EditsAFileOfLinesEndedByCrAlone)
{
    ASSERT_FALSE(open("False\rONE\rFIRST\rTrue\rTWO\rSECOND\rFalse\rTHREE\rTHIRD\rTrue\rFO").closed);
    EXPECT_EQ(editor.entries(), (std::vector<Entry>{{false, "ONE", "FIRST"}, {true, "TWO", "SECOND"},
                                                    {false, "THREE", "THIRD"}}));
    ASSERT_FALSE(editor.goTo(2).closed);
    ASSERT_FALSE(editor.deleteEntry().closed);
    EXPECT_EQ(learnBytes(), kOne + kThree);
}

TEST_F(KnowledgeEditorTest, AReplaceThatMeetsATwoLineLeftoverFailsAndLeavesTheFileAsItWas)
{
    // Two leftover lines make a replace fail, whereas a single leftover line is dropped on accept
    // and a delete drops even two. The middle entry uses bare line feeds, so the later byte
    // comparison would also notice converted line ends.
    const std::string original = kOne + "True\nTWO\nSECOND\n" + "True\r\nFOUR\r\n";
    ASSERT_FALSE(open(original).closed);
    editor.edit({true, "NEW", "REPLY"});
    const auto result = editor.accept();
    EXPECT_TRUE(result.closed);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 62) SORRY");
    EXPECT_EQ(learnBytes(), original);
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(KnowledgeEditorTest, AcceptRefusesALineBreakBeforeWriting)
{
    ASSERT_FALSE(open(kOne + kTwo).closed);
    // edit() takes the text and accept() is what throws. Written out, this entry would fill four
    // lines, and the next would be read as True, True, TWO, with everything after it shifted by
    // one.
    editor.edit({false, "ONE", "FIRST\r\nTrue"});
    EXPECT_THROW(editor.accept(), std::invalid_argument);
    EXPECT_EQ(learnBytes(), kOne + kTwo);
}

TEST_F(KnowledgeEditorTest, DeleteRewritesWithoutTheEntryAndDropsAnyLeftover)
{
    // The byte C9 before a carriage return is not valid UTF-8, so decoding and re-encoding the
    // kept entry carelessly would change it.
    ASSERT_FALSE(open(kOne + "True\r\nCAF\xC9\r\nOL\xC9\r\n" + kThree + "True\r\nFOUR\r\n").closed);
    editor.next();
    editor.next();
    const auto result = editor.deleteEntry();
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(learnBytes(), kOne + "True\r\nCAF\xC9\r\nOL\xC9\r\n");  // kept byte for byte
    EXPECT_EQ(test::readFile(scratchFile()), learnBytes());
    EXPECT_EQ(editor.entryNumber(), 1);
}

TEST_F(KnowledgeEditorTest, DeletingTheLastCompleteEntryRemovesBothFiles)
{
    // One whole entry and two leftover lines: after the delete no complete entry remains, so the
    // files go instead of keeping the fragment. This closes the editor but is no failure.
    ASSERT_FALSE(open(kOne + "True\r\nTWO\r\n").closed);
    const auto result = editor.deleteEntry();
    EXPECT_TRUE(result.closed);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.message, kNowEmptyMessage);
    EXPECT_FALSE(std::filesystem::exists(learnFile()));
    EXPECT_FALSE(std::filesystem::exists(scratchFile()));
}

TEST_F(KnowledgeEditorTest, DeleteAllRemovesBothFilesEvenWhenOneIsMissing)
{
    ASSERT_FALSE(open(kOne).closed);
    // The second round runs with both files already gone and the editor closed, and must report
    // the same success.
    for (int round = 0; round < 2; ++round) {
        const auto result = editor.deleteAll();
        EXPECT_TRUE(result.closed);
        EXPECT_FALSE(result.failed);
        EXPECT_EQ(result.message, kEverythingGoneMessage);
        EXPECT_FALSE(std::filesystem::exists(learnFile()));
        EXPECT_FALSE(std::filesystem::exists(scratchFile()));
    }
}

TEST_F(KnowledgeEditorTest, ALostScratchCopyClosesTheEditorWithAnErrorNumber)
{
    ASSERT_FALSE(open(kOne + kTwo).closed);
    editor.next();
    // Going from entry two to one would normally work; it fails here because stepping needs the
    // scratch copy.
    std::filesystem::remove(scratchFile());
    const auto back = editor.previous();
    EXPECT_TRUE(back.failed);
    EXPECT_EQ(back.message, "ERROR NUMBER 53 HAS OCCURED, SORRY");

    // Loading again after the failure reopens the editor and makes a new scratch copy, which is
    // then removed to test accept() the same way.
    ASSERT_FALSE(editor.load().closed);
    std::filesystem::remove(scratchFile());
    editor.edit({false, "X", "Y"});
    EXPECT_EQ(editor.accept().message, "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 53) SORRY");
    EXPECT_EQ(learnBytes(), kOne + kTwo);
}

// Two editors never share the scratch copy: the second waits until the
// first closes, then works on the file as the first left it.
TEST_F(KnowledgeEditorTest, ASecondEditorWaitsForTheFirst)
{
    ASSERT_FALSE(open(kOne + kTwo + kThree).closed);
    std::atomic<bool> loaded = false;
    KnowledgeEditor second(dir.path());
    std::thread other([&] {
        second.load();
        // The first editor deletes ONE, so this must delete TWO and leave THREE. Had it loaded
        // before the first one finished, it would have worked from the list that still held ONE.
        second.deleteEntry();
        loaded = true;
    });
    // Gives the other thread time to reach load(). On a slow machine it may not get there, in
    // which case the check below still passes but proves less.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(loaded);
    editor.deleteEntry();
    // Lets the waiting load() go on; without it the join below would not return.
    editor.finish();
    other.join();
    EXPECT_EQ(learnBytes(), kThree);
}

// A change goes to the file as it is then: entries taught since the
// editor opened stay, and an entry changed by another program is kept.
TEST_F(KnowledgeEditorTest, AChangeKeepsWhatOthersWroteMeanwhile)
{
    ASSERT_FALSE(open(kOne + kTwo).closed);
    teach(dir.path(), "new", "entry", false);
    EXPECT_FALSE(editor.deleteEntry().closed);
    EXPECT_EQ(learnBytes(), kTwo + "False\r\nNEW\r\nENTRY\r\n");

    // The editor now shows TWO as entry one, but the file has THREE there. Deleting by position
    // would remove the wrong entry, so the change is refused.
    test::writeFile(learnFile(), kThree + kTwo);  // another program rewrote it
    const auto refused = editor.deleteEntry();
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(learnBytes(), kThree + kTwo);
}

TEST_F(KnowledgeEditorTest, ARewriteKeepsEveryOtherEntrysCharacters)
{
    // entry 1 is not UTF-8, so the file is code page 1252; entry 2's bytes
    // would read as UTF-8 once entry 1 is gone.
    ASSERT_FALSE(open("False\r\n\xC9\r\nX\r\nFalse\r\nB\xD5\xBF\r\nY\r\n").closed);
    editor.deleteEntry();
    // Compares decoded text, not bytes: D5 BF alone would read as one UTF-8 character, while the
    // entry must still read as the two characters Õ¿.
    EXPECT_EQ(textfile::read(learnFile()).text, "False\r\nBÕ¿\r\nY\r\n");
}

// The rewrite as it works on the whole text: the file decoded and split into
// lines, entry `number` left out or replaced, CR LF after every line, the
// text encoded as every writer encodes it. What the editor writes, reading
// and writing the file in pieces, must be these very bytes.
std::optional<std::string> rewrittenWhole(const std::string& bytes, int number, const std::optional<Entry>& replacement)
{
    const auto text = textfile::decode(bytes);
    const auto lines = textfile::splitLines(text);
    if (replacement && lines.size() % 3 == 2) {
        return std::nullopt;  // the replace fails
    }
    std::string out;
    for (std::size_t i = 0; i + 3 <= lines.size(); i += 3) {
        if (static_cast<int>(i / 3) + 1 != number) {
            appendEntryLines(out, lines[i], lines[i + 1], lines[i + 2]);
        } else if (replacement) {
            // Typed bytes are decoded as file bytes are.
            out += entryLines({replacement->phrase, textfile::decode(replacement->trigger),
                               textfile::decode(replacement->reply)});
        }
    }
    return textfile::encode(out).first;
}

TEST_F(KnowledgeEditorTest, ARewriteWritesTheBytesOfTheWholeTextRewritten)
{
    // Bytes that make a file UTF-8, code page 1252 or either, characters
    // that fit code page 1252 or do not, every kind of line end.
    const std::string_view pieces[] = {"A", "B ", "\xC3\x89", "\xC9", "\xC3", "\xC5\x81", "\xE2\x82\xAC", "\x80",
                                       "\xD5\xBF", "True", "False"};
    const std::string_view ends[] = {"\r\n", "\n", "\r"};
    const std::string_view typed[] = {"NEW", "CAF\xC3\x89", "\xC5\x81\xC3\x93" "D\xC5\xB9", "\xE2\x82\xAC"};
    std::mt19937 random(21);
    const auto pick = [&](auto& list) { return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]; };
    for (int round = 0; round < 400; ++round) {
        // Every other file is as the program writes them: ASCII, CR LF.
        const bool plain = round % 2 == 0;
        std::string bytes = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
        const int lines = 3 + static_cast<int>(random() % 10);
        for (int line = 0; line < lines; ++line) {
            for (auto count = random() % 3; count > 0; --count) {
                bytes += plain ? pieces[random() % 2] : pick(pieces);
            }
            if (line + 1 < lines || random() % 4 != 0) {
                bytes += plain ? ends[0] : pick(ends);
            }
        }
        const int complete = static_cast<int>(textfile::splitLines(textfile::decode(bytes)).size() / 3);
        if (complete == 0) {
            continue;  // a CR and an LF made one line end
        }
        const int number = 1 + static_cast<int>(random() % static_cast<unsigned>(complete));
        std::optional<Entry> replacement;
        if (random() % 2 == 0) {
            replacement = Entry{random() % 2 == 0, std::string(pick(typed)), std::string(pick(pieces))};
        }
        const auto expected = rewrittenWhole(bytes, number, replacement);
        KnowledgeEditor edits(dir.path());
        test::writeFile(learnFile(), bytes);
        ASSERT_FALSE(edits.load().closed);
        ASSERT_FALSE(edits.goTo(number).beep);
        const auto result = replacement ? (edits.edit(*replacement), edits.accept()) : edits.deleteEntry();
        const auto shown = testing::PrintToString(bytes) + " entry " + std::to_string(number);
        if (!expected) {
            EXPECT_TRUE(result.failed) << shown;
            EXPECT_EQ(learnBytes(), bytes) << shown;
        } else if (replacement || complete > 1) {
            EXPECT_FALSE(result.closed) << shown;
            EXPECT_EQ(learnBytes(), *expected) << shown;
            EXPECT_EQ(test::readFile(scratchFile()), *expected) << shown;
        } else {
            EXPECT_EQ(result.message, kNowEmptyMessage) << shown;
        }
        edits.finish();
    }
}

// Nothing the user protected changes, and a failure says so.
TEST_F(KnowledgeEditorTest, AProtectedFileOrADirectoryIsLeftAlone)
{
    ASSERT_FALSE(open(kOne + kTwo).closed);
    // On POSIX, removing or replacing a file depends on the directory's permissions, not the
    // file's, so the file's own mode has to be respected explicitly.
    std::filesystem::permissions(learnFile(), std::filesystem::perms::owner_read);
    const auto deleted = editor.deleteEntry();
    EXPECT_TRUE(deleted.failed);
    EXPECT_EQ(deleted.message, "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 70) SORRY");
    EXPECT_EQ(learnBytes(), kOne + kTwo);
    EXPECT_TRUE(editor.deleteAll().failed);
    EXPECT_TRUE(std::filesystem::exists(learnFile()));

    std::filesystem::remove(learnFile());
    // An empty directory is something std::filesystem::remove would delete, so deleteAll() must
    // tell it from a file.
    std::filesystem::create_directory(learnFile());
    EXPECT_TRUE(editor.deleteAll().failed);
    EXPECT_TRUE(std::filesystem::is_directory(learnFile()));
}

// In the user's own directory, a LEARN.DAT of another user is refused by a
// teach, and so by the editor's rewrites and by deleting everything, though
// the directory would let them replace or remove it. Run by a child process
// as a user of its own, which root alone can start.
TEST(KnowledgeEditorOwnership, AnotherUsersFileInTheUsersDirectoryIsNeitherReplacedNorRemoved)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    constexpr uid_t kUser = 54321;
    test::TempDir dir;
    const auto learn = dir / "LEARN.DAT";
    test::writeFile(learn, kOne + kTwo);  // root's, readable by all
    ASSERT_EQ(::chown(dir.path().c_str(), kUser, kUser), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) {
            ::_exit(100);
        }
        int faults = 0;
        try {
            teach(dir.path(), "A", "B", false);
            faults |= 1;
        } catch (const std::system_error&) {
        }
        KnowledgeEditor editor(dir.path());
        const std::string refused = "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 70) SORRY";
        if (editor.load().closed || editor.deleteEntry().message != refused) {
            faults |= 2;
        }
        if (editor.load().closed) {
            faults |= 4;
        }
        editor.edit({true, "NEW", "REPLY"});
        if (editor.accept().message != refused) {
            faults |= 4;
        }
        if (editor.deleteAll().message != refused) {
            faults |= 8;
        }
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 teach, 2 delete, 4 replace, 8 delete all went through";
    EXPECT_EQ(test::readFile(learn), kOne + kTwo);
    struct stat info {};
    ASSERT_EQ(::stat(learn.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0U);
}

// A scratch copy planted by someone else, as a link or as another user's
// file, is never written: the editor refuses to open.
TEST(KnowledgeEditorScratch, APlantedCopyIsNeverWritten)
{
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> plantings[] = {
        {"a link", [](const std::filesystem::path& scratch) {
             std::filesystem::create_symlink(scratch.parent_path() / "TARGET", scratch);
         }},
        {"another user's file", [](const std::filesystem::path& scratch) {
             std::filesystem::copy_file(scratch.parent_path() / "TARGET", scratch);
             ::chmod(scratch.c_str(), 0666);
             ASSERT_EQ(::chown(scratch.c_str(), 54321, 54321), 0) << "needs root";
         }},
    };
    for (const auto& [what, plant] : plantings) {
        if (::geteuid() != 0 && std::string_view(what) == "another user's file") {
            continue;  // only root can give a file away
        }
        test::TempDir dir;
        test::writeFile(dir / "TARGET", "keep");
        test::writeFile(dir / "LEARN.DAT", kOne);
        plant(dir / "LEARNTMP.TMP");
        removeStaleFiles(dir.path());  // as every start does: it is not the user's to remove
        KnowledgeEditor editor(dir.path());
        const auto result = editor.load();
        EXPECT_TRUE(result.failed) << what;
        EXPECT_EQ(result.message, "ERROR NUMBER 75 HAS OCCURED, SORRY") << what;
        EXPECT_EQ(test::readFile(dir / "TARGET"), "keep") << what;
        EXPECT_EQ(test::readFile(dir / "LEARNTMP.TMP"), "keep") << what;
        EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), kOne) << what;
    }
}

// The copy is the editor's own, made anew, no more readable than the user
// file from its first byte on; a copy of the user's that nobody holds is
// left over and replaced, never filled.
TEST(KnowledgeEditorScratch, TheCopyIsNoMoreReadableThanTheUserFile)
{
    const mode_t mask = ::umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}}) {
        for (const bool leftover : {false, true}) {
            test::TempDir dir;
            test::writeFile(dir / "LEARN.DAT", kOne + kTwo);
            ::chmod((dir / "LEARN.DAT").c_str(), mode);
            if (leftover) {
                test::writeFile(dir / "LEARNTMP.TMP", "LEFT BEHIND");
                ::chmod((dir / "LEARNTMP.TMP").c_str(), 0666);
            }
            KnowledgeEditor editor(dir.path());
            ASSERT_FALSE(editor.load().closed) << mode;
            struct stat info {};
            ASSERT_EQ(::stat((dir / "LEARNTMP.TMP").c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode << " leftover " << leftover;
            EXPECT_EQ(test::readFile(dir / "LEARNTMP.TMP"), kOne + kTwo);
            ASSERT_FALSE(editor.deleteEntry().closed);
            ASSERT_EQ(::stat((dir / "LEARNTMP.TMP").c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode) << "after a rewrite";
        }
    }
    ::umask(mask);
}

// Left by killed writers: temporary files of exactly the program's names,
// and a scratch copy no open editor holds.
TEST_F(KnowledgeEditorTest, StaleFilesGoAndEverythingElseStays)
{
    // The bool says whether the file should go. The names that stay each miss one part of the
    // pattern: a suffix of four characters instead of six, an unrelated base name, or no suffix.
    const std::pair<const char*, bool> files[] = {
        {".LEARN.DAT.a1B2c3", true}, {".BOB.PSN.XyZ789", true}, {"LEARNTMP.TMP", true},
        {".LEARN.DAT.a1B2", false},  {".notes.a1B2c3", false},  {"LEARN.DAT", false}, {".BOB.PSN", false},
    };
    for (const auto& [name, stale] : files) {
        test::writeFile(dir / name, "x");
    }
    removeStaleFiles(dir.path());
    for (const auto& [name, stale] : files) {
        EXPECT_EQ(std::filesystem::exists(dir / name), !stale) << name;
    }

    ASSERT_FALSE(open(kOne).closed);
    removeStaleFiles(dir.path());
    EXPECT_TRUE(std::filesystem::exists(scratchFile()));  // an open editor's copy stays
}

}  // namespace
}  // namespace rixam::knowledge
