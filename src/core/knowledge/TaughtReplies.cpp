#include "knowledge/TaughtReplies.h"

#include "knowledge/KnowledgeFile.h"
#include "util/Text.h"
#include "util/TextFile.h"

#include <array>
#include <optional>

namespace rixam::knowledge {

// The flag line read as a delimited field: up to the first comma (or
// within double quotes), surrounding blanks dropped. Besides "True" and
// "False" it takes the boolean spellings such a read accepts, in any
// letter case; anything else is no flag.
std::optional<EntryKind> readFlag(std::string_view line)
{
    std::string_view field = text::trimBlanks(line);
    if (!field.empty() && field.front() == '"') {
        field.remove_prefix(1);
        field = field.substr(0, field.find('"'));
    } else {
        field = text::trimBlanks(field.substr(0, field.find(',')));
    }
    const std::string upper = text::toUpper(field);
    constexpr std::array kPhraseSpellings{"TRUE", "#TRUE#"};
    constexpr std::array kSentenceSpellings{"FALSE", "#FALSE#"};
    for (const auto* spelling : kPhraseSpellings) {
        if (upper == spelling) {
            return EntryKind::Phrase;
        }
    }
    for (const auto* spelling : kSentenceSpellings) {
        if (upper == spelling) {
            return EntryKind::Sentence;
        }
    }
    return std::nullopt;
}

namespace {

void scanFile(const std::filesystem::path& file, textfile::Links links, std::string_view lookupText,
              std::string& buffer)
{
    const auto content = textfile::read(file, links);
    if (content.error) {
        return;  // a missing or unreadable file has no entries
    }
    const auto lines = textfile::splitLines(content.text);
    // Whole entries only: a leftover cut short by the end of the file is ignored.
    for (std::size_t i = 0; i + 3 <= lines.size(); i += 3) {
        const auto kind = readFlag(lines[i]);
        const auto trigger = lines[i + 1];
        const bool matches = (kind == EntryKind::Sentence && lookupText == trigger)
                             || (kind == EntryKind::Phrase && text::containsKeyword(lookupText, trigger));
        if (matches) {
            buffer = "@@";
            buffer += lines[i + 2];
        }
    }
}

}  // namespace

void lookupTaughtReply(const std::filesystem::path& directory, std::string_view lookupText, std::string& buffer)
{
    // A teach in another program is read whole or not at all.
    const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Shared);
    // The add-on file is only read, so it may be a link; the user's file is not followed.
    scanFile(directory / kAddOnFile, textfile::Links::Follow, lookupText, buffer);
    scanFile(directory / kLearnFile, textfile::Links::Refuse, lookupText, buffer);
}

}  // namespace rixam::knowledge
