#pragma once

#include "knowledge/KnowledgeTable.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Knowledge packs: entries exported to a file in LEARN.DAT's own format and
// imported into the user's file from one.
namespace rixam::knowledge {

// A pack that cannot be taken: not in the format, or not readable. The
// message says why, for the user.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an import does with an entry whose kind and trigger are already taught.
enum class OnDuplicate { Skip, Replace, Keep };

struct ImportCounts {
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t skipped = 0;

    friend bool operator==(const ImportCounts&, const ImportCounts&) = default;
};

// "Added 2, replaced 1, skipped 0."
std::string importSummary(const ImportCounts& counts);
// "Exported 3 entries to FILE." and the like.
std::string exportSummary(std::size_t count, const std::filesystem::path& file);

// The entries of a pack's bytes, checked: text in LEARN.DAT's format, whole
// entries of a flag line the lookup reads as a kind, a trigger and a reply.
// Throws PackError saying what is wrong and where.
KnowledgeTable checkPack(std::string_view bytes);

// Reads and checks the pack `file`: a regular file (a link to one is
// followed, nothing else is opened); throws PackError.
KnowledgeTable readPack(const std::filesystem::path& file);

// Writes the entries `indices` of `table` to `file` as a pack, replacing it
// atomically. Refuses (PackError) to write nothing and to write over the
// knowledge files of `directory`; throws std::system_error when it cannot.
void exportPack(const std::filesystem::path& file, const KnowledgeTable& table,
                std::span<const std::uint32_t> indices, const std::filesystem::path& directory);

// Imports the pack `file` into LEARN.DAT of `directory`, all or nothing:
// the pack is checked first; then, under the directory's exclusive lock,
// LEARN.DAT as it is then is rewritten atomically with the pack's entries
// added, in the pack's order, one after the other as if taught so. An entry
// whose kind and trigger are taught (also by an earlier entry of the pack)
// is skipped, replaces the last such entry in its place, or is added too.
// Nothing is written when nothing is added or replaced. Throws PackError for
// the pack, std::system_error when LEARN.DAT cannot be read or written.
ImportCounts importPack(const std::filesystem::path& directory, const std::filesystem::path& file,
                        OnDuplicate onDuplicate);

}  // namespace rixam::knowledge
