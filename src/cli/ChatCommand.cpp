#include "ChatCommand.h"

#include "ConsoleHost.h"
#include "Paths.h"
#include "TurnJson.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"
#include "knowledge/KnowledgeFile.h"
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

// The lines the conversation window shows when it opens for a new person.
constexpr std::string_view kGreeting =
    "I AM NOT A COMPUTER.  I AM A HUMAN.\nI WILL BE INSULTED IF YOU CALL ME A COMPUTER\n\nHI!  TYPE TO ME.\n";

void printDisplay(std::ostream& out, const TurnResult& result)
{
    for (const auto& line : displayLines(result.display)) {
        out << line << '\n';
    }
    out << std::flush;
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
    command.add_option("--name", m_name, "Name of the new person (default: ANONYMOUS)");
    command.add_option("--sex", m_sex, "Sex of the new person")
        ->transform(CLI::IsMember({"M", "F"}, CLI::ignore_case))
        ->default_str("M");
    command.add_option("--learning", m_learning, "Use the taught replies")
        ->transform(CLI::IsMember({"on", "off"}, CLI::ignore_case))
        ->default_str("on");
    command.add_option("--seed", m_seed, "Seed of the random source, so that a run repeats exactly");
    command.add_flag("--json", m_json, "One JSON object per input line on standard output, and nothing else");
}

int ChatCommand::run(Console& console)
{
    const std::filesystem::path directory =
        m_directory.empty() ? defaultDataDirectory() : std::filesystem::path(m_directory);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        console.err << "rixam-cli: cannot use directory " << directory.string() << ": "
                    << (error ? error.message() : "not a directory") << '\n';
        return kUsageError;
    }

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
    if (m_name) {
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
    ReplyEngine engine(conversation, *random, clock, settings, directory);

    auto lines = makeLineSource(console);
    ConsoleHost host(*lines, console.out, m_json);
    if (!m_json) {
        console.out << kGreeting << std::flush;
    }

    while (auto line = lines->readLine(m_json ? std::string_view{} : kInputPrompt)) {
        const TurnResult result = engine.submitLine(*line, host);
        if (m_json) {
            writeJsonLine(console.out, turnJson(result, host, conversation));
        } else {
            printDisplay(console.out, result);
        }
        if (result.programEnded) {
            return 0;
        }
    }
    return 0;
}

}  // namespace rixam::cli
