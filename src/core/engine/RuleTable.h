#pragma once

#include "engine/EngineContext.h"
#include "state/PersonProfile.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The persona's keyword rules as data: one row per rule, in the order the
// rules are tested, with the families that are code standing at their rows
// in the same sequence. A row has the columns of the tables it comes from:
//
//     row({"YOU'RE WRONG"}, "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.", nextTopic("WRONG")),
//
// the keywords that must all occur, the lines it appends and its effects.
// The sentence transforms are rows of the same kind whose lines quote the
// words after their keyword.
namespace rixam::rules {

// What a line puts between its fixed text and its tail.
enum class Insert {
    Nothing,
    UserName,        // the name of the person talking
    Time,            // hh:mm:ss
    Date,            // mm-dd-yyyy
    HomePage,        // the persona's home page
    MathGuess,       // a random whole number below 1000, with its sign blank
    TwinBrothers,    // a random whole number below 10000000, with its sign blank
    BestFriend,      // the settings' names
    FavoriteFriend,
    KnownPerson,
    Age,             // the persona's age in years: the current year less 1995
    // A piece of T, the sentence after the first occurrence of the row's
    // first keyword. A cut that needs more characters than T has leaves out
    // the line (or the subject) it stands in.
    T,               // all of T
    T1,              // T without its first character (the blank after the keyword)
    TLess3,          // T without its first 3 characters
    TLess4,
    TLess5,
    TLessLast3,      // T without its final 3 characters (" ME")
};

struct Line {
    constexpr Line() = default;
    // Rows write their lines as plain strings.
    constexpr Line(const char* fixedText) : text(fixedText) {}        // NOLINT(google-explicit-constructor)
    constexpr Line(std::string_view fixedText) : text(fixedText) {}  // NOLINT(google-explicit-constructor)
    constexpr Line(std::string_view fixedText, Insert what, std::string_view after = {})
        : text(fixedText), insert(what), tail(after) {}

    constexpr bool empty() const { return text.empty() && insert == Insert::Nothing && tail.empty(); }

    std::string_view text;
    Insert insert = Insert::Nothing;
    std::string_view tail;
};

struct Effects {
    Line subject;                          // empty: the subject stays
    std::string_view nextTopic;
    std::string_view yesNoTopic;
    int question = 0;                      // the new pending question; 0 leaves it alone
    Count PersonCounts::*count = nullptr;  // a count raised by 1
};

// Builders for a row's effects column, one per effect. Each names a field of
// its own, so they combine with | in any order, the way the tables list them:
// raises(&PersonCounts::putDownCount) | nextTopic("RUDE").
constexpr Effects subject(Line text)
{
    Effects effects;
    effects.subject = text;
    return effects;
}

constexpr Effects nextTopic(std::string_view topic)
{
    Effects effects;
    effects.nextTopic = topic;
    return effects;
}

constexpr Effects yesNoTopic(std::string_view topic)
{
    Effects effects;
    effects.yesNoTopic = topic;
    return effects;
}

constexpr Effects question(int number)
{
    Effects effects;
    effects.question = number;
    return effects;
}

constexpr Effects raises(Count PersonCounts::*count)
{
    Effects effects;
    effects.count = count;
    return effects;
}

constexpr Effects operator|(Effects left, const Effects& right)
{
    if (!right.subject.empty()) {
        left.subject = right.subject;
    }
    if (!right.nextTopic.empty()) {
        left.nextTopic = right.nextTopic;
    }
    if (!right.yesNoTopic.empty()) {
        left.yesNoTopic = right.yesNoTopic;
    }
    if (right.question != 0) {
        left.question = right.question;
    }
    if (right.count != nullptr) {
        left.count = right.count;
    }
    return left;
}

// A line together with effects of its own: a follow-up's or a remark's line
// and the topic or question it leaves pending, or one of the replies a row
// draws from.
struct Reply {
    constexpr Reply() = default;
    constexpr Reply(const char* text, Effects sets = {}) : line(text), effects(sets) {}  // NOLINT(google-explicit-constructor)
    constexpr Reply(Line said, Effects sets = {}) : line(said), effects(sets) {}         // NOLINT(google-explicit-constructor)
    constexpr Reply(std::string_view text, Insert what, std::string_view after = {}, Effects sets = {})
        : line(text, what, after), effects(sets) {}

    Line line;
    Effects effects;
};

// When a row fires: every keyword of `all` occurs in the sentence, at least
// one of `anyOf` when given, and `test` holds for the whole sentence when
// given.
struct Keywords {
    using Test = bool (*)(std::string_view sentence);

