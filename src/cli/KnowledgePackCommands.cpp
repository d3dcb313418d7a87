// rixam-cli knowledge search, export and import: the knowledge browser's
// search and its knowledge packs on the console.
#include "KnowledgeCommand.h"

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgePack.h"
#include "knowledge/KnowledgeTable.h"
#include "util/TextFile.h"

#include <CLI/CLI.hpp>

#include <map>
#include <ostream>
#include <system_error>

namespace rixam::cli {

namespace {

// Its keys have to match the words IsMember accepts for --on-duplicate and the default of
// m_onDuplicate. importPack looks the word up with at(), which throws std::out_of_range for a word
// missing here.
const std::map<std::string, knowledge::OnDuplicate> kOnDuplicate{
    {"skip", knowledge::OnDuplicate::Skip},
    {"replace", knowledge::OnDuplicate::Replace},
    {"keep", knowledge::OnDuplicate::Keep},
};

// The entries of LEARN.DAT, or the status to end with: a missing or empty
// file says so as the editor does (status 0); one that cannot be read is a
// failure.
std::optional<int> readTable(const std::filesystem::path& directory, Console& console, knowledge::TableRead& read)
{
    read = knowledge::readLearnTable(directory);
    knowledge::EditorResult result;
    // A read error carries the missing-file message too; what sets it apart is the failed flag and
    // the reason with path and system message. Only a table with at least one entry reaches the
    // nullopt below, so callers may go on with `read` as it is.
    if (read.missing || read.error) {
        result.message = knowledge::kMissingFileMessage;
        result.failed = static_cast<bool>(read.error);
        if (read.error) {
            result.reason = "cannot read " + (directory / knowledge::kLearnFile).string() + ": " + read.error.message();
        }
    } else if (read.table.empty()) {
        result.message = knowledge::kEmptyFileMessage;
    } else {
        return std::nullopt;
    }
    return reportEditorResult(result, console);
}

}  // namespace

void KnowledgeCommand::configurePackOptions(CLI::App& command)
{
    m_search = command.add_subcommand(
        "search", "Show the entries whose trigger or reply holds TEXT, in any letter case");
    m_search->add_option("TEXT", m_text, "The text to look for")->required();
    m_search->add_flag("--json", m_json, "One JSON object per entry on standard output");

    m_export = command.add_subcommand("export", "Write the entries (or those matching --match) to a knowledge pack");
    m_export->add_option("FILE", m_packFile, "The pack to write, in LEARN.DAT's format")->required();
    // Shares m_text with search's TEXT. Without --match it stays empty, and exportPack searches
    // for the empty text.
    m_export->add_option("--match", m_text, "Only the entries whose trigger or reply holds TEXT");

    m_import = command.add_subcommand("import", "Add the entries of a knowledge pack, all or nothing");
    m_import->add_option("FILE", m_packFile, "The pack to read, in LEARN.DAT's format")->required();
    m_import->add_option("--on-duplicate", m_onDuplicate,
                         "An entry whose kind and trigger are taught: skip it (default), replace the taught one, "
                         "or keep both")
        ->check(CLI::IsMember({"skip", "replace", "keep"}));
}

int KnowledgeCommand::search(const std::filesystem::path& directory, Console& console)
{
    knowledge::TableRead read;
    if (const auto status = readTable(directory, console, read)) {
        return *status;
    }
    knowledge::KnowledgeSearch search(read.table);
    // When nothing matches, the loop prints nothing and the status is still 0.
    for (const auto index : search.find(textfile::decode(m_text))) {
        const auto entry = read.table.entry(index);
        // The number is the entry's place in the whole table counted from 1, not its place among
        // the matches: hits at indexes 2 and 5 are shown as 3 and 6.
        writeEntry(console, m_json, index + 1, entry.phrase(), entry.trigger, entry.reply);
    }
    return 0;
}

int KnowledgeCommand::exportPack(const std::filesystem::path& directory, Console& console)
{
    knowledge::TableRead read;
    if (const auto status = readTable(directory, console, read)) {
        // A missing or empty table is status 0 for search, but here no pack gets written, so 0
        // becomes 1 and a script can tell. Other statuses pass through.
        return *status == 0 ? 1 : *status;  // nothing to export
    }
    knowledge::KnowledgeSearch search(read.table);
    // `shown` may refer into `search`, so `search` has to stay in scope until the summary has
    // taken the size.
    const auto& shown = search.find(textfile::decode(m_text));
    try {
        knowledge::exportPack(m_packFile, read.table, shown, directory);
    } catch (const knowledge::PackError& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return 1;
    } catch (const std::system_error& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return 1;
    }
    // Reached only when the pack was written without an exception, so the summary never follows a
    // failed export.
    console.out << knowledge::exportSummary(shown.size(), m_packFile) << '\n';
    return 0;
}

int KnowledgeCommand::importPack(const std::filesystem::path& directory, Console& console)
{
    // No readTable here: a directory with nothing taught yet does not end the command early, and
    // the pack is handed on directly.
    try {
        const auto counts = knowledge::importPack(directory, m_packFile, kOnDuplicate.at(m_onDuplicate));
        console.out << knowledge::importSummary(counts) << '\n';
        return 0;
    } catch (const knowledge::PackError& e) {
        // Both handlers tell the user that nothing was imported, so knowledge::importPack must not
        // throw once it has changed the taught replies. A pack that is refused ends with
        // kUsageError, a system failure with 1; exportPack gives 1 for both.
        console.err << "rixam-cli: " << e.what() << " Nothing was imported.\n";
        return kUsageError;
    } catch (const std::system_error& e) {
        console.err << "rixam-cli: " << e.what() << "; nothing was imported\n";
        return 1;
    }
}

}  // namespace rixam::cli
