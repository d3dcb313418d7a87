/*
 * Lists, deletes, replaces and clears taught entries through a KnowledgeEditor opened on the
 * conversation's directory. configureOptions declares the subcommands and runIn picks the one that
 * was parsed, with delete and replace sharing the path through change. Editor results are turned
 * into notices on standard error and an exit status by one helper, while listed entries go to
 * standard output. Status 1 means an operation failed, and kUsageError means the request itself
 * could not be met.
 */
#include "KnowledgeCommand.h"

#include "TurnJson.h"

#include "knowledge/KnowledgeEditor.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <ostream>
#include <string>
#include <system_error>
#include <stdexcept>

namespace rixam::cli {

namespace {

// Shows what the editor asked its window to show; the status of an
// operation that ended with `result`.
int report(const knowledge::EditorResult& result, Console& console)
{
    // A message can come with success as well as failure, so it is shown either way; the reason is
    // added only for a failure.
    if (!result.message.empty()) {
        console.err << result.message << '\n';
    }
    if (result.failed && !result.reason.empty()) {
        console.err << "rixam-cli: " << result.reason << '\n';
    }
    return result.failed ? 1 : 0;
}

}  // namespace

void writeEntry(Console& console, bool json, std::size_t number, bool phrase, std::string_view trigger,
                std::string_view reply)
{
    if (json) {
        writeJsonLine(console.out, {{"entry", number}, {"phrase", phrase}, {"trigger", trigger}, {"reply", reply}});
    } else {
        console.out << "ENTRY " << number << (phrase ? " (PHRASE)\n" : " (SENTENCE)\n")
                    << "  USER TYPES:   " << trigger << '\n'
                    << "  RIX RESPONDS: " << reply << '\n';
    }
}

// Makes report, which is local to this file through the unnamed namespace, callable from
// elsewhere.
int reportEditorResult(const knowledge::EditorResult& result, Console& console)
{
    return report(result, console);
}

std::string KnowledgeCommand::description() const
{
    return "Show, search and edit what you taught Rix, and export and import knowledge packs; entries are "
           "numbered from 1.";
}

void KnowledgeCommand::configureOptions(CLI::App& command)
{
    command.add_flag("--json", m_json, "list, search: one JSON object per entry on standard output");
    // Exactly one subcommand must be given. runIn depends on this: whatever its earlier branches
    // do not take has to be delete or replace.
    command.require_subcommand(1);

    m_list = command.add_subcommand("list", "Show every complete entry");

    m_delete = command.add_subcommand("delete", "Delete entry N");
    // An entry number as the list shows them; anything else is no entry,
    // said as for a number past the last entry.
    const CLI::Validator entryNumber(
        [](std::string& input) -> std::string {
            int number = 0;
            const auto* end = input.data() + input.size();
            const auto [at, error] = std::from_chars(input.data(), end, number);
            // The whole text must be a number: "12" passes, "12x" leaves a rest, "0" is below 1,
            // and a value too large for int sets the error. In a CLI11 validator an empty string
            // means accepted and other text is the error message.
            if (error == std::errc{} && at == end && number >= 1) {
                return {};
            }
            return "there is no entry " + input + "; entries are numbered from 1";
        },
        "POSITIVE");
    m_delete->add_option("N", m_number, "Entry number")->required()->check(entryNumber);

    m_replace = command.add_subcommand("replace", "Replace entry N; the texts are stored exactly as given");
    m_replace->add_option("N", m_number, "Entry number")->required()->check(entryNumber);
    auto* phrase = m_replace->add_flag("--phrase", m_phrase, "The trigger is a phrase");
    auto* sentence = m_replace->add_flag("--sentence", m_sentence, "The trigger is a whole sentence");
    // Rules out giving both flags; giving neither is caught in runIn. Together they let m_phrase
    // alone tell the kind of trigger.
    phrase->excludes(sentence);
    m_replace->add_option("TRIGGER", m_trigger, "What you type to Rix")->required();
    m_replace->add_option("REPLY", m_reply, "What Rix answers")->required();

    m_clear = command.add_subcommand("clear", "Delete everything you taught Rix");
    m_clear->add_flag("--yes", m_yes, "Confirm deleting everything");

    // runIn also dereferences m_search, m_export and m_import, so those must be set by the time
    // this returns.
    configurePackOptions(command);
}

int KnowledgeCommand::runIn(const std::filesystem::path& directory, Console& console)
{
    // Runs before the dispatch, so each subcommand starts after the stale files have been dealt
    // with.
    knowledge::removeStaleFiles(directory);
    if (m_list->parsed()) {
        return list(directory, console);
    }
    if (m_clear->parsed()) {
        return clear(directory, console);
    }
    if (m_search->parsed()) {
        return search(directory, console);
    }
    if (m_export->parsed()) {
        return exportPack(directory, console);
    }
    if (m_import->parsed()) {
        return importPack(directory, console);
    }
    if (m_replace->parsed() && !m_phrase && !m_sentence) {
        console.err << "rixam-cli: replace needs --phrase or --sentence\n";
        return kUsageError;
    }
    return change(directory, console);
}

int KnowledgeCommand::list(const std::filesystem::path& directory, Console& console)
{
    knowledge::KnowledgeEditor editor(directory);
    const auto loaded = editor.load();
    // A closed editor has nothing to list. report gives 1 if loading failed, and 0 if there were
    // simply no entries.
    if (loaded.closed) {
        return report(loaded, console);
    }
    // Counted up before use, so the first entry is 1, the same numbering that delete and replace
    // accept.
    std::size_t number = 0;
    for (const auto& entry : editor.entries()) {
        writeEntry(console, m_json, ++number, entry.phrase, entry.trigger, entry.reply);
    }
    editor.finish();
    knowledge::removeScratchCopy(directory);
    return 0;
}

// Works as a chain of load, goTo and then the edit, where the first step that cannot go on decides
// the status. No branch returns early, because finish and the scratch copy's removal at the end
// must run for all of them.
int KnowledgeCommand::change(const std::filesystem::path& directory, Console& console)
{
    knowledge::KnowledgeEditor editor(directory);
    int status = 0;
    if (const auto loaded = editor.load(); loaded.closed) {
        // An empty or missing file has no entry N.
        status = report(loaded, console);
        // report returns 0 for a load that closed without failing, but here the requested entry
        // does not exist, so the status is raised to a usage error.
        if (!loaded.failed) {
            status = kUsageError;
        }
    } else if (const auto found = editor.goTo(m_number); found.closed) {
        status = report(found, console);
    } else if (found.beep) {
        // The validator only checks that N is at least 1; a number past the end, such as 5 with
        // three entries, is noticed here through the beep.
        console.err << "rixam-cli: there is no entry " << m_number << '\n';
        status = kUsageError;
    } else if (m_delete->parsed()) {
        status = report(editor.deleteEntry(), console);
    } else {
        // A std::invalid_argument from edit or accept becomes a usage error here, so the cleanup
        // below still runs.
        try {
            editor.edit({m_phrase, m_trigger, m_reply});
            status = report(editor.accept(), console);
        } catch (const std::invalid_argument& e) {
            console.err << "rixam-cli: " << e.what() << '\n';
            status = kUsageError;
        }
    }
    editor.finish();
    knowledge::removeScratchCopy(directory);
    return status;
}

int KnowledgeCommand::clear(const std::filesystem::path& directory, Console& console)
{
    // The question is printed but no answer is read; only --yes confirms. Without it the function
    // returns before an editor is created, so no entry is deleted.
    if (!m_yes) {
        console.err << knowledge::kDeleteAllQuestion << "\nrixam-cli: give --yes to delete everything\n";
        return kUsageError;
    }
    knowledge::KnowledgeEditor editor(directory);
    return report(editor.deleteAll(), console);
}

}  // namespace rixam::cli