    Keywords() = default;
    // Rows write their keywords as a braced list: {"ARE YOU", "COMPUTER"}.
    Keywords(std::initializer_list<std::string_view> keywords)  // NOLINT(google-explicit-constructor)
        : all(keywords), shortest(longestOf(all))
    {
    }
    // Or as a keyword and a further test: {"MY ", endsWithBlankMe}.
    Keywords(std::string_view keyword, Test further) : all{keyword}, test(further), shortest(keyword.size()) {}

    std::vector<std::string_view> all;
    std::vector<std::string_view> anyOf;
    Test test = nullptr;
    // No sentence shorter than this many bytes holds the keywords, so most
    // rows are passed over on a short sentence without a search.
    std::size_t shortest = 0;

    static std::size_t longestOf(const std::vector<std::string_view>& keywords)
    {
        std::size_t longest = 0;
        for (const auto keyword : keywords) {
            longest = std::max(longest, keyword.size());
        }
        return longest;
    }
};

// `keywords`, and at least one of `alternatives`.
inline Keywords anyOf(std::initializer_list<std::string_view> alternatives, Keywords keywords)
{
    keywords.anyOf = alternatives;
    std::size_t shortestAlternative = SIZE_MAX;
    for (const auto alternative : alternatives) {
        shortestAlternative = std::min(shortestAlternative, alternative.size());
    }
    if (alternatives.size() > 0) {
        keywords.shortest = std::max(keywords.shortest, shortestAlternative);
    }
    return keywords;
}

// What a row appends: its lines in order (a row may have none), or one of
// its replies drawn at random.
struct Lines {
    Lines() = default;
    // Rows write a single line as it is: a string, or a Line with an insert.
    Lines(const char* text) : replies{Reply(text)} {}  // NOLINT(google-explicit-constructor)
    Lines(Line line) : replies{Reply(line)} {}          // NOLINT(google-explicit-constructor)
    Lines(std::string_view text, Insert what, std::string_view after = {}) : replies{Reply(text, what, after)} {}

    std::vector<Reply> replies;
    bool drawOne = false;
};

// One of two replies, each as likely; a reply may have effects of its own.
inline Lines oneOf(Reply first, Reply second)
{
    Lines lines;
    lines.replies = {first, second};
    lines.drawOne = true;
    return lines;
}

struct Rule {
    Keywords keywords;
    Lines lines;
    Effects effects;
};

// One row of a table.
inline Rule row(Keywords keywords, Lines lines = {}, Effects effects = {})
{
    return {std::move(keywords), std::move(lines), effects};
}

// A family of rules given as code, run at its place in the sequence.
template <typename Target>
using Family = void (*)(Target&);

template <typename Target>
using Step = std::variant<Rule, Family<Target>>;

// The steps of a table in order. Beside them, for each sentence length up
// to kShortSentence bytes, the steps a sentence of that length can fire
// (families always), so that a short sentence passes over the rows whose
// keywords cannot fit it without touching them.
template <typename Target>
class Steps {
public:
    static constexpr std::size_t kShortSentence = 12;

    Steps(std::initializer_list<Step<Target>> steps) : m_steps(steps)
    {
        for (std::size_t index = 0; index < m_steps.size(); ++index) {
            const auto* rule = std::get_if<Rule>(&m_steps[index]);
            const std::size_t shortest = rule == nullptr ? 0 : rule->keywords.shortest;
            for (std::size_t length = shortest; length < kShortSentence; ++length) {
                m_fitting[length].push_back(index);
            }
        }
    }

