#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rixam::knowledge {

// One complete entry of a knowledge file as it was read: the flag line as
// it stands, the trigger and the reply.
struct EntryLines {
    std::string_view flag;
    std::string_view trigger;
    std::string_view reply;

    // The editor's reading of the flag: only "True" is a phrase.
    bool phrase() const;
};

// The complete entries of one knowledge file's content, held as its decoded
// text and the places of its lines, so that a million entries cost little
// beyond the text itself. One or two lines left over at the end are no
// entry. Entries are numbered from 0 here; people count them from 1.
class KnowledgeTable {
public:
    KnowledgeTable() = default;
    // The entries of a file's `bytes`, decoded as every knowledge file is.
    static KnowledgeTable fromBytes(std::string_view bytes);

    std::size_t size() const { return m_lines.size() / 3; }
    bool empty() const { return m_lines.empty(); }
    EntryLines entry(std::size_t index) const;
    // Lines after the last complete entry: 0, 1 or 2.
    std::size_t leftoverLines() const { return m_leftover; }
    // The decoded text all entries point into.
    const std::string& text() const { return m_text; }

private:
    struct Line {
        std::uint32_t start;
        std::uint32_t length;
    };
    std::string_view line(std::size_t index) const;

    std::string m_text;
    std::vector<Line> m_lines;
    std::size_t m_leftover = 0;
};

// How reading the user's file went: a missing file is no entries, any other
// failure is one.
struct TableRead {
    KnowledgeTable table;
    bool missing = false;
    std::error_code error;
};

// The complete entries of LEARN.DAT in `directory`, read under the
// directory's shared lock; a link or anything but a regular file is an error.
TableRead readLearnTable(const std::filesystem::path& directory);

// Search as you type over the triggers and replies of a table, letter case
// aside: both the text searched for and the entries are compared in upper
// case by the program's own case rules (text::toUpper). The search keeps a
// copy of every trigger and reply in upper case, one after the other; a
// text that extends the last one searched is looked for among the last
// matches only.
class KnowledgeSearch {
public:
    explicit KnowledgeSearch(const KnowledgeTable& table);

    // The entries whose trigger or reply holds `text`, in the table's order;
    // every entry for the empty text. A text holding a line break matches
    // nothing, as no trigger or reply holds one.
    const std::vector<std::uint32_t>& find(std::string_view text);

    // The matches of the last search and the text they are for.
    const std::vector<std::uint32_t>& matches() const { return m_matches; }
    const std::string& text() const { return m_text; }

private:
    void scanAll(std::string_view folded);
    void refine(std::string_view folded);

    std::string m_folded;
    // Where each entry's trigger starts in m_folded; one more for the end.
    std::vector<std::size_t> m_starts;
    std::string m_text;
    std::string m_foldedText;
    bool m_searched = false;
    std::vector<std::uint32_t> m_matches;
};

}  // namespace rixam::knowledge
