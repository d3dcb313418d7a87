/*
 * Tests a rule's keywords against a sentence and turns the rule's lines into finished text. A
 * caller first asks matches, then takes T from quotedPart and hands it to lineText, which fills
 * the insert through insertText and, for pieces of T, quote. Topics and the pending question go
 * into the conversation through applyToConversation. Nothing is stored here between calls; random
 * draws and clock readings come from the context passed in.
 */
#include "engine/RuleTable.h"

#include "engine/Clock.h"
#include "util/Text.h"

#include <algorithm>
#include <string>

namespace rixam::rules {

namespace {

// Only the year is subtracted, so the age steps up on January 1: any day in 2020 gives 25.
constexpr int kBirthYear = 1995;

// The text an insert stands for; nothing when its quote cannot be cut from `t`.
std::optional<std::string> insertText(Insert insert, EngineContext& context, std::string_view userName,
                                      std::string_view t)
{
    switch (insert) {
    case Insert::Nothing:
        return std::string();
    case Insert::UserName:
        return std::string(userName);
    case Insert::Time:
        return formatTime(context.clock.now());
    case Insert::Date:
        return formatDate(context.clock.now());
    case Insert::HomePage:
        return context.settings.homePage;
    case Insert::MathGuess:
        return text::signedNumber(context.random.belowLong(1000));
    case Insert::TwinBrothers:
        return text::signedNumber(context.random.belowLong(10000000));
    case Insert::BestFriend:
        return context.settings.bestFriend.empty() ? std::string(userName) : context.settings.bestFriend;
    case Insert::FavoriteFriend:
        return context.settings.favoriteFriend.empty() ? std::string(userName) : context.settings.favoriteFriend;
    case Insert::KnownPerson:
        return context.settings.knownPerson.empty() ? std::string(userName) : context.settings.knownPerson;
    case Insert::Age:
        return std::to_string(context.clock.now().year - kBirthYear);
    case Insert::T:
    case Insert::T1:
    case Insert::TLess3:
    case Insert::TLess4:
    case Insert::TLess5:
    case Insert::TLessLast3:
        if (const auto piece = quote(insert, t)) {
            return std::string(*piece);
        }
        // No value, rather than an empty string, so that lineText drops the whole line and not
        // just its insert.
        return std::nullopt;
    }
    return std::string();
}

}  // namespace

std::optional<std::string_view> quote(Insert piece, std::string_view t)
{
    // Cuts are measured in characters as the text helpers count them, while quotedPart works in
    // bytes.
    const auto count = text::charCount(t);
    const auto dropFirst = [t, count](std::size_t n) -> std::optional<std::string_view> {
        if (count < n) {
            return std::nullopt;
        }
        return text::dropChars(t, n);
    };
    switch (piece) {
    case Insert::T:
        return t;
    case Insert::T1:
        return dropFirst(1);
    case Insert::TLess3:
        return dropFirst(3);
    case Insert::TLess4:
        return dropFirst(4);
    case Insert::TLess5:
        return dropFirst(5);
    case Insert::TLessLast3:
        // Checked before the subtraction, which must not go below zero. With T " HELP ME", 8
        // characters, the first 5 remain: " HELP".
        if (count < 3) {
            return std::nullopt;
        }
        return text::firstChars(t, count - 3);
    default:
        return std::string_view{};
    }
}

std::optional<std::string> lineText(const Line& line, EngineContext& context, std::string_view userName,
                                    std::string_view t)
{
    auto inserted = insertText(line.insert, context, userName, t);
    if (!inserted) {
        return std::nullopt;
    }
    std::string text(line.text);
    text += *inserted;
    text += line.tail;
    return text;
}

// Empty topics and question 0 mean no change, so effects can replace a pending value but not clear
// it. The subject and the count are left to apply.
void applyToConversation(const Effects& effects, Conversation& conversation)
{
    if (!effects.nextTopic.empty()) {
        conversation.nextTopic = effects.nextTopic;
    }
    if (!effects.yesNoTopic.empty()) {
        conversation.yesNoTopic = effects.yesNoTopic;
    }
    if (effects.question != 0) {
        conversation.questionNumber = effects.question;
    }
}

// An empty `all` list passes, so a row with no keywords, alternatives or test fires on every
// sentence. The test runs last, only once the keywords have been found.
bool matches(const Keywords& keywords, std::string_view sentence)
{
    const auto found = [sentence](std::string_view keyword) { return text::containsKeyword(sentence, keyword); };
    const auto& all = keywords.all;
    const auto& anyOf = keywords.anyOf;
    return std::all_of(all.begin(), all.end(), found)
        && (anyOf.empty() || std::any_of(anyOf.begin(), anyOf.end(), found))
        && (keywords.test == nullptr || keywords.test(sentence));
}

std::string_view quotedPart(const Keywords& keywords, std::string_view sentence)
{
    if (keywords.all.empty()) {
        return sentence;
    }
    // Only the first keyword sets where T begins, so the order in a row matters. For "YOU'RE
    // WRONG" in "YOU'RE WRONG AGAIN", T is " AGAIN" with its blank, which T1 removes. The result
    // points into the sentence and must not outlive it.
    const auto keyword = keywords.all.front();
    const auto at = sentence.find(keyword);
    return at == std::string_view::npos ? std::string_view{} : sentence.substr(at + keyword.size());
}

}  // namespace rixam::rules
