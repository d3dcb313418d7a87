#pragma once

#include "engine/Clock.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rixam::presentation {

// One thing said or shown in a conversation, with the time it happened.
struct HistoryEntry {
    enum class Kind {
        Said,    // a line the user sent
        Shown,   // lines the persona printed into the display
        Box,     // a message box or input box over the window
        Answer,  // the button or text the user answered a box with
    };
    Kind kind = Kind::Shown;
    LocalTime time;
    // Said: the person; Shown: the persona; Box: the box's title; Answer: none.
    std::string who;
    std::vector<std::string> lines;

    bool operator==(const HistoryEntry&) const = default;
};

// Where a text was found in the history's lines: the line, and the match's
// start and length in UTF-16 code units, as the views count characters.
struct HistoryMatch {
    std::size_t line = 0;
    std::size_t column = 0;
    std::size_t length = 0;

    bool operator==(const HistoryMatch&) const = default;
};

// The whole of one conversation, from its start to its end: every line the
// user sent and every line the persona showed, message boxes included, in
// order and with the time off the clock. The front ends record into it; the
// history windows show its lines, one text line each, and follow it live.
class ConversationHistory {
public:
    // What changed: `reset` when a new conversation dropped the old lines,
    // else lines were added from `firstLine` on.
    struct Change {
        bool reset = false;
        std::size_t firstLine = 0;
    };
    using Listener = std::function<void(const Change&)>;

    // The clock must outlive the history.
    explicit ConversationHistory(const Clock& clock);

    // A new conversation starts: the last one is finished first, its lines go.
    void start();
    // The conversation is over: the finished handler gets it, once. Lines
    // recorded afterwards are dropped until the next start.
    void finish();
    bool open() const { return m_open; }
    // Called with each finished conversation that holds anything.
    void setFinishedHandler(std::function<void(const ConversationHistory&)> handler);

    void said(std::string_view who, std::string_view line);
    // Empty lines are spacing on the display and are left out.
    void shown(std::string_view who, std::span<const std::string> lines);
    void shown(std::string_view who, std::string_view line);
    // A box without a title carries the program's title.
    void box(std::string_view title, std::string_view text);
    void answered(std::string_view answer);

    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    const LocalTime& started() const { return m_started; }

    // The history as the views show it and the plain text file holds it:
    // a heading, then one line per line said or shown.
    const std::vector<std::string>& lines() const { return m_lines; }
    // lines() joined, each ended by "\n": the plain text file.
    std::string text() const;
    // The same as an HTML document, every text escaped.
    std::string html() const;

    // The next (or previous) match of `query` in lines(), ignoring the case
    // of ASCII letters, after (or before) the match that starts at `from`;
    // from the start (or the end) without one, and round past the end.
    std::optional<HistoryMatch> find(std::string_view query, std::optional<HistoryMatch> from, bool forward) const;

    // Listeners are told of every change; the id removes one again.
    int listen(Listener listener);
    void unlisten(int id);

private:
    void record(HistoryEntry::Kind kind, std::string_view who, std::vector<std::string> lines);
    HistoryMatch matchAt(std::size_t line, std::size_t byte, std::size_t bytes) const;
    void notify(const Change& change);

    const Clock& m_clock;
    bool m_open = false;
    LocalTime m_started;
    std::vector<HistoryEntry> m_entries;
    std::vector<std::string> m_lines;
    // m_lines with ASCII letters in lower case, for find().
    std::vector<std::string> m_folded;
    std::function<void(const ConversationHistory&)> m_finished;
    std::map<int, Listener> m_listeners;
    int m_nextListener = 0;
};

// The text lines of one entry, as lines() holds them.
std::vector<std::string> entryLines(const HistoryEntry& entry);
// The heading line of a conversation that started at `started`.
std::string historyHeading(const LocalTime& started);
// Text with &, <, >, " and ' written as HTML character references.
std::string escapeHtml(std::string_view text);

}  // namespace rixam::presentation
