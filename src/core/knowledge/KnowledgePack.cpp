/*
 * Moves taught entries between knowledge files as text, three lines to an entry. An import passes
 * the whole pack through the checks, then merges it with the taught entries in a list of views
 * over both tables, and writes that list out as the new file. An export goes the other way, from
 * chosen table rows to one string and a single write.
 */
#include "knowledge/KnowledgePack.h"

#include "knowledge/KnowledgeFile.h"
#include "knowledge/TaughtReplies.h"
#include "util/TextFile.h"

#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace rixam::knowledge {

namespace {

std::string lineNumber(std::size_t index)
{
    return "line " + std::to_string(index + 1);
}

// The byte that shows a file is no text: a NUL or a control character other
// than a tab and the line ends.
bool isBinaryByte(unsigned char c)
{
    // Takes an unsigned char because bytes from 0x80 up, letters in code page 1252, would be
    // negative as a signed char and count as below 0x20.
    return c < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// The leading letter keeps a phrase apart from another entry with the same trigger: "hi" becomes
// "Phi" or "Shi". Triggers are compared byte for byte, so case matters.
std::string keyOf(bool phrase, std::string_view trigger)
{
    std::string key(1, phrase ? 'P' : 'S');
    key.append(trigger);
    return key;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // equivalent needs files that exist, and sees through links; for a path not there yet, only
    // the resolved names can be compared.
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
        return std::filesystem::equivalent(a, b, error);
    }
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

}  // namespace

std::string importSummary(const ImportCounts& counts)
{
    return "Added " + std::to_string(counts.added) + ", replaced " + std::to_string(counts.replaced) + ", skipped "
           + std::to_string(counts.skipped) + ".";
}

std::string exportSummary(std::size_t count, const std::filesystem::path& file)
{
    return "Exported " + std::to_string(count) + (count == 1 ? " entry" : " entries") + " to " + file.string() + ".";
}

KnowledgeTable checkPack(std::string_view bytes)
{
    if (bytes.empty()) {
        throw PackError("The pack is empty.");
    }
    // Tested before the control bytes, since UTF-16 text is usually full of NULs and would get the
    // less helpful message.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        throw PackError("The pack is in UTF-16; packs are text in code page 1252 or UTF-8.");
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (isBinaryByte(static_cast<unsigned char>(bytes[i]))) {
            throw PackError("The pack is not a text file (a control byte at byte " + std::to_string(i + 1) + ").");
        }
    }
    auto table = KnowledgeTable::fromBytes(bytes);
    if (table.leftoverLines() != 0) {
        // With two whole entries and one line left over, this reports 7 lines.
        throw PackError("The pack's last entry is cut short: "
                        + std::to_string(3 * table.size() + table.leftoverLines())
                        + " lines, not three for each entry.");
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!readFlag(table.entry(i).flag)) {
            throw PackError("The pack's " + lineNumber(3 * i) + " is no kind flag (True or False).");
        }
    }
    return table;
}

KnowledgeTable readPack(const std::filesystem::path& file)
{
    const auto content = textfile::readRaw(file, textfile::Links::Follow);
    if (content.error) {
        throw PackError("Cannot read the pack " + file.string() + ": " + content.error.message() + ".");
    }
    return checkPack(content.text);
}

void exportPack(const std::filesystem::path& file, const KnowledgeTable& table,
                std::span<const std::uint32_t> indices, const std::filesystem::path& directory)
{
    if (indices.empty()) {
        throw PackError("There are no entries to export.");
    }
    for (const auto name : {kLearnFile, kAddOnFile, kScratchFile}) {
        if (sameFile(file, directory / name)) {
            throw PackError("A pack cannot be written over " + std::string(name) + ".");
        }
    }
    std::string text;
    // The pack follows the order of the indices, and an index given twice is written twice. Each
    // must be below table.size(), as entry() does not check it.
    for (const auto index : indices) {
        const auto entry = table.entry(index);
        appendEntryLines(text, entry.flag, entry.trigger, entry.reply);
    }
    textfile::writeAtomically(file, text);
}

ImportCounts importPack(const std::filesystem::path& directory, const std::filesystem::path& file,
                        OnDuplicate onDuplicate)
{
    const auto pack = readPack(file);
    // Held until the function returns, so that no other holder of the lock can change the file
    // between the read and the write.
    const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Exclusive);
    const auto learnFile = directory / kLearnFile;
    auto current = textfile::readRaw(learnFile);
    // A missing file is no failure: the import then starts from no taught entries.
    if (current.error && current.error != std::errc::no_such_file_or_directory) {
        throw std::system_error(current.error, "cannot read " + learnFile.string());
    }
    const auto taught = KnowledgeTable::fromBytes(current.text);

    // Views into the text of `taught` and `pack`, which must both outlive the list.
    struct Line3 {
        std::string_view flag, trigger, reply;
    };
    std::vector<Line3> entries;
    entries.reserve(taught.size() + pack.size());
    // Maps a kind and trigger to the place in `entries` of the last entry that has them; a later
    // duplicate overwrites the place, in line with the lookup, where the last match wins.
    std::unordered_map<std::string, std::size_t> lastOf;
    lastOf.reserve(taught.size() + pack.size());
    const auto add = [&](const EntryLines& entry) {
        lastOf[keyOf(entry.phrase(), entry.trigger)] = entries.size();
        entries.push_back({entry.flag, entry.trigger, entry.reply});
    };
    for (std::size_t i = 0; i < taught.size(); ++i) {
        add(taught.entry(i));
    }
    ImportCounts counts;
    for (std::size_t i = 0; i < pack.size(); ++i) {
        const auto entry = pack.entry(i);
        // Entries added from the pack are found here too. If a new trigger comes twice in the
        // pack, Skip counts 1 added and 1 skipped, Replace 1 added and 1 replaced, Keep 2 added.
        const auto found = lastOf.find(keyOf(entry.phrase(), entry.trigger));
        if (found == lastOf.end() || onDuplicate == OnDuplicate::Keep) {
            add(entry);
            ++counts.added;
        } else if (onDuplicate == OnDuplicate::Replace) {
            // The key and the place stay the same, so `lastOf` needs no update.
            entries[found->second] = {entry.flag, entry.trigger, entry.reply};
            ++counts.replaced;
        } else {
            ++counts.skipped;
        }
    }
    if (counts.added + counts.replaced == 0) {
        return counts;
    }
    std::string text;
    text.reserve(taught.text().size() + pack.text().size() + 2 * entries.size());
    for (const auto& entry : entries) {
        appendEntryLines(text, entry.flag, entry.trigger, entry.reply);
    }
    textfile::writeAtomically(learnFile, text, lock);
    return counts;
}

}  // namespace rixam::knowledge
