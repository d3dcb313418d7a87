#include "knowledge/KnowledgeFile.h"

#include "util/Text.h"
#include "util/TextFile.h"

#include <fstream>
#include <stdexcept>

namespace rixam::knowledge {

namespace {

void requireSingleLine(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a trigger or reply cannot hold a line break");
    }
}

// True when `file` exists, is not empty and does not end in a line end.
bool lacksFinalLineEnd(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) {
        return false;
    }
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

}  // namespace

void appendEntryLines(std::string& out, std::string_view flag, std::string_view trigger, std::string_view reply)
{
    for (const auto line : {flag, trigger, reply}) {
        out.append(line).append(kLineEnd);
    }
}

std::string entryLines(const Entry& entry)
{
    requireSingleLine(entry.trigger);
    requireSingleLine(entry.reply);
    std::string lines;
    appendEntryLines(lines, entry.phrase ? kPhraseFlag : kSentenceFlag, entry.trigger, entry.reply);
    return lines;
}

std::string normalise(std::string_view text)
{
    const std::string upper = text::toUpper(text);
    std::string_view result = text::trimBlanks(upper);
    while (!result.empty() && (result.back() == '.' || result.back() == '?' || result.back() == '!')) {
        result.remove_suffix(1);
    }
    return std::string(result);
}

void ensureLearnFile(const std::filesystem::path& directory)
{
    // A file that is there stays as it is, unread: it may hold years of teaching.
    const auto file = directory / kLearnFile;
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        return;
    }
    textfile::append(file, {});
}

Teaching teaching(const std::filesystem::path& file, std::string_view trigger, std::string_view reply, bool phrase)
{
    Teaching result{{phrase, normalise(trigger), normalise(reply)}, {}};
    result.lines = entryLines(result.entry);
    // A hand-edited file may lack its last line end; the new entry must not
    // be glued onto that line.
    if (lacksFinalLineEnd(file)) {
        result.lines.insert(0, kLineEnd);
    }
    return result;
}

std::string teach(const std::filesystem::path& directory, std::string_view trigger, std::string_view reply,
                  bool phrase)
{
    const auto file = directory / kLearnFile;
    auto taught = teaching(file, trigger, reply, phrase);
    textfile::append(file, taught.lines);
    return taught.entry.reply;
}

}  // namespace rixam::knowledge
