#pragma once

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgePack.h"
#include "knowledge/KnowledgeTable.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rixam::presentation {

// The knowledge browser: a table of every entry taught (number, kind,
// trigger, reply) that a search as you type narrows, rows served on demand
// from the file's table, the editor opened on a chosen entry, and the
// entries shown exported to a pack or a pack imported.
class KnowledgeBrowser {
public:
    static constexpr std::array<std::string_view, 4> kColumns{"Entry", "Kind", "User types", "Rix responds"};
    static constexpr std::string_view kTitle = "RIX'S KNOWLEDGE";
    // The captions; '&' marks the letter that Alt presses with.
    static constexpr std::string_view kSearchCaption = "&Search:";
    static constexpr std::string_view kEditCaption = "&Edit entry...";
    static constexpr std::string_view kExportCaption = "E&xport shown...";
    static constexpr std::string_view kImportCaption = "&Import pack...";
    static constexpr std::string_view kDuplicatesCaption = "&When already taught:";
    static constexpr std::string_view kCloseCaption = "&Close";
    struct DuplicateChoice {
        std::string_view text;
        knowledge::OnDuplicate choice;
    };
    // What an import does with an entry already taught, as offered.
    static constexpr std::array<DuplicateChoice, 3> kDuplicateChoices{{
        {"Skip it", knowledge::OnDuplicate::Skip},
        {"Replace it", knowledge::OnDuplicate::Replace},
        {"Keep both", knowledge::OnDuplicate::Keep},
    }};

    explicit KnowledgeBrowser(std::filesystem::path directory);
    ~KnowledgeBrowser();

    // Reads LEARN.DAT afresh and searches it again for the search text.
    // Returns a message to show when it cannot be read (no entries then).
    std::string load();

    // Narrows the rows to the entries whose trigger or reply holds `text`,
    // letter case aside.
    void setSearch(std::string_view text);
    const std::string& search() const { return m_search; }

    std::size_t rowCount() const;
    std::size_t entryCount() const { return m_table.size(); }
    // The text of one cell; rows and columns from 0.
    std::string cell(std::size_t row, std::size_t column) const;
    // The entry of a row, numbered from 1 as the editor counts.
    int entryNumber(std::size_t row) const;
    // "3 of 10 entries", "10 entries", "Nothing taught yet."
    std::string status() const;

    // Opens `editor` on the entry of `row`: loads it and steps to the
    // entry, which must still be the one shown; else the editor is closed
    // again, the rows are read afresh and `message` says why.
    struct EditorOpening {
        bool open = false;
        knowledge::EditorResult loaded;
        std::string message;
    };
    EditorOpening openEditor(knowledge::KnowledgeEditor& editor, std::size_t row);

    // Writes the rows shown to a pack; the message says what was done.
    struct Outcome {
        bool done = false;
        std::string message;
    };
    Outcome exportShown(const std::filesystem::path& file) const;
    // Imports a pack into LEARN.DAT and reads it afresh.
    Outcome importPack(const std::filesystem::path& file, knowledge::OnDuplicate choice);

private:
    std::filesystem::path m_directory;
    knowledge::KnowledgeTable m_table;
    std::unique_ptr<knowledge::KnowledgeSearch> m_index;
    std::string m_search;
};

}  // namespace rixam::presentation
