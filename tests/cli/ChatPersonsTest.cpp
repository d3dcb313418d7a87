/*
 * Runs the chat command in-process and checks how a person enters and leaves a conversation:
 * loaded from a file or newly named at the start, then saved, summarised or dropped at the end.
 * Each test works in its own scratch directory, which it passes as --dir, and judges the run by
 * its exit status, its two output streams and the files left behind. With --json the output is
 * read as one object per line; otherwise the plain text is compared.
 */
#include "CliRun.h"
#include "TestSupport.h"

#include "persons/PersonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rixam::cli {
namespace {

// The file is named after the first word of the name only, so both "anne" and "anne marie" lead to
// ANNE.PSN.
constexpr std::string_view kThanks = "Thank you for saying yes.  Your file was saved as ANNE.PSN";
constexpr std::string_view kSummaryStart =
    "SOB, Since you're erasing my memory I'll tell you my entire memory of this conversation: ";

// Uses the program's own writer, so the tests do not repeat the file format.
void savePerson(const std::filesystem::path& file, const PersonProfile& profile)
{
    test::writeFile(file, persons::personFileText(profile));
}

// The count of 4 and the topic DOGS differ from the defaults, so they show that the file was
// really read; both turn up again in the expected summary.
PersonProfile anne()
{
    PersonProfile profile{"ANNE MARIE", "F", {}, "DOGS"};
    profile.counts.hateCount = 4;
    return profile;
}

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

TEST(ChatLoad, TalksWithTheSavedPerson)
{
    test::TempDir dir;
    savePerson(dir / "ANNE.PSN", anne());
    // A bare file name is found in the conversation's directory.
    for (const auto& file : {(dir / "ANNE.PSN").string(), std::string("ANNE.PSN")}) {
        // The single typed line gives one reply object, whose state must already carry the loaded
        // person's values.
        const auto run = runWith({"chat", "--json", "--dir", dir.path().string(), "--load", file}, "ZZZ\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto state = run.objects().at(0)["state"];
        EXPECT_EQ(state["name"], "ANNE MARIE");
        EXPECT_EQ(state["sex"], "F");
        EXPECT_EQ(state["hateCount"], 4);
    }
    const auto shown = runWith({"chat", "--dir", dir.path().string(), "--load", (dir / "ANNE.PSN").string()});
    EXPECT_TRUE(contains(shown.out, "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"));
    // This line belongs to the start window's greeting, which a loaded person does not get; the
    // next test expects it for a new one.
    EXPECT_FALSE(contains(shown.out, "HI!  TYPE TO ME."));
}

TEST(ChatNewPerson, TheStartWindowsGreetingComesBeforeTheWindowsOwn)
{
    test::TempDir dir;
    const auto run = runWith({"chat", "--dir", dir.path().string(), "--name", "anne"});
    EXPECT_TRUE(run.out.starts_with("\nHI!  TYPE TO ME.\nI AM NOT A COMPUTER.  I AM A HUMAN.\n"
                                    "I WILL BE INSULTED IF YOU CALL ME A COMPUTER\n"))
        << run.out;
}

TEST(ChatLoad, AFileThatDoesNotLoadIsAnError)
{
    test::TempDir dir;
    // The content is a valid person; only the extension is wrong, so the refusal must come from
    // the file's name.
    savePerson(dir / "ANNE.TXT", anne());
    // Ends after its first line, so loading fails while reading rather than while opening.
    test::writeFile(dir / "BAD.PSN", "RIXAM\r\n");
    const std::pair<std::string, std::string_view> cases[] = {
        {"ANNE.TXT", "This is not a Rixam file!"},
        {"MISSING.PSN", "An error (type 53) has occured on me (SOB)."},
        {"BAD.PSN", "An error (type 62) has occured on me (SOB)."},
    };
    for (const auto& [file, message] : cases) {
        const auto run = runWith({"chat", "--json", "--dir", dir.path().string(), "--load", file}, "ZZZ\n");
        EXPECT_NE(run.status, 0) << file;
        EXPECT_TRUE(contains(run.err, message)) << run.err;
        // The typed line must not be answered either: a script reading the JSON gets nothing from
        // a failed load.
        EXPECT_EQ(run.out, "") << file;
    }
    // ANNE.PSN does not exist in this directory, so the expected text also shows that the clash of
    // options is reported before any loading.
    const auto both = runWith({"chat", "--dir", dir.path().string(), "--load", "ANNE.PSN", "--name", "BOB"});
    EXPECT_NE(both.status, 0);
    EXPECT_TRUE(contains(both.err, "excludes")) << both.err;
}

TEST(ChatOnExit, SaveWritesThePersonFile)
{
    test::TempDir dir;
    const auto run = runWith(
        {"chat", "--json", "--dir", dir.path().string(), "--name", "anne marie", "--sex", "F", "--on-exit", "save"},
        "ZZZ\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = run.objects();
    // One object answers the typed line, the other reports the exit.
    ASSERT_EQ(objects.size(), 2u);
    // Compares the whole object, so an additional key would fail too. The inner braces make
    // "messages" an array of one text.
    EXPECT_EQ(objects[1], (nlohmann::json{{"exit", "save"}, {"messages", {kThanks}}}));

    PersonProfile loaded;
    ASSERT_EQ(persons::loadPerson(dir / "ANNE.PSN", loaded).status, persons::LoadStatus::Loaded);
    EXPECT_EQ(loaded.name, "ANNE MARIE");
    EXPECT_EQ(loaded.sex, "F");
}

TEST(ChatOnExit, AFailedSaveEndsWithAFailureStatus)
{
    test::TempDir dir;
    // A directory in the file's place makes the write fail whatever rights the tests run with.
    std::filesystem::create_directory(dir / "ANNE.PSN");
    const auto run = runWith({"chat", "--dir", dir.path().string(), "--name", "anne", "--on-exit", "save"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.out, "[message] File may have not been saved.  Please tell the programmer.\n"));
    EXPECT_FALSE(contains(run.out, "Thank you")) << run.out;
    EXPECT_TRUE(contains(run.err, "rixam-cli: ")) << run.err;
}

TEST(ChatOnExit, SummaryRecitesTheMemory)
{
    test::TempDir dir;
    savePerson(dir / "ANNE.PSN", anne());
    const std::vector<std::string> args{"chat", "--dir", dir.path().string(), "--load", "ANNE.PSN", "--on-exit",
                                        "summary"};
    const std::string summary = std::string(kSummaryStart)
                                + "Your name is ANNE MARIE.  Sob, You said you hate me 4 times.  "
                                  "I REALLY LIKED TALKING ABOUT DOGS.  You were mostly rude, but SOMETIMES nice.  ";

    auto json = args;
    json.push_back("--json");
    // Nothing is typed, so there is no reply object and the exit object stands alone.
    EXPECT_EQ(runWith(json).objects(),
              std::vector<nlohmann::json>{(nlohmann::json{{"exit", "summary"}, {"messages", {summary}}})});
    EXPECT_TRUE(runWith(args).out.ends_with("[message] " + summary + "\n"));
    // The summary only recites: the person's file must keep its bytes.
    EXPECT_EQ(test::readFile(dir / "ANNE.PSN"), persons::personFileText(anne()));
}

TEST(ChatOnExit, NoneAndAnUnansweredQuestionLeaveWithoutAWord)
{
    test::TempDir dir;
    // The empty text stands for leaving the option out, which must behave like "none".
    for (const auto* onExit : {"none", "ask", ""}) {
        std::vector<std::string> args{"chat", "--json", "--dir", dir.path().string(), "--name", "anne"};
        if (*onExit != '\0') {
            args.insert(args.end(), {"--on-exit", onExit});
        }
        const auto run = runWith(args, "ZZZ\n");
        EXPECT_EQ(run.status, 0) << onExit;
        EXPECT_EQ(run.objects().size(), 1u) << onExit;
        // The typed line uses up the input, so the question meets its end and counts as
        // unanswered. It goes to the error stream, which keeps standard output pure JSON.
        EXPECT_EQ(contains(run.err, "Would you like me to save you in my memory?"), std::string(onExit) == "ask");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "ANNE.PSN"));
}

}  // namespace
}  // namespace rixam::cli
