/*
 * Records a conversation as timed entries and keeps three forms of it in step: the entries, the
 * plain-text lines made from them and a case-folded copy of those lines. start opens a
 * conversation and finish closes it; in between, everything said or shown goes through record,
 * which appends to all three and tells the listeners where the new lines begin. The plain text and
 * the search work on the lines, the HTML page on the entries. The search runs on UTF-8 bytes but
 * gives its matches in UTF-16 columns.
 */
#include "ConversationHistory.h"

#include "WindowTexts.h"

#include "session/Session.h"
#include "util/TextFile.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rixam::presentation {

namespace {

// Between the time and what was said.
constexpr std::string_view kGap = "  ";
// Who the user is when the person has no name.
constexpr std::string_view kNobody = "YOU";

// Changes A to Z only, byte for byte, so a folded line is as long as the real one and an offset in
// one holds in the other. find and matchAt rely on that; folding that changes lengths would shift
// the matches.
char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string fold(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldAscii);
    return folded;
}

// UTF-16 code units of the UTF-8 text `bytes`: one per sequence, two for
// a sequence of four bytes.
std::size_t utf16Length(std::string_view bytes)
{
    std::size_t units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a sequence and count nothing: C3 A9 gives 1 unit, F0
        // 9F 98 80 gives 2.
        if ((byte & 0xC0U) != 0x80U) {
            units += byte >= 0xF0U ? 2 : 1;
        }
    }
    return units;
}

// The byte offset in `bytes` of the UTF-16 column `column`.
std::size_t byteOffset(std::string_view bytes, std::size_t column)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0U) == 0x80U) {
            continue;
        }
        // In "aéb", column 2 is byte 3, as é takes two bytes but one unit. A column in the middle
        // of a surrogate pair gives the start of the next character.
        if (units >= column) {
            return i;
        }
        units += byte >= 0xF0U ? 2 : 1;
    }
    return bytes.size();
}

// Gives at least one line: empty text becomes one empty line, and a newline at the end adds an
// empty last line. A carriage return before the break is dropped.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// Who an entry's lines are marked with in the plain text.
std::string marker(const HistoryEntry& entry)
{
    switch (entry.kind) {
    case HistoryEntry::Kind::Said:
    case HistoryEntry::Kind::Shown:
        return (entry.who.empty() ? std::string(kNobody) : entry.who) + ":";
    case HistoryEntry::Kind::Box:
        return "[" + entry.who + "]";
    case HistoryEntry::Kind::Answer:
        return ">";
    }
    return {};
}

const char* htmlClass(HistoryEntry::Kind kind)
{
    switch (kind) {
    case HistoryEntry::Kind::Said:
        return "said";
    case HistoryEntry::Kind::Shown:
        return "shown";
    case HistoryEntry::Kind::Box:
        return "box";
    case HistoryEntry::Kind::Answer:
        return "answer";
    }
    return "";
}

// This piece ends inside the title and the next one inside the h1, so html puts the heading after
// each and closes the h1 itself.
constexpr std::string_view kHtmlStart = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>)";
constexpr std::string_view kHtmlStyle = R"(</title>
<style>
body { font-family: sans-serif; }
ol { list-style: none; padding: 0; }
li { margin: 0.2em 0; }
time { color: #555; font-family: monospace; margin-right: 0.5em; }
.said .who { color: #006060; }
.box { font-style: italic; }
</style>
</head>
<body>
<h1>)";

}  // namespace

ConversationHistory::ConversationHistory(const Clock& clock)
    : m_clock(clock)
{
}

void ConversationHistory::start()
{
    // A conversation still open goes to the finished handler before the clearing below, while its
    // text is still there.
    finish();
    m_entries.clear();
    m_lines.clear();
    m_folded.clear();
    m_open = true;
    m_started = m_clock.now();
    m_lines.push_back(historyHeading(m_started));
    m_folded.push_back(fold(m_lines.back()));
    notify({.reset = true});
}

void ConversationHistory::finish()
{
    if (!m_open) {
        return;
    }
    // Closed before the handler runs, so a finish called from within it returns at once and
    // anything recorded there is ignored. The content stays readable until the next start.
    m_open = false;
    // A conversation with nothing but its heading is not handed over.
    if (m_finished && !m_entries.empty()) {
        m_finished(*this);
    }
}

void ConversationHistory::setFinishedHandler(std::function<void(const ConversationHistory&)> handler)
{
    m_finished = std::move(handler);
}

void ConversationHistory::said(std::string_view who, std::string_view line)
{
    // Typed bytes are read as the turn reads them.
    record(HistoryEntry::Kind::Said, who, {textfile::decode(line)});
}

void ConversationHistory::shown(std::string_view who, std::span<const std::string> lines)
{
    // Empty lines are left out, and if none remain there is no entry at all.
    std::vector<std::string> printed;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(printed),
                 [](const std::string& line) { return !line.empty(); });
    if (!printed.empty()) {
        record(HistoryEntry::Kind::Shown, who, std::move(printed));
    }
}

void ConversationHistory::shown(std::string_view who, std::string_view line)
{
    const std::string lines[] = {std::string(line)};
    shown(who, lines);
}

void ConversationHistory::box(std::string_view title, std::string_view text)
{
    record(HistoryEntry::Kind::Box, title.empty() ? kProgramTitle : title, splitLines(text));
}

void ConversationHistory::answered(std::string_view answer)
{
    record(HistoryEntry::Kind::Answer, {}, {std::string(answer)});
}

