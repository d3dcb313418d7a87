#pragma once

#include "engine/EngineContext.h"
#include "state/PersonProfile.h"
#include "util/Text.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The persona's simple keyword rules as data: one row per rule, in the order
// the rules are tested, with the families that are code standing at their
// rows in the same sequence.
namespace rixam::rules {

// What a reply line puts between its fixed text and its tail.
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
    std::string_view subject;
    std::string_view nextTopic;
    std::string_view yesNoTopic;
    int question = 0;                      // the new pending question; 0 leaves it alone
    Count PersonCounts::*count = nullptr;  // a count raised by 1
};

// Builders for a row's effects column, one per effect. Each names a field of
// its own, so they combine with | in any order, the way the tables list them:
// raises(&PersonCounts::putDownCount) | nextTopic("RUDE").
constexpr Effects subject(std::string_view text)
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
// and the topic or question it leaves pending.
struct Reply {
    constexpr Reply() = default;
    constexpr Reply(const char* text, Effects sets = {}) : line(text), effects(sets) {}  // NOLINT(google-explicit-constructor)
    constexpr Reply(Line said, Effects sets = {}) : line(said), effects(sets) {}         // NOLINT(google-explicit-constructor)

    Line line;
    Effects effects;
};

// When a row fires: every keyword of `all` occurs in the sentence and, when
// `anyOf` is given, at least one of its keywords too.
struct Keywords {
    Keywords() = default;
    // Rows write their keywords as a braced list: {"ARE YOU", "COMPUTER"}.
    Keywords(std::initializer_list<std::string_view> keywords) : all(keywords) {}  // NOLINT(google-explicit-constructor)

    std::vector<std::string_view> all;
    std::vector<std::string_view> anyOf;
};

// `keywords`, and at least one of `alternatives`.
inline Keywords anyOf(std::initializer_list<std::string_view> alternatives, Keywords keywords)
{
    keywords.anyOf = alternatives;
    return keywords;
}

// The lines a row appends, in order; a row may have none.
struct Lines {
    Lines() = default;
    // Rows write a single line as it is: a string, or a Line with an insert.
    Lines(const char* text) : lines{Line(text)} {}        // NOLINT(google-explicit-constructor)
    Lines(std::string_view text) : lines{Line(text)} {}   // NOLINT(google-explicit-constructor)
    Lines(Line line) : lines{line} {}                      // NOLINT(google-explicit-constructor)
    Lines(std::string_view text, Insert what, std::string_view after = {}) : lines{Line(text, what, after)} {}

    std::vector<Line> lines;
};

struct Rule {
    Keywords keywords;
    Lines lines;
    Effects effects;
};

// One row of a table: row({"YOU'RE WRONG"}, "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.", nextTopic("WRONG")).
inline Rule row(Keywords keywords, Lines lines = {}, Effects effects = {})
{
    return {std::move(keywords), std::move(lines), effects};
}

// A family of rules given as code, run at its place in the sequence.
template <typename Target>
using Family = void (*)(Target&);

template <typename Target>
using Step = std::variant<Rule, Family<Target>>;

template <typename Target>
using Steps = std::vector<Step<Target>>;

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

// The line's full text; `userName` is the name of the person talking.
std::string lineText(const Line& line, EngineContext& context, std::string_view userName);

// Writes the effects that live in the conversation: the two topics and the
// pending question.
void applyToConversation(const Effects& effects, Conversation& conversation);

bool matches(const Keywords& keywords, std::string_view sentence);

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

// Applies `effects` to a target (see run). Families that set a topic, a
// question or a subject use it too, so every effect is named the same way.
template <typename Target>
void apply(Target& target, const Effects& effects)
{
    applyToConversation(effects, target.context.conversation);
    if (!effects.subject.empty()) {
        target.setSubject(effects.subject);
    }
    if (effects.count != nullptr) {
        if (auto* counts = target.ruleCounts()) {
            ++(counts->*effects.count);
        }
    }
}

// Runs every step in order. A Target offers:
//   sentence, context, userName       the sentence tested, the engine, the speaker's name
//   append(part), setSubject(text)    where lines and subjects go
//   ruleCounts()                      the counts a rule may raise (nullptr: none)
//   stopped()                         true once a family finished the sentence
template <typename Target>
void run(Target& target, const Steps<Target>& steps)
{
    for (const auto& step : steps) {
        if (target.stopped()) {
            return;
        }
        if (const auto* family = std::get_if<Family<Target>>(&step)) {
            (*family)(target);
            continue;
        }
        const auto& rule = std::get<Rule>(step);
        if (!matches(rule.keywords, target.sentence)) {
            continue;
        }
        for (const auto& line : rule.lines.lines) {
            target.append(lineText(line, target.context, target.userName));
        }
        apply(target, rule.effects);
    }
}

}  // namespace rixam::rules
