#include "knowledge/KnowledgeFile.h"

#include "util/Text.h"
#include "util/TextFile.h"

#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace rixam::knowledge {

namespace {

void requireSingleLine(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a trigger or reply cannot hold a line break");
    }
}

}  // namespace

// Writes the texts unchecked; entryLines is the caller here that rules out line breaks first.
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
    // Blanks go before the end marks: "hi there ?!" becomes "HI THERE " with its last blank kept,
    // and "?!" alone becomes empty.
    std::string_view result = text::trimBlanks(upper);
    while (!result.empty() && (result.back() == '.' || result.back() == '?' || result.back() == '!')) {
        result.remove_suffix(1);
    }
    return std::string(result);
}

void ensureLearnFile(const std::filesystem::path& directory)
{
    // A file that is there stays as it is, unread: it may hold years of
    // teaching. Anything else of that name, a symbolic link too, is left alone.
    const auto file = directory / kLearnFile;
    std::error_code ignored;
    // An error other than a missing file gives another type than not_found, so such a path counts
    // as present.
    if (std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found) {
        return;
    }
    const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Exclusive);
    // Opening for update creates the file but keeps existing bytes, so one created by another
    // program since the check survives.
    const textfile::UpdateFile created(file);
}

Teaching teaching(std::string_view trigger, std::string_view reply, bool phrase)
{
    Teaching result{{phrase, normalise(textfile::decode(trigger)), normalise(textfile::decode(reply))}, {}};
    result.lines = entryLines(result.entry);
    return result;
}

AppendPoint appendPoint(std::string_view bytes)
{
    const auto mark = textfile::byteOrderMarkLength(bytes);
    const auto text = bytes.substr(mark);
    std::size_t lines = 0;
    std::size_t afterEntry = 0;
    std::size_t pos = 0;
    for (auto end = textfile::nextLineEnd(text); end.at != std::string_view::npos;
         end = textfile::nextLineEnd(text, pos)) {
        pos = end.after();
        if (++lines % 3 == 0) {
            afterEntry = pos;
        }
    }
    const bool unended = pos < text.size();
    if (unended) {
        ++lines;
    }
    const auto keep = lines % 3 == 0 ? text.size() : afterEntry;
    if (lines % 3 == 0 && unended) {
        return {static_cast<std::int64_t>(bytes.size()), kLineEnd};
    }
    // What is kept may end in a CR alone: it gets its LF, so that what follows is CR LF throughout.
    const bool bareCr = keep > 0 && text[keep - 1] == '\r';
    return {static_cast<std::int64_t>(mark + keep), bareCr ? std::string_view("\n") : std::string_view()};
}

namespace {

// The append point of the open `file` as appendPoint finds it, learnt by
// counting the file's line ends in pieces without keeping or decoding it;
// nothing when lines left over after the last entry are not plain ASCII.
// Dropping those may change how the rest of the file reads, which takes
// the whole file to know; plain ASCII leftovers cannot.
std::optional<AppendPoint> asciiAppendPoint(const textfile::UpdateFile& file)
{
    const auto ends = textfile::countLineEnds(file.descriptor(), file.path(), 3);
    const auto lines = ends.count + (ends.unended ? 1 : 0);
    if (lines % 3 == 0) {
        if (ends.unended) {
            return AppendPoint{ends.size, kLineEnd};
        }
        return AppendPoint{ends.size, ends.lastByte == '\r' ? "\n" : ""};
    }
    const auto keep = ends.afterEvery >= 0 ? ends.afterEvery : static_cast<std::int64_t>(ends.mark);
    std::string leftover(static_cast<std::size_t>(ends.size - keep), '\0');
    if (::pread(file.descriptor(), leftover.data(), leftover.size(), static_cast<off_t>(keep))
            != static_cast<ssize_t>(leftover.size())
        || !textfile::isAscii(leftover)) {
        return std::nullopt;
    }
    char before = 0;
    if (ends.afterEvery > 0 && ::pread(file.descriptor(), &before, 1, static_cast<off_t>(keep - 1)) != 1) {
        return std::nullopt;
    }
    return AppendPoint{keep, before == '\r' ? "\n" : ""};
}

}  // namespace

void appendEntry(const std::filesystem::path& file, std::string_view lines, const textfile::DirectoryLock& held)
{
    textfile::UpdateFile out(file);
    // An entry of plain ASCII is the same bytes in either encoding: only
    // where it goes needs reading the file.
    if (textfile::isAscii(lines)) {
        if (const auto at = asciiAppendPoint(out)) {
            std::string text(at->lineEnd);
            text += lines;
            out.replaceEnd(at->keep, text);
            return;
        }
    }
    const auto bytes = out.readAll();
    const auto at = appendPoint(bytes);
    const auto kept = std::string_view(bytes).substr(0, static_cast<std::size_t>(at.keep));
    std::string text(at.lineEnd);
    text += lines;
    // The entries kept were read in the encoding of the whole file. Without
    // the leftover lines, code page 1252 bytes may be valid UTF-8 and would
    // then read as other characters: the file is rewritten as they read.
    if (textfile::fileTextOf(bytes) == textfile::FileText::Cp1252
        && textfile::fileTextOf(kept) == textfile::FileText::Utf8) {
        textfile::writeAtomically(file, textfile::decodeCp1252(kept) + text, held);
        return;
    }
    if (auto encoded = textfile::appendBytes(textfile::fileTextOf(kept), text)) {
        out.replaceEnd(at.keep, *encoded);
        return;
    }
    textfile::writeAtomically(file, textfile::decode(kept) + text, held);
}

std::string teach(const std::filesystem::path& directory, std::string_view trigger, std::string_view reply,
                  bool phrase)
{
    const auto taught = teaching(trigger, reply, phrase);
    const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Exclusive);
    appendEntry(directory / kLearnFile, taught.lines, lock);
    return taught.entry.reply;
}

}  // namespace rixam::knowledge