void ConversationHistory::record(HistoryEntry::Kind kind, std::string_view who, std::vector<std::string> lines)
{
    if (!m_open) {
        return;
    }
    HistoryEntry entry{kind, m_clock.now(), std::string(who), std::move(lines)};
    // Taken before the lines are appended, so it is the index of the first new one: with the
    // heading and one single-line entry present, it is 2.
    const Change change{.firstLine = m_lines.size()};
    for (auto& line : entryLines(entry)) {
        // Folded first, because the move below gives the line away. Both vectors must grow
        // together, as find uses one index for both.
        m_folded.push_back(fold(line));
        m_lines.push_back(std::move(line));
    }
    m_entries.push_back(std::move(entry));
    // Told last, so that a listener reading the history finds the entry and its lines in place.
    notify(change);
}

void ConversationHistory::notify(const Change& change)
{
    // A listener may stop listening while it is told.
    const auto listeners = m_listeners;
    // The copy still holds a listener that another one removes during this round; one added now is
    // first told of the next change.
    for (const auto& [id, listener] : listeners) {
        listener(change);
    }
}

std::string ConversationHistory::text() const
{
    std::string all;
    for (const auto& line : m_lines) {
        all += line;
        all += '\n';
    }
    return all;
}

std::string ConversationHistory::html() const
{
    const std::string heading = escapeHtml(historyHeading(m_started));
    std::string page;
    page += kHtmlStart;
    page += heading;
    page += kHtmlStyle;
    page += heading;
    page += "</h1>\n<ol>\n";
    for (const auto& entry : m_entries) {
        page += "<li class=\"";
        page += htmlClass(entry.kind);
        page += "\"><time>";
        page += formatTime(entry.time);
        page += "</time><span class=\"who\">";
        page += escapeHtml(marker(entry));
        page += "</span> ";
        // The lines of an entry share one list item with a single time and marker, unlike the
        // plain text, where each line repeats them.
        for (std::size_t i = 0; i < entry.lines.size(); ++i) {
            page += i == 0 ? "" : "<br>\n";
            page += escapeHtml(entry.lines[i]);
        }
        page += "</li>\n";
    }
    page += "</ol>\n</body>\n</html>\n";
    return page;
}

// Ignores the case of ASCII letters and matches within one line. The search moves on from the
// start of `from`, not its end, so matches may overlap: "aa" is found in "aaa" at offsets 0 and 1.
// With nothing further on, it wraps round to the other end, so a lone match is found again.
std::optional<HistoryMatch> ConversationHistory::find(std::string_view query, std::optional<HistoryMatch> from,
                                                      bool forward) const
{
    if (query.empty()) {
        return std::nullopt;
    }
    const std::string needle = fold(query);
    const std::size_t count = m_folded.size();
    // The first match starting at or after byte `byte` of line `line`.
    const auto firstFrom = [&](std::size_t line, std::size_t byte) -> std::optional<HistoryMatch> {
        for (; line < count; ++line, byte = 0) {
            const auto at = byte <= m_folded[line].size() ? m_folded[line].find(needle, byte) : std::string::npos;
            if (at != std::string::npos) {
                return matchAt(line, at, needle.size());
            }
        }
        return std::nullopt;
    };
    // The last match starting before byte `byte` of line `line`.
    const auto lastBefore = [&](std::size_t line, std::size_t byte) -> std::optional<HistoryMatch> {
        for (std::size_t next = line + 1; next-- > 0; byte = std::string::npos) {
            // No match starts before byte 0, and byte - 1 would wrap round and search the whole
            // line.
            if (byte == 0) {
                continue;
            }
            const auto at = m_folded[next].rfind(needle, byte - 1);
            if (at != std::string::npos) {
                return matchAt(next, at, needle.size());
            }
        }
        return std::nullopt;
    };
    if (count == 0) {
        return std::nullopt;
    }
    // A match kept from a longer, earlier conversation may name a line that is gone, so it is held
    // to the last one.
    const std::size_t line = from ? std::min(from->line, count - 1) : 0;
    const std::size_t byte = from ? byteOffset(m_lines[line], from->column) : 0;
    if (forward) {
        auto match = from ? firstFrom(line, byte + 1) : std::nullopt;
        return match ? match : firstFrom(0, 0);
    }
    auto match = from ? lastBefore(line, byte) : std::nullopt;
    return match ? match : lastBefore(count - 1, std::string::npos);
}

// The byte offset comes from the folded line, but the columns are measured in the real one.
HistoryMatch ConversationHistory::matchAt(std::size_t line, std::size_t byte, std::size_t bytes) const
{
    const std::string_view text = m_lines[line];
    return {line, utf16Length(text.substr(0, byte)), utf16Length(text.substr(byte, bytes))};
}

// Ids count up and are not given out again, so a late unlisten cannot remove someone else's
// listener.
int ConversationHistory::listen(Listener listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void ConversationHistory::unlisten(int id)
{
    m_listeners.erase(id);
}

std::vector<std::string> entryLines(const HistoryEntry& entry)
{
    std::vector<std::string> lines;
    // Every line of an entry gets the full prefix, so each can be read, or found by its speaker,
    // on its own.
    const std::string prefix = formatTime(entry.time) + std::string(kGap) + marker(entry) + " ";
    for (const auto& line : entry.lines) {
        lines.push_back(prefix + line);
    }
    return lines;
}

std::string historyHeading(const LocalTime& started)
{
    return "Conversation with " + std::string(kPersonaName) + " of " + formatDate(started) + ", from "
        + formatTime(started);
}

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each input character is looked at once, so the ampersands that escaping adds are not escaped
    // again. Bytes of longer UTF-8 sequences pass unchanged.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace rixam::presentation
