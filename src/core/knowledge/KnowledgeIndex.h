#pragma once

#include "util/TextFile.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rixam::knowledge {

class TaughtFileIndex;

// The taught-reply files of a directory held in memory and indexed, so
// that a lookup costs about the same however much has been taught. It
// answers exactly as lookupTaughtReply's straight scan: the last matching
// entry wins, the user's file after the add-on file.
//
// Every lookup first checks the files on disk (size, times, inode and
// device, and a sample of the content while a change could hide within the
// resolution of the file times). A changed file is read again; a file that
// only grew, as when an entry is taught, has just its new end read.
class KnowledgeIndex {
public:
    explicit KnowledgeIndex(std::filesystem::path directory);
    ~KnowledgeIndex();
    KnowledgeIndex(const KnowledgeIndex&) = delete;
    KnowledgeIndex& operator=(const KnowledgeIndex&) = delete;

    // Like lookupTaughtReply: on a match `buffer` becomes "@@" and the reply.
    void lookup(std::string_view lookupText, std::string& buffer);

    // Teaches as knowledge::teach does, appending the very same bytes, but
    // without reading the whole file again to learn its encoding; the new
    // entry is taken in at once. Returns the reply as stored. Throws as
    // knowledge::teach.
    std::string teach(std::string_view trigger, std::string_view reply, bool phrase);

    // Brings what is held up to date with the files on disk.
    void refresh();

    // Entries held, the cut-short end of a file not counted.
    std::size_t entryCount() const;
    // Bytes the index takes, roughly.
    std::size_t memoryBytes() const;

private:
    std::unique_ptr<TaughtFileIndex> m_addOn;
    std::unique_ptr<TaughtFileIndex> m_learn;
    textfile::OpenDirectory m_directory;
};

}  // namespace rixam::knowledge
