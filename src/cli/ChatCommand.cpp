/*
 * Holds one conversation from start to end, with a typed line going in and a reply coming out for
 * each turn. runSession first settles the person from a file, a given name or the anonymous
 * default, then activates the session and enters the reading loop. Each line passes through
 * presentation::submitLine, and the result is printed or written as a JSON object and then spoken
 * if it has speech. When input runs out, the loop's reader runs the leave step itself, and that
 * step may send it back to reading. The session, the dialogs and the last Leaving are shared by
 * these steps, and the exit status comes from that Leaving.
 */
#include "ChatCommand.h"

#include "TurnJson.h"

#include "SessionHistory.h"

#include "EspeakEngine.h"
#include "Voice.h"
#include "persons/PersonSetup.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace rixam::cli {

namespace {

constexpr std::string_view kInputPrompt = "> ";

// Flushes once after the last line, so a program reading through a pipe gets the whole block
// before the next input is awaited.
template <typename Lines>
void printLines(std::ostream& out, const Lines& lines)
{
    for (const auto& line : lines) {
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
    // The error_code overload does not throw; a failed check counts as not there. JOHN.PSN missing
    // from the working directory becomes directory/JOHN.PSN, while ./JOHN.PSN has a parent path
    // and stays as given.
    if (!file.has_parent_path() && !std::filesystem::exists(file, ignored)) {
        return directory / file;
    }
    return file;
}

// Exact comparison is enough because the option's IsMember transform has already replaced the
// input with the listed lower-case spelling. "ask" has no branch of its own and falls through to
// Ask.
LeaveChoice leaveChoiceFromName(std::string_view name)
{
    if (name == "save") {
        return LeaveChoice::Save;
    }
    if (name == "summary") {
        return LeaveChoice::Summary;
    }
    if (name == "none") {
        return LeaveChoice::None;
    }
    return LeaveChoice::Ask;
}

// Leaves the conversation at the end of input. With --json the question
// and its notices go to standard error and the saved or recited messages
// to standard output as one object {"exit", "messages"}.
Leaving leaveAtEndOfInput(Session& session, LeaveChoice choice, ConsoleDialogs& dialogs, Console& console, bool json)
{
    // Collecting covers just the leave call, and it is off again when this function returns; the
    // caller has to turn it back on if the conversation continues.
    dialogs.collect(json);
    const auto leaving = session.leave(choice);
    dialogs.collect(false);
    auto messages = dialogs.takeMessages();
    // After a cancelled leave or one that did nothing there is no exit to describe, so collected
    // messages are printed as notices instead of being lost.
    if (leaving.outcome == Leaving::Outcome::Stay || leaving.done == LeaveChoice::None) {
        for (const auto& message : messages) {
            printMessage(json ? console.err : console.out, message);
        }
    } else if (json) {
        // Reports what was done, not what was requested: a choice of Ask that ended in saving
        // gives "save". None was handled above, so whatever is not Save is written as "summary".
        writeJsonLine(console.out, {{"exit", leaving.done == LeaveChoice::Save ? "save" : "summary"},
                                    {"messages", std::move(messages)}});
    }
    if (leaving.outcome == Leaving::Outcome::SaveFailed) {
        console.err << "rixam-cli: " << leaving.error << '\n';
    }
    return leaving;
}

}  // namespace

std::string ChatCommand::description() const
{
    return "Talk with Rix: every input line is one line typed to the persona.";
}

void ChatCommand::configureSessionOptions(CLI::App& command)
{
    auto* name = command.add_option("--name", m_name, "Name of the new person (default: ANONYMOUS)");
    // default_str only sets the text shown in the help. The value used when the option is absent
    // is the member's initial value, so the two must be changed together.
    auto* sex = command.add_option("--sex", m_sex, "Sex of the new person")
        ->transform(CLI::IsMember({"M", "F"}, CLI::ignore_case))
        ->default_str("M");
    command.add_option("--load", m_load, "Talk with the person saved in this person file (.PSN)")
        ->excludes(name)
        ->excludes(sex);
    // Has no fixed default: an absent option stays empty, and runSession then chooses by whether
    // the console is interactive.
    command.add_option("--on-exit", m_onExit,
                       "At the end of input: ask whether to save the person, save it, recite the memory "
                       "summary, or do nothing; default: ask on a terminal, else none")
        ->transform(CLI::IsMember({"ask", "save", "summary", "none"}, CLI::ignore_case));
    command.add_option("--learning", m_learning, "Use the taught replies")
        ->transform(CLI::IsMember({"on", "off"}, CLI::ignore_case))
        ->default_str("on");
    command.add_option("--speech", m_speech, "Speak Rix's replies through the sound card (needs espeak-ng)")
        ->transform(CLI::IsMember({"on", "off"}, CLI::ignore_case))
        ->default_str("off");
    command.add_option("--speech-wav", m_speechWav, "Write what Rix says into this WAV file instead");
}

int ChatCommand::runSession(Session& session, ConsoleDialogs& dialogs, LineSource& lines, Console& console)
{
    const bool asJson = json();
    // Messages before the first turn have no JSON object to go into.
    if (m_load) {
        // Load messages go to standard error until the load has succeeded; after that, people get
        // further ones on standard output.
        dialogs.printTo(console.err);
        if (session.loadPerson(personFilePath(*m_load, session.directory())) != LoadOutcome::Loaded) {
            return kUsageError;
        }
        dialogs.printTo(asJson ? console.err : console.out);
    } else if (m_name) {
        if (!session.startNewPerson(*m_name, m_sex)) {
            console.err << "rixam-cli: a new male person needs a name\n";
            return kUsageError;
        }
    } else {
        // Set directly and not through startNewPerson, so a run without --name is not refused for
        // lacking one.
        session.conversation().profile.name = persons::kAnonymousName;
        session.conversation().profile.sex = m_sex;
    }
    // Comes after the person is set up, so the option has the last word on learning, whatever a
    // loaded person brought along.
    session.setLearning(m_learning == "on");
    presentation::startConversation(history(), !m_load);
    const auto activation = presentation::activate(session, history());
    // A knowledge file error is only reported; the conversation starts anyway.
    if (!activation.knowledgeFileError.empty()) {
        console.err << "rixam-cli: " << activation.knowledgeFileError << '\n';
    }
    if (!asJson) {
        if (!m_load) {
            printLines(console.out, kNewPersonGreeting);
        }
        printLines(console.out, activation.greeting);
    }

    // The next input line; at the end of input the conversation is left,
    // and a cancelled leave goes on reading.
    const LeaveChoice onExit = m_onExit ? leaveChoiceFromName(*m_onExit)
                               : console.interactive ? LeaveChoice::Ask
                                                     : LeaveChoice::None;
    // Declared outside the lambda because nextLine fills it in and the final return reads it once
    // the loop is over.
    Leaving leaving;
    const auto nextLine = [&]() -> std::optional<std::string> {
        for (;;) {
            if (auto line = lines.readLine(asJson ? std::string_view{} : kInputPrompt)) {
                return line;
            }
            leaving = leaveAtEndOfInput(session, onExit, dialogs, console, asJson);
            if (leaving.outcome != Leaving::Outcome::Stay) {
                return std::nullopt;
            }
        }
    };

    // --speech-wav wins over --speech, even when that is off. Without either, a default Voice
    // takes the same calls, so the loop needs no checks.
    speech::Voice voice = m_speechWav ? speech::Voice(std::make_unique<speech::EspeakEngine>(*m_speechWav))
                          : m_speech == "on" ? speech::Voice(std::make_unique<speech::EspeakEngine>())
                                             : speech::Voice();
    dialogs.collect(asJson);
    while (auto line = nextLine()) {
        // Needed on every turn: after a cancelled leave, nextLine returns a line with collecting
        // already switched off, and this turn's messages would miss its JSON object.
        dialogs.collect(asJson);
        const TurnResult result = presentation::submitLine(session, history(), *line);
        if (asJson) {
            writeJsonLine(console.out, turnJson(result, dialogs, session.conversation()));
        } else {
            printLines(console.out, result.display);
        }
        if (result.spoken) {
            voice.speakReply(*result.spoken, session.conversation().demo);
        }
        // The persona ended the program, so the leave step and --on-exit are skipped. Speech is
        // awaited first because returning destroys the voice.
        if (result.programEnded) {
            voice.waitUntilSpoken();
            return 0;
        }
    }
    voice.waitUntilSpoken();
    return leaving.outcome == Leaving::Outcome::SaveFailed ? 1 : 0;
}

}  // namespace rixam::cli
