#include "engine/RuleTable.h"

#include "engine/Clock.h"
#include "util/Text.h"

#include <algorithm>
#include <string>

namespace rixam::rules {

namespace {

constexpr int kBirthYear = 1995;

std::string insertText(Insert insert, EngineContext& context, std::string_view userName)
{
    switch (insert) {
    case Insert::Nothing:
        return {};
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
    }
    return {};
}

}  // namespace

std::string lineText(const Line& line, EngineContext& context, std::string_view userName)
{
    std::string text(line.text);
    text += insertText(line.insert, context, userName);
    text += line.tail;
    return text;
}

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

bool matches(const Keywords& keywords, std::string_view sentence)
{
    const auto found = [sentence](std::string_view keyword) { return text::containsKeyword(sentence, keyword); };
    const auto& all = keywords.all;
    const auto& anyOf = keywords.anyOf;
    return std::all_of(all.begin(), all.end(), found)
        && (anyOf.empty() || std::any_of(anyOf.begin(), anyOf.end(), found));
}

}  // namespace rixam::rules
