/*
 * Runs one console conversation from settings to exit status. The settings and the transcript file
 * are opened first, so a bad one ends the run before a session exists. The session then speaks
 * through dialogs wrapped by a recorder that feeds the history, and a listener on that history
 * copies new lines into the transcript. The derived command does its work in runSession, after
 * which the history is finished and the transcript checked.
 */
#include "SessionCommand.h"

#include "ConversationArchive.h"
#include "HistoryDialogs.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "session/UserPaths.h"
#include "state/SettingsFile.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <memory>
#include <ostream>

namespace rixam::cli {

namespace {

// Writes the history's lines into `out` as they come, flushed at once, so
// that the file holds every finished turn.
class TranscriptWriter {
public:
    // m_history is declared before m_id, so it is bound before listen() registers a callback that
    // reads it.
    TranscriptWriter(presentation::ConversationHistory& history, std::ostream& out)
        : m_history(history)
        , m_id(history.listen([this, &out](const presentation::ConversationHistory::Change& change) {
            const auto& lines = m_history.lines();
            for (auto i = change.reset ? 0 : change.firstLine; i < lines.size(); ++i) {
                out << lines[i] << '\n';
            }
            out << std::flush;
        }))
    {
    }
    ~TranscriptWriter() { m_history.unlisten(m_id); }
    // The listener holds `this` and the destructor gives up m_id, so a copy would drop the same
    // registration twice.
    TranscriptWriter(const TranscriptWriter&) = delete;
    TranscriptWriter& operator=(const TranscriptWriter&) = delete;

private:
    presentation::ConversationHistory& m_history;
    int m_id;
};

}  // namespace

void SessionCommand::configureOptions(CLI::App& command)
{
    configureSessionOptions(command);
    command.add_option("--seed", m_seed, "Seed of the random source, so that a run repeats exactly");
    command.add_flag("--json", m_json, m_jsonHelp);
    command.add_option("--transcript", m_transcript,
                       "Write the conversation's history into this file as it goes (UTF-8 text, one line per "
                       "line said or shown, with its time)");
}

int SessionCommand::runIn(const std::filesystem::path& directory, Console& console)
{
    SessionParts parts;
    parts.directory = directory;
    try {
        parts.settings = loadSettings(defaultSettingsFile());
    } catch (const SettingsError& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return kUsageError;
    }
    // Without --seed the generator seeds itself from the system's entropy source.
    parts.random = m_seed ? std::make_unique<SeededRandom>(*m_seed) : std::make_unique<SeededRandom>();
    parts.clock = std::make_unique<SystemClock>();

    std::ofstream transcript;
    if (m_transcript) {
        transcript.open(*m_transcript, std::ios::binary | std::ios::trunc);
        if (!transcript) {
            console.err << "rixam-cli: cannot write transcript " << *m_transcript << '\n';
            return kUsageError;
        }
    }
    // The history needs a clock of its own, because parts.clock moves into the session.
    const SystemClock historyClock;
    presentation::ConversationHistory history(historyClock);
    // Read before `parts` is moved from below.
    if (parts.settings.keepConversations) {
        history.setFinishedHandler(presentation::conversationKeeper(
            directory, [&console](const std::string& error) { console.err << "rixam-cli: " << error << '\n'; }));
    }
    // Declared after the stream and the history, so it is destroyed first and stops listening
    // while both still exist.
    std::optional<TranscriptWriter> writer;
    if (m_transcript) {
        writer.emplace(history, transcript);
    }
    // history() dereferences this pointer unchecked, so runSession may call it but nothing before
    // this line or after the reset below.
    m_history = &history;

    // With --json standard output carries only the objects; notices go to
    // standard error.
    auto lines = makeLineSource(console);
    ConsoleDialogs dialogs(*lines, m_json ? console.err : console.out, m_json);
    // The session gets the recording wrapper, while runSession gets the plain console dialogs
    // beneath it.
    presentation::HistoryDialogs recorded(dialogs, history);
    Session session(std::move(parts), recorded);
    const int status = runSession(session, dialogs, *lines, console);
    history.finish();
    m_history = nullptr;
    // Stream errors stick, so this also catches a write that failed earlier in the conversation.
    // It turns status 0 into 1 but keeps another failure's status.
    if (transcript.is_open() && !transcript.flush()) {
        console.err << "rixam-cli: cannot write transcript " << *m_transcript << '\n';
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace rixam::cli
