#include "engine/Transforms.h"

#include "engine/RuleTable.h"
#include "engine/TransformTemplates.h"
#include "util/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rixam {

namespace transforms {

namespace {

using text::charCount;
using text::containsKeyword;
using rules::nextTopic;
using rules::subject;
using rules::yesNoTopic;
using enum rules::Insert;

// T: the text after the first occurrence of `keyword`, or nothing when absent.
std::optional<std::string_view> after(std::string_view sentence, std::string_view keyword)
{
    const auto pos = sentence.find(keyword);
    if (pos == std::string_view::npos) {
        return std::nullopt;
    }
    return sentence.substr(pos + keyword.size());
}

bool endsWith(std::string_view sentence, std::string_view end)
{
    return sentence.size() >= end.size() && sentence.substr(sentence.size() - end.size()) == end;
}

// The text after `keyword` and where in it `inner` first stands; nothing
// when either is absent.
struct Split {
    std::string_view cut;
    std::size_t inner;
};
std::optional<Split> splitAt(std::string_view sentence, std::string_view keyword, std::string_view inner)
{
    const auto t = after(sentence, keyword);
    if (!t) {
        return std::nullopt;
    }
    const auto pos = t->find(inner);
    if (pos == std::string_view::npos) {
        return std::nullopt;
    }
    return Split{*t, pos};
}

}  // namespace

// Template 1's further test.
bool endsWithBlankMe(std::string_view sentence)
{
    return endsWith(sentence, " ME");
}

// Template 35's further test: the first "I " begins a word.
bool firstIStartsAWord(std::string_view sentence)
{
    const auto pos = sentence.find("I ");
    return pos == 0 || (pos != std::string_view::npos && sentence[pos - 1] == ' ');
}

// 4: "YOU " ... "ME": M is the text before the "ME" less the character just
// before it; with the "ME" right at the start that cut fails and M keeps all.
void youThenMe(TransformCall& call)
{
    const auto split = splitAt(call.sentence, "YOU ", "ME");
    if (!split) {
        return;
    }
    call.answered = true;
    auto m = split->cut;
    if (split->inner > 0) {
        m = text::firstChars(m, charCount(m.substr(0, split->inner)) - 1);
    }
    m = text::trimBlanks(m);
    if (!m.empty()) {
        call.reply = "@ARE YOU HAPPY THAT I " + std::string(m) + " YOU?";
        rules::apply(call, yesNoTopic("HAPPY"));
    }
}

// 6: "YOU ARE" or "YOU'RE".
void youAre(TransformCall& call)
{
    std::string sentence = call.sentence;
    const std::string_view keyword = containsKeyword(sentence, "YOU ARE") ? "YOU ARE"
                                    : containsKeyword(sentence, "YOU'RE") ? "YOU'RE"
                                                                           : "";
    if (keyword.empty()) {
        return;
    }
    call.answered = true;
    if (endsWith(sentence, "ME")) {
        sentence.replace(sentence.size() - 2, 2, "YOU");
    }
    const auto t = *after(sentence, keyword);
    if (containsKeyword(sentence, "NOT")) {
        if (const auto rest = rules::quote(TLess4, t)) {
            const std::string r(*rest);
            call.reply = "@HOW DO YOU KNOW I AM NOT " + r + "?@I MIGHT BE " + r;
        }
        return;
    }
    const auto t1 = rules::quote(T1, t);
    switch (call.context.random.nearest(2)) {
    case 0:
        rules::add(call, {"@HOW DO YOU KNOW I AM ", T1, "?", nextTopic("REASON")}, t);
        break;
    case 1:
        if (t1) {
            call.reply = "@I MIGHT NOT BE " + std::string(*t1) + ".@ARE YOU " + std::string(*t1);
        }
        break;
    default:
        rules::add(call, {"@DO YOU LIKE BELIEVING I AM ", T1, "?"}, t);
        break;
    }
    rules::apply(call, subject({"YOU CALLING ME ", T1}), t);
}

// 27: "I'M" or "I AM".
void iAm(TransformCall& call)
{
    const auto& sentence = call.sentence;
    auto t = after(sentence, "I'M");
    if (!t) {
        t = after(sentence, "I AM");
    }
    if (!t) {
        return;
    }
    call.answered = true;
    if (containsKeyword(sentence, "M A")) {
        rules::add(call, {"@ARE YOU REALLY?  DO YOU THINK I'D MAKE A GOOD ", TLess3, "?"}, *t);
    } else if (containsKeyword(sentence, "M NOT")) {
        rules::add(call, {"@DO YOU WANT TO BE ", TLess5}, *t);
    } else {
        rules::add(call, {"@ARE YOU REALLY?  DO YOU THINK I AM ", T1, "?"}, *t);
    }
}

// 33: "I " ... "YOU": M is the text between them.
void iThenYou(TransformCall& call)
{
    const auto split = splitAt(call.sentence, "I ", "YOU");
    if (!split) {
        return;
    }
    call.answered = true;
    const auto m = text::trimBlanks(split->cut.substr(0, split->inner));
    call.reply = m.empty() ? "@UMM, THAT MAKES NO SENSE!" : "@WOULD YOU LIKE IT IF WE BOTH " + std::string(m) + " EACH OTHER?";
}

// Sentence pattern 1: "WHAT IF ".
void whatIf(TransformCall& call)
{
    static constexpr std::array<std::string_view, 4> kWhatIfs = {
        "@WHAT IF I SUDDENLY BLOW UP?",
        "@WHAT IF THE EARTH SUDDENLY STOPS SPINNING?",
        "@WHAT IF THE SKY FALLS DOWN?",
        "@WHAT IF I SUDDENLY TAKE OVER YOUR COMPUTER?",
    };
    if (!containsKeyword(call.sentence, "WHAT IF ")) {
        return;
    }
    call.append(kWhatIfs[static_cast<std::size_t>(call.context.random.nearest(3))]);
    call.append("@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT.");
}

}  // namespace transforms

namespace {

// Keeps the longer side of the first ", " (the head with its comma wins a tie).
void keepLongerSide(std::string& sentence)
{
    const auto comma = sentence.find(", ");
    if (comma == std::string::npos) {
        return;
    }
    const std::string_view whole = sentence;
    const auto head = whole.substr(0, comma + 1);
    const auto tail = whole.substr(comma + 2);
    sentence = std::string(text::charCount(head) >= text::charCount(tail) ? head : tail);
}

// Removes final marks, pass after pass, until a pass removes nothing.
void removeEndPunctuation(std::string& sentence)
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (const char mark : {'.', '?', '!', '\'', ',', '~'}) {
            if (!sentence.empty() && sentence.back() == mark) {
                sentence.pop_back();
                removed = true;
            }
        }
    }
}

}  // namespace

TransformAnswer transformSentence(EngineContext& context, std::string sentence)
{
    transforms::TransformCall call(context, std::move(sentence));
    keepLongerSide(call.sentence);
    removeEndPunctuation(call.sentence);
    rules::runUntilAnswered(call, transforms::templates());
    return {std::move(call.reply), std::move(call.subject)};
}

std::string matchSentencePatterns(EngineContext& context, std::string_view sentence)
{
    transforms::TransformCall call(context, std::string(sentence));
    rules::run(call, transforms::sentencePatterns());
    return std::move(call.reply);
}

}  // namespace rixam
