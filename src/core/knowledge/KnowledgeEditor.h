#pragma once

#include "knowledge/KnowledgeFile.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rixam::knowledge {

inline constexpr std::string_view kEmptyFileMessage = "THIS FILE IS EMPTY";
inline constexpr std::string_view kMissingFileMessage =
    "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE";
inline constexpr std::string_view kNowEmptyMessage = "FILE IS NOW EMPTY";
inline constexpr std::string_view kDeleteAllTitle = "DELETE RIX'S MEMORY";
inline constexpr std::string_view kDeleteAllQuestion =
    "ARE YOU SURE YOU WANT TO DELETE EVERYTHING YOU TAUGHT ME?  EVERYTHING?";
inline constexpr std::string_view kEverythingGoneMessage =
    "EVERYTHING IS GONE!!!!!!! NO MORE!!!!!!!!!! NEVER TO RETURN!!!!!!!!  NOW YOU HAVE TO TEACH ME NEW THINGS!!!";

// "ERROR NUMBER n HAS OCCURED, SORRY": a failed read while browsing.
std::string readErrorMessage(int number);
// "AN UNEXPECTED ERROR HAS OCCURED (NUMBER n) SORRY": a failed change.
std::string changeErrorMessage(int number);

// What an editor operation asks its window to do.
struct EditorResult {
    bool beep = false;
    // The editor closed itself; `message` says why.
    bool closed = false;
    // An error closed it.
    bool failed = false;
    // A message box to show first, empty for none.
    std::string message;
    // Why a file could not be read or changed, for a front end that says
    // more than the message box; empty for none.
    std::string reason;
};

// The knowledge editor over the user file of one directory: steps through
// the complete entries of a scratch copy, replaces or deletes one entry by
// rewriting the user file, or deletes everything. Entries are numbered from
// 1. The editor reads the flag line "True" as phrase and anything else as
// sentence, and writes edited texts as they stand.
//
// An open editor holds the scratch copy with an exclusive lock of its own,
// so a second editor waits until the first closes. Each editor makes its
// copy anew, exclusively and no more readable than the user file; it never
// writes a copy it did not make: another user's is refused, and one of the
// user's that nobody holds is left over and removed first. Every change is made
// under the directory's exclusive lock to the user file as it is then:
// entries taught since the copy was made are kept, and an entry that
// another program changed meanwhile is not touched (the change fails).
class KnowledgeEditor {
public:
    explicit KnowledgeEditor(std::filesystem::path directory);
    ~KnowledgeEditor();
    KnowledgeEditor(const KnowledgeEditor&) = delete;
    KnowledgeEditor& operator=(const KnowledgeEditor&) = delete;

    // Opens the editor: needs a user file of at least three lines, copies it
    // to the scratch copy and shows entry 1. Closes the editor otherwise.
    EditorResult load();

    bool isOpen() const { return m_open; }
    int entryNumber() const { return m_entryNumber; }
    // The shown entry, as edited so far.
    const Entry& current() const { return m_current; }
    // The shown entry was changed, by editing or by showing another entry.
    bool entryChanged() const { return m_changed; }

    // The user edits the shown entry's boxes and kind.
    void edit(const Entry& entry);
    // A click on a kind counts as a change even when it chooses the kind shown.
    void markChanged() { m_changed = true; }

    // One entry back; beeps on entry 1.
    EditorResult previous();
    // One entry on; beeps on the last complete entry and keeps it shown.
    EditorResult next();
    // Shows entry `number` when it is complete, else beeps and keeps the shown one.
    EditorResult goTo(int number);

    // When the shown entry changed, rewrites the user file with it replaced,
    // then shows entry 1. A leftover of two lines makes this fail and leaves
    // the user file as it was. Throws std::invalid_argument, before writing,
    // when a text holds a line break.
    EditorResult accept();
    // Rewrites the user file without the shown entry, then shows entry 1;
    // removes both files when no complete entry is left.
    EditorResult deleteEntry();
    // Deletes the user file and the scratch copy.
    EditorResult deleteAll();
    // Closes the editor; changes not accepted are dropped.
    void finish();

    // Every complete entry of the scratch copy, in order.
    std::vector<Entry> entries() const;

private:
    enum class Rewrite { Replace, Delete };

    std::filesystem::path learnFile() const { return m_directory / kLearnFile; }
    std::filesystem::path scratchFile() const { return m_directory / kScratchFile; }

    void show(const Entry& entry, int number);
    EditorResult step(int number, bool readErrorCloses);
    EditorResult rewrite(Rewrite kind);
    EditorResult close(std::string message, bool failed, std::string reason = {});
    // Makes the scratch copy for this editor, waiting for another editor's
    // to go, and empties it. Throws std::system_error.
    void holdScratch();
    // Makes the held scratch copy a copy of the open file `from`.
    void refillScratch(int from);
    // Removes the held scratch copy and lets it go.
    void releaseScratch();
    // The scratch copy is read by its name, as the editor always read it;
    // throws std::system_error when `copy`, so opened, could not be, or is
    // not the copy held (it is gone, or another file took its place).
    void requireHeldScratch(const textfile::InputFile& copy) const;
    // Entry `index` (from 0) of the scratch copy, decoded, when the copy
    // holds it whole, and else how many lines the copy has.
    struct CopiedEntry {
        std::optional<std::array<std::string, 3>> lines;
        std::size_t lineCount = 0;
    };
    CopiedEntry scratchEntry(std::size_t index) const;

    std::filesystem::path m_directory;
    bool m_open = false;
    int m_entryNumber = 0;
    Entry m_current;
    bool m_changed = false;
    int m_scratch = -1;
};

// Removes the scratch copy, as the window that opened the editor does when
// the editor closes, unless a running editor holds it; a missing copy is no
// error.
void removeScratchCopy(const std::filesystem::path& directory);

// Removes what a killed program left in `directory`: the temporary files of
// atomic rewrites of LEARN.DAT and of person files, and a scratch copy no
// running editor holds. Only regular files of exactly those names go, and
// only under the directory's exclusive lock, which every writer holds while
// its temporary file exists.
void removeStaleFiles(const std::filesystem::path& directory);

}  // namespace rixam::knowledge
