#include "ChatCommand.h"

#include "ConsoleHost.h"
#include "ExitFlow.h"
#include "Paths.h"
#include "TurnJson.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"
#include "knowledge/KnowledgeFile.h"
#include "persons/PersonFile.h"
#include "persons/PersonSetup.h"
#include "state/SettingsFile.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace rixam::cli {

namespace {

constexpr std::string_view kInputPrompt = "> ";

// The lines the conversation window shows when it opens, and the start
// window's greeting that a new person gets just before them.
constexpr std::string_view kGreeting =
    "I AM NOT A COMPUTER.  I AM A HUMAN.\nI WILL BE INSULTED IF YOU CALL ME A COMPUTER\n";
constexpr std::string_view kNewPersonGreeting = "\nHI!  TYPE TO ME.\n";

void printDisplay(std::ostream& out, const TurnResult& result)
{
    for (const auto& line : result.display) {
        out << line << '\n';
    }
    out << std::flush;
}

// The person file to load: `name` as given, or a bare file name that is not
// there from the conversation's directory, where the person files are saved.
std::filesystem::path personFilePath(const std::string& name, const std::filesystem::path& directory)
{
    const std::filesystem::path file(name);
    std::error_code ignored;
    if (!file.has_parent_path() && !std::filesystem::exists(file, ignored)) {
        return directory / file;
    }
    return file;
}

}  // namespace

std::string ChatCommand::description() const
{
    return "Talk with Rix: every input line is one line typed to the persona.";
}

void ChatCommand::configure(CLI::App& command)
{
    command.add_option("--dir", m_directory,
                       "Working directory of the conversation (knowledge and person files); "
                       "default: the per-user data directory");
    auto* name = command.add_option("--name", m_name, "Name of the new person (default: ANONYMOUS)");
    auto* sex = command.add_option("--sex", m_sex, "Sex of the new person")
        ->transform(CLI::IsMember({"M", "F"}, CLI::ignore_case))
        ->default_str("M");
    command.add_option("--load", m_load, "Talk with the person saved in this person file (.PSN)")
        ->excludes(name)
        ->excludes(sex);
    command.add_option("--on-exit", m_onExit,
                       "At the end of input: ask whether to save the person, save it, recite the memory "
                       "summary, or do nothing; default: ask on a terminal, else none")
        ->transform(CLI::IsMember({"ask", "save", "summary", "none"}, CLI::ignore_case));
    command.add_option("--learning", m_learning, "Use the taught replies")
        ->transform(CLI::IsMember({"on", "off"}, CLI::ignore_case))
        ->default_str("on");
    command.add_option("--seed", m_seed, "Seed of the random source, so that a run repeats exactly");
    command.add_flag("--json", m_json, "One JSON object per input line on standard output, and nothing else");
}

int ChatCommand::run(Console& console)
{
    const auto opened = openDataDirectory(m_directory, console.err);
    if (!opened) {
        return kUsageError;
    }
    const std::filesystem::path& directory = *opened;

    Settings settings;
    try {
        settings = loadSettings(defaultSettingsFile());
    } catch (const SettingsError& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return kUsageError;
    }

    // Messages before the first turn have no JSON object to go into.
    std::ostream& notices = m_json ? console.err : console.out;
    Conversation conversation;
    if (m_load) {
        const auto loaded = persons::loadPerson(personFilePath(*m_load, directory), conversation.profile);
        if (loaded.status != persons::LoadStatus::Loaded) {
            printMessage(console.err, loaded.message);
            return kUsageError;
        }
    } else if (m_name) {
        auto person = persons::setUpNewPerson(*m_name, m_sex);
        for (const auto& message : person.messages) {
            printMessage(notices, message);
        }
        if (!person.created) {
            console.err << "rixam-cli: a new male person needs a name\n";
            return kUsageError;
        }
        conversation.profile.name = person.name;
        conversation.profile.sex = person.sex;
    } else {
        conversation.profile.name = persons::kAnonymousName;
        conversation.profile.sex = m_sex;
    }
    conversation.learning = m_learning == "on";
    if (conversation.learning) {
        try {
            knowledge::ensureLearnFile(directory);
        } catch (const std::system_error& e) {
            console.err << "rixam-cli: " << e.what() << '\n';
        }
    }

    std::unique_ptr<RandomSource> random = m_seed ? std::make_unique<SeededRandom>(*m_seed)
                                                  : std::make_unique<SeededRandom>();
    const SystemClock clock;
    ReplyEngine engine(*random, clock, settings, directory);

    auto lines = makeLineSource(console);
    ConsoleHost host(*lines, console.out, m_json);
    if (!m_json) {
        console.out << (m_load ? "" : kNewPersonGreeting) << kGreeting << std::flush;
    }

    // The next input line; at the end of input the exit flow runs, and a
    // cancelled exit goes on reading.
    const OnExit onExit = m_onExit ? onExitFromName(*m_onExit) : console.interactive ? OnExit::Ask : OnExit::None;
    ExitOutcome leaving = ExitOutcome::Left;
    const auto nextLine = [&]() -> std::optional<std::string> {
        for (;;) {
            if (auto line = lines->readLine(m_json ? std::string_view{} : kInputPrompt)) {
                return line;
            }
            leaving = runExitFlow(onExit, conversation, directory, *lines, console, m_json);
            if (leaving != ExitOutcome::Stay) {
                return std::nullopt;
            }
        }
    };

    while (auto line = nextLine()) {
        const TurnResult result = engine.submitLine(conversation, *line, host);
        if (m_json) {
            writeJsonLine(console.out, turnJson(result, host, conversation));
        } else {
            printDisplay(console.out, result);
        }
        if (result.programEnded) {
            return 0;
        }
    }
    return leaving == ExitOutcome::SaveFailed ? 1 : 0;
}

}  // namespace rixam::cli
