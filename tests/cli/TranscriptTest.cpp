/*
 * Checks the transcripts that chat and demo write. Where a run also prints JSON objects, the
 * expected lines are rebuilt from those objects, so the tests hold the two outputs against each
 * other instead of fixing the replies' wording. transcriptLines strips the times first, as they
 * differ from run to run. The last test turns on a setting in a file outside its temporary
 * directory and must remove it again.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace rixam::cli {
namespace {

// The transcript's lines without their times; the heading line is checked and dropped.
std::vector<std::string> transcriptLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    // Two blanks part the time from the text, so "12:34:56  ANNE: HELLO" yields "ANNE: HELLO".
    const std::regex timed(R"(^\d\d:\d\d:\d\d  (.*)$)");
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.rfind("Conversation with RIXAM of ", 0), 0u) << line;
    while (std::getline(in, line)) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, timed)) << line;
        // A line that does not match adds an empty string here, so the caller's comparison still
        // sees its place.
        lines.push_back(match[1]);
    }
    return lines;
}

// The JSON objects carry what the transcript holds: the line sent, then
// the turn's messages, then its display lines; the turn that ends the
// program included.
TEST(Transcript, ChatWritesEveryLineSentAndShownAsTheObjectsCarryThem)
{
    test::TempDir dir;
    const auto file = dir / "talk.txt";
    // The last of the four insults is the turn that ends the program; five objects for five lines
    // show that it did not end sooner.
    const std::vector<std::string> sent{"HELLO", "I HATE YOU", "I HATE YOU", "I HATE YOU", "I HATE YOU"};
    std::string input;
    for (const auto& line : sent) {
        input += line + "\n";
    }
    const auto run = runWith({"chat", "--json", "--seed", "7", "--dir", dir.path().string(), "--name", "ANNE",
                              "--transcript", file.string()},
                             input);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), sent.size());
    ASSERT_EQ(objects.back()["ended"], true);

    // The greeting comes before the first turn and belongs to no object, so it is spelled out
    // here.
    std::vector<std::string> expected{"RIXAM: HI!  TYPE TO ME.", "RIXAM: I AM NOT A COMPUTER.  I AM A HUMAN.",
                                      "RIXAM: I WILL BE INSULTED IF YOU CALL ME A COMPUTER"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        expected.push_back("ANNE: " + sent[i]);
        for (const auto& message : objects[i]["messages"]) {
            expected.push_back("[RIXAM III] " + message.get<std::string>());
        }
        for (const auto& line : objects[i]["display"]) {
            // Display arrays may hold empty lines, such as a leading one for spacing; the
            // transcript leaves them out.
            if (!line.get<std::string>().empty()) {
                expected.push_back("RIXAM: " + line.get<std::string>());
            }
        }
    }
    EXPECT_EQ(transcriptLines(file), expected);
}

TEST(Transcript, TheLeavingQuestionAndItsAnswerAreInIt)
{
    test::TempDir dir;
    const auto file = dir / "talk.txt";
    const auto run = runWith({"chat", "--on-exit", "summary", "--dir", dir.path().string(), "--name", "ANNE",
                              "--transcript", file.string()},
                             "HELLO\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = transcriptLines(file);
    ASSERT_FALSE(lines.empty());
    // The input stops after one line, so the last transcript line comes from the leaving, after
    // the final turn. Only its beginning is compared.
    EXPECT_EQ(lines.back().rfind("[RIXAM III] SOB, Since you're erasing my memory", 0), 0u) << lines.back();
}

TEST(Transcript, DemoWritesBothSidesInOrder)
{
    test::TempDir dir;
    const auto file = dir / "demo.txt";
    const auto run = runWith({"demo", "--json", "--seed", "3", "--turns", "4", "--dir", dir.path().string(),
                              "--transcript", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Built from the run's own objects, in order, with the speaker's name before each line. The
    // exact comparison also rules out any extra line, such as a greeting.
    std::vector<std::string> expected;
    for (const auto& object : run.objects()) {
        for (const auto& line : object["display"]) {
            if (!line.get<std::string>().empty()) {
                expected.push_back(object["speaker"].get<std::string>() + ": " + line.get<std::string>());
            }
        }
    }
    EXPECT_EQ(transcriptLines(file), expected);
}

TEST(Transcript, AFileThatCannotBeWrittenIsAUsageError)
{
    test::TempDir dir;
    // The directory "no" does not exist, so the transcript cannot be created inside it.
    const auto run = runWith({"chat", "--dir", dir.path().string(), "--transcript", (dir / "no" / "x").string()},
                             "HELLO\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot write transcript"), std::string::npos) << run.err;
}

// With the setting on, each finished conversation gets a file of its own
// in the data directory's conversations folder; person files stay as they are.
TEST(Transcript, TheSettingKeepsEachFinishedConversation)
{
    test::TempDir dir;
    const auto conversations = dir.path() / "conversations";
    // XDG_CONFIG_HOME must be set, since a path cannot be built from a null pointer.
    const auto settings = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "rixam" / "settings.json";
    std::filesystem::create_directories(settings.parent_path());
    const std::vector<std::string> chat{"chat", "--on-exit", "save", "--name", "ANNE", "--dir", dir.path().string()};

    ASSERT_EQ(runWith(chat, "HELLO\n").status, 0);
    EXPECT_FALSE(std::filesystem::exists(conversations));  // off by default

    test::writeFile(settings, R"({"keepConversations": true})");
    const auto first = runWith(chat, "HELLO\n");
    const auto second = runWith(chat, "GOOD BYE\n");
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // setting on for later tests.
    std::filesystem::remove(settings);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(conversations)) {
        kept.push_back(test::readFile(entry.path()));
        // Conversations finished within the same second share date and time digits, so a further
        // number is allowed after them.
        EXPECT_TRUE(std::regex_match(entry.path().filename().string(),
                                     std::regex(R"(conversation-\d{8}-\d{6}(-\d+)?\.txt)")))
            << entry.path();
    }
    ASSERT_EQ(kept.size(), 2u);
    // Directory iteration has no fixed order, so the HELLO conversation is moved to the front
    // before the two are told apart.
    if (kept[0].find("ANNE: HELLO\n") == std::string::npos) {
        std::swap(kept[0], kept[1]);
    }
    EXPECT_NE(kept[0].find("ANNE: HELLO\n"), std::string::npos) << kept[0];
    EXPECT_NE(kept[1].find("ANNE: GOOD BYE\n"), std::string::npos) << kept[1];
    // The notice of saving comes on leaving, so the kept file must run past the last turn.
    EXPECT_NE(kept[1].find("Your file was saved as ANNE.PSN"), std::string::npos) << kept[1];
    // Two of the three runs that saved this person said HELLO, yet the typed line must not turn up
    // in the person file.
    EXPECT_EQ(test::readFile(dir / "ANNE.PSN").find("HELLO"), std::string::npos);
}

}  // namespace
}  // namespace rixam::cli