    auto begin() const { return m_steps.begin(); }
    auto end() const { return m_steps.end(); }
    std::size_t size() const { return m_steps.size(); }
    const Step<Target>& operator[](std::size_t index) const { return m_steps[index]; }
    // The indices of the steps a sentence of `length` bytes can fire, in
    // order; nothing for a longer sentence, which any step may fire.
    const std::vector<std::size_t>* fitting(std::size_t length) const
    {
        return length < kShortSentence ? &m_fitting[length] : nullptr;
    }

private:
    std::vector<Step<Target>> m_steps;
    std::array<std::vector<std::size_t>, kShortSentence> m_fitting;
};

// A keyword and the word it stands for, in the tables where the last
// keyword found decides ("YOU ARE DUMB AND STUPID" is called STUPID).
struct KeywordWord {
    std::string_view keyword;
    std::string_view word;
};

// The word of the last keyword of `table` that occurs in `sentence`; empty when none does.
template <std::size_t N>
std::string_view lastWordFound(std::string_view sentence, const std::array<KeywordWord, N>& table)
{
    std::string_view found;
    for (const auto& row : table) {
        if (text::containsKeyword(sentence, row.keyword)) {
            found = row.word;
        }
    }
    return found;
}

bool matches(const Keywords& keywords, std::string_view sentence);

// T of a row that matched: the sentence after the first occurrence of its
// first keyword (the whole sentence for a row without keywords).
std::string_view quotedPart(const Keywords& keywords, std::string_view sentence);

// The piece of `t` a quoting insert stands for; nothing when the cut needs
// more characters than `t` has.
std::optional<std::string_view> quote(Insert piece, std::string_view t);

// The line's full text, its quote cut from `t`; `userName` is the name of the
// person talking. Nothing when the quote cannot be cut.
std::optional<std::string> lineText(const Line& line, EngineContext& context, std::string_view userName,
                                    std::string_view t = {});

// Writes the effects that live in the conversation: the two topics and the
// pending question.
void applyToConversation(const Effects& effects, Conversation& conversation);

// Number of simple rules (not families) in a sequence.
template <typename Target>
std::size_t countRules(const Steps<Target>& steps)
{
    std::size_t count = 0;
    for (const auto& step : steps) {
        if (std::holds_alternative<Rule>(step)) {
            ++count;
        }
    }
    return count;
}

// Applies `effects` to a target (see run); a subject that quotes is cut from
// `t`. Families that set a topic, a question or a subject use it too, so
// every effect is named the same way.
template <typename Target>
void apply(Target& target, const Effects& effects, std::string_view t = {})
{
    applyToConversation(effects, target.context.conversation);
    if (!effects.subject.empty()) {
        if (const auto text = lineText(effects.subject, target.context, target.userName, t)) {
            target.setSubject(*text);
        }
    }
    if (effects.count != nullptr) {
        if (auto* counts = target.ruleCounts()) {
            raise(counts->*effects.count);
        }
    }
}

// Appends the reply's line, unless its quote cannot be cut from `t`, and
// applies the reply's effects.
template <typename Target>
void add(Target& target, const Reply& reply, std::string_view t = {})
{
    if (const auto text = lineText(reply.line, target.context, target.userName, t)) {
        target.append(*text);
    }
    apply(target, reply.effects, t);
}

namespace detail {

// Fires `rule` when its keywords occur; true when it fired.
template <typename Target>
bool fire(Target& target, const Rule& rule)
{
    if (target.sentence.size() < rule.keywords.shortest || !matches(rule.keywords, target.sentence)) {
        return false;
    }
    const auto t = quotedPart(rule.keywords, target.sentence);
    const auto& replies = rule.lines.replies;
    if (rule.lines.drawOne) {
        const auto drawn = target.context.random.below(static_cast<int>(replies.size()));
        add(target, replies[static_cast<std::size_t>(drawn)], t);
    } else {
        for (const auto& reply : replies) {
            add(target, reply, t);
        }
    }
    apply(target, rule.effects, t);
    return true;
}

// Runs one step; true when the run ends there.
template <typename Target>
bool runStep(Target& target, const Step<Target>& step, bool firstRowEnds)
{
    if (target.stopped()) {
        return true;
    }
    if (const auto* family = std::get_if<Family<Target>>(&step)) {
        (*family)(target);
        return false;
    }
    return fire(target, std::get<Rule>(step)) && firstRowEnds;
}

template <typename Target>
void runSteps(Target& target, const Steps<Target>& steps, bool firstRowEnds)
{
    // The steps a short sentence cannot fire neither answer nor stop anything.
    if (const auto* fitting = steps.fitting(target.sentence.size())) {
        for (const auto index : *fitting) {
            if (runStep(target, steps[index], firstRowEnds)) {
                return;
            }
        }
        return;
    }
    for (const auto& step : steps) {
        if (runStep(target, step, firstRowEnds)) {
            return;
        }
    }
}

}  // namespace detail

// Runs every step in order; every row whose keywords occur fires. A Target
// offers:
//   sentence, context, userName       the sentence tested, the engine, the speaker's name
//   append(part), setSubject(text)    where lines and subjects go
//   ruleCounts()                      the counts a rule may raise (nullptr: none)
//   stopped()                         true once a family finished the sentence
template <typename Target>
void run(Target& target, const Steps<Target>& steps)
{
    detail::runSteps(target, steps, false);
}

// Runs the steps in order until one answers: the first row that fires, or a
// family that stops the target.
template <typename Target>
void runUntilAnswered(Target& target, const Steps<Target>& steps)
{
    detail::runSteps(target, steps, true);
}

}  // namespace rixam::rules
