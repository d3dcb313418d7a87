#include "knowledge/KnowledgeEditor.h"

#include "util/ErrorNumbers.h"
#include "util/TextFile.h"

#include <system_error>
#include <utility>

namespace rixam::knowledge {

namespace {

EditorResult beep()
{
    EditorResult result;
    result.beep = true;
    return result;
}

// A read that ran past the end of the file inside an entry.
struct EntryCutShort {};

// The text of `file`; a directory in its place reads as an empty file.
textfile::ReadResult readText(const std::filesystem::path& file)
{
    auto content = textfile::read(file);
    if (content.error == std::errc::is_a_directory) {
        return {};
    }
    return content;
}

// The lines of `file`; throws std::system_error when it cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& file)
{
    const auto content = readText(file);
    if (content.error) {
        throw std::system_error(content.error, "cannot read " + file.string());
    }
    std::vector<std::string> lines;
    for (const auto line : textfile::splitLines(content.text)) {
        lines.emplace_back(line);
    }
    return lines;
}

// Entry `index` (from 0) of `lines`, which must hold it whole.
Entry entryAt(const std::vector<std::string>& lines, std::size_t index)
{
    const std::size_t first = 3 * index;
    return {lines[first] == kPhraseFlag, lines[first + 1], lines[first + 2]};
}

// Removes `file`; a missing file is no error. Throws std::system_error.
void removeIfPresent(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        throw std::system_error(error, "cannot delete " + file.string());
    }
}

}  // namespace

std::string readErrorMessage(int number)
{
    return "ERROR NUMBER " + std::to_string(number) + " HAS OCCURED, SORRY";
}

std::string changeErrorMessage(int number)
{
    return "AN UNEXPECTED ERROR HAS OCCURED (NUMBER " + std::to_string(number) + ") SORRY";
}

KnowledgeEditor::KnowledgeEditor(std::filesystem::path directory) : m_directory(std::move(directory)) {}

EditorResult KnowledgeEditor::load()
{
    m_changed = false;
    const auto content = readText(learnFile());
    if (content.error) {
        return close(std::string(kMissingFileMessage), false);
    }
    if (textfile::splitLines(content.text).size() < 3) {
        return close(std::string(kEmptyFileMessage), false);
    }
    try {
        std::filesystem::copy_file(learnFile(), scratchFile(), std::filesystem::copy_options::overwrite_existing);
    } catch (const std::system_error& e) {
        return close(readErrorMessage(errors::errorNumber(e.code())), true);
    }
    m_open = true;
    return step(1, false);
}

void KnowledgeEditor::edit(const Entry& entry)
{
    if (entry != m_current) {
        m_current = entry;
        m_changed = true;
    }
}

EditorResult KnowledgeEditor::previous()
{
    if (!m_open) {
        return {};
    }
    if (m_entryNumber - 1 <= 0) {
        return beep();
    }
    return step(m_entryNumber - 1, true);
}

EditorResult KnowledgeEditor::next()
{
    if (!m_open) {
        return {};
    }
    m_changed = false;
    return step(m_entryNumber + 1, false);
}

EditorResult KnowledgeEditor::goTo(int number)
{
    if (!m_open) {
        return {};
    }
    if (number <= 0) {
        return beep();
    }
    return step(number, false);
}

EditorResult KnowledgeEditor::accept()
{
    if (!m_open || !m_changed) {
        return {};
    }
    entryLines(m_current);  // refuses a line break before anything is written
    m_changed = false;
    auto result = rewrite(Rewrite::Replace);
    m_changed = false;
    return result;
}

EditorResult KnowledgeEditor::deleteEntry()
{
    if (!m_open) {
        return {};
    }
    m_changed = false;
    return rewrite(Rewrite::Delete);
}

EditorResult KnowledgeEditor::deleteAll()
{
    m_changed = false;
    try {
        removeIfPresent(learnFile());
        removeIfPresent(scratchFile());
    } catch (const std::system_error& e) {
        return close(changeErrorMessage(errors::errorNumber(e.code())), true);
    }
    return close(std::string(kEverythingGoneMessage), false);
}

void KnowledgeEditor::finish()
{
    m_changed = false;
    m_open = false;
}

std::vector<Entry> KnowledgeEditor::entries() const
{
    std::vector<Entry> complete;
    try {
        const auto lines = readLines(scratchFile());
        for (std::size_t i = 0; 3 * (i + 1) <= lines.size(); ++i) {
            complete.push_back(entryAt(lines, i));
        }
    } catch (const std::system_error&) {
        // No copy, no entries.
    }
    return complete;
}

void KnowledgeEditor::show(const Entry& entry, int number)
{
    // Filling the boxes and the kind counts as a change, as typing does.
    edit(entry);
    m_entryNumber = number;
}

// Reads entry `number` from the copy and shows it. When the copy ends
// before that entry is whole, the shown entry stays and the editor beeps;
// going back, only a file that ends right after a flag line beeps and any
// other cut-short entry is an error.
EditorResult KnowledgeEditor::step(int number, bool backwards)
{
    std::vector<std::string> lines;
    try {
        lines = readLines(scratchFile());
    } catch (const std::system_error& e) {
        return close(readErrorMessage(errors::errorNumber(e.code())), true);
    }
    const auto index = static_cast<std::size_t>(number - 1);
    if (lines.size() < 3 * (index + 1)) {
        if (backwards && lines.size() % 3 != 1) {
            return close(readErrorMessage(errors::kInputPastEnd), true);
        }
        return beep();
    }
    show(entryAt(lines, index), number);
    return {};
}

// Rewrites the user file from the copy with the shown entry replaced or
// left out, replacing the file atomically so that it is always either the
// old or the new complete file; then refreshes the copy and shows entry 1.
// A one-line leftover is dropped; a two-line leftover is dropped by a
// delete and makes a replace fail.
EditorResult KnowledgeEditor::rewrite(Rewrite kind)
{
    std::string out;
    int kept = 0;
    try {
        const auto lines = readLines(scratchFile());
        int number = 0;
        for (std::size_t i = 0; i < lines.size();) {
            ++number;
            const auto& flag = lines[i++];
            if (i == lines.size()) {
                break;
            }
            const auto& trigger = lines[i++];
            if (i == lines.size()) {
                if (kind == Rewrite::Replace) {
                    throw EntryCutShort{};
                }
                break;
            }
            const auto& reply = lines[i++];
            if (number != m_entryNumber) {
                appendEntryLines(out, flag, trigger, reply);  // the flag line as read
                ++kept;
            } else if (kind == Rewrite::Replace) {
                out += entryLines(m_current);
                ++kept;
            }
        }
        if (kept == 0) {
            removeIfPresent(learnFile());
            removeIfPresent(scratchFile());
            return close(std::string(kNowEmptyMessage), false);
        }
        textfile::writeAtomically(learnFile(), out);
        std::filesystem::copy_file(learnFile(), scratchFile(), std::filesystem::copy_options::overwrite_existing);
    } catch (const EntryCutShort&) {
        return close(changeErrorMessage(errors::kInputPastEnd), true);
    } catch (const std::system_error& e) {
        return close(changeErrorMessage(errors::errorNumber(e.code())), true);
    }
    return step(1, false);
}

EditorResult KnowledgeEditor::close(std::string message, bool failed)
{
    m_open = false;
    EditorResult result;
    result.closed = true;
    result.failed = failed;
    result.message = std::move(message);
    return result;
}

void removeScratchCopy(const std::filesystem::path& directory)
{
    std::error_code ignored;
    std::filesystem::remove(directory / kScratchFile, ignored);
}

}  // namespace rixam::knowledge
