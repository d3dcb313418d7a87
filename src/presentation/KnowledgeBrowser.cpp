/*
 * Keeps a table of the taught entries in memory together with a search over it, and serves rows
 * from the search's matches. Loading replaces both and repeats the current search, so the user's
 * filter survives a reload. Rows are positions among the matches, not in the file, and a new
 * search or load can change what a row means. Editing and importing work on the file itself, so
 * the table is read again after an import or when the editor cannot open the row shown.
 */
#include "KnowledgeBrowser.h"

#include "knowledge/KnowledgeFile.h"

#include <system_error>
#include <utility>

namespace rixam::presentation {

KnowledgeBrowser::KnowledgeBrowser(std::filesystem::path directory) : m_directory(std::move(directory)) {}

KnowledgeBrowser::~KnowledgeBrowser() = default;

std::string KnowledgeBrowser::load()
{
    auto read = knowledge::readLearnTable(m_directory);
    m_table = std::move(read.table);
    // The search is built anew for the table just moved in, since the old matches are positions in
    // the old table. This happens on a read error too, so the row methods have an index to work
    // with.
    m_index = std::make_unique<knowledge::KnowledgeSearch>(m_table);
    m_index->find(m_search);
    if (read.error) {
        return "Cannot read " + std::string(knowledge::kLearnFile) + ": " + read.error.message() + ".";
    }
    return {};
}

void KnowledgeBrowser::setSearch(std::string_view text)
{
    m_search = text;
    // Text set before the first load is only stored; load() then searches for it.
    if (m_index) {
        m_index->find(m_search);
    }
}

std::size_t KnowledgeBrowser::rowCount() const
{
    return m_index ? m_index->matches().size() : 0;
}

int KnowledgeBrowser::entryNumber(std::size_t row) const
{
    // Needs a loaded table and a row below rowCount(), as neither is checked. With matches 0, 4
    // and 7, row 2 is entry 8.
    return static_cast<int>(m_index->matches()[row]) + 1;
}

std::string KnowledgeBrowser::cell(std::size_t row, std::size_t column) const
{
    const auto index = m_index->matches()[row];
    const auto entry = m_table.entry(index);
    switch (column) {
    case 0:
        return std::to_string(index + 1);
    case 1:
        return entry.phrase() ? "PHRASE" : "SENTENCE";
    case 2:
        return std::string(entry.trigger);
    default:
        return std::string(entry.reply);
    }
}

std::string KnowledgeBrowser::status() const
{
    const auto total = m_table.size();
    if (total == 0) {
        return "Nothing taught yet.";
    }
    const auto entries = [](std::size_t count) {
        return std::to_string(count) + (count == 1 ? " entry" : " entries");
    };
    if (m_search.empty()) {
        return entries(total);
    }
    // The noun follows the total, not the matches: one match in ten reads "1 of 10 entries".
    return std::to_string(rowCount()) + " of " + entries(total);
}

KnowledgeBrowser::EditorOpening KnowledgeBrowser::openEditor(knowledge::KnowledgeEditor& editor, std::size_t row)
{
    EditorOpening opening;
    const int number = entryNumber(row);
    // The entry is taken from the table on screen, before the editor reads the file, so that the
    // two can be compared.
    const auto chosen = m_table.entry(static_cast<std::size_t>(number - 1));
    opening.loaded = editor.load();
    if (opening.loaded.closed) {
        load();
        return opening;
    }
    const auto shown = editor.goTo(number);
    const knowledge::Entry expected{chosen.phrase(), std::string(chosen.trigger), std::string(chosen.reply)};
    // The number alone does not prove it is the same entry, because another program may have
    // inserted or removed some. Kind, trigger and reply must all agree.
    if (shown.closed || shown.beep || editor.current() != expected) {
        editor.finish();
        // Only a result that closed the editor is passed on; a mere beep is dropped, as the
        // message explains the failure.
        opening.loaded = shown.closed ? shown : knowledge::EditorResult{};
        opening.message = "Entry " + std::to_string(number)
                          + " was changed by another program meanwhile; the list now shows the file as it is.";
        load();
        return opening;
    }
    opening.open = true;
    return opening;
}

KnowledgeBrowser::Outcome KnowledgeBrowser::exportShown(const std::filesystem::path& file) const
{
    try {
        knowledge::exportPack(file, m_table, m_index->matches(), m_directory);
    } catch (const knowledge::PackError& e) {
        return {false, e.what()};
    } catch (const std::system_error& e) {
        return {false, std::string("The pack was not written: ") + e.what() + "."};
    }
    return {true, knowledge::exportSummary(rowCount(), file)};
}

KnowledgeBrowser::Outcome KnowledgeBrowser::importPack(const std::filesystem::path& file,
                                                       knowledge::OnDuplicate choice)
{
    Outcome outcome;
    try {
        outcome = {true, knowledge::importSummary(knowledge::importPack(m_directory, file, choice))};
    } catch (const knowledge::PackError& e) {
        outcome = {false, std::string(e.what()) + " Nothing was imported."};
    } catch (const std::system_error& e) {
        outcome = {false, std::string("Nothing was imported: ") + e.what() + "."};
    }
    // The table is read again after a failed import as well. A read problem is added on its own
    // line and leaves the import's outcome as it was.
    if (const auto problem = load(); !problem.empty()) {
        outcome.message += "\n" + problem;
    }
    return outcome;
}

}  // namespace rixam::presentation
