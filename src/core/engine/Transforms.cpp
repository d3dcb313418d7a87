#include "engine/Transforms.h"

#include "engine/RuleTable.h"
#include "util/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rixam {
namespace {

using text::charCount;
using text::containsKeyword;
using rules::nextTopic;
using rules::oneOf;
using rules::row;
using rules::subject;
using rules::yesNoTopic;
using enum rules::Insert;

// The working state of one run through the templates or the patterns, as the
// rule runner expects it.
struct TransformCall {
    TransformCall(EngineContext& engine, std::string tested) : context(engine), sentence(std::move(tested)) {}

    EngineContext& context;
    std::string sentence;
    std::string_view userName;  // no template or pattern names the person
    std::string reply;
    std::string subject;        // empty: the template names none
    bool answered = false;      // a template given as code matched: the chain ends

    void append(std::string_view part) { reply += part; }
    void setSubject(std::string_view text) { subject = text; }
    PersonCounts* ruleCounts() { return nullptr; }
    bool stopped() const { return answered; }
};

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

// Replies that several templates share.
const rules::Lines kGetting = oneOf({"@WHAT WOULD IT MEAN TO YOU IF YOU GOT ", T, "?"}, {"@I THINK YOU SHOULD GET ", T, "?"});
const rules::Lines kYouCould = {"@IF YOU WANTED TO YOU COULD ", T1, "."};
const rules::Lines kFeeling = {"@DO YOU LIKE FEELING ", T1, "?"};
const rules::Lines kNotFeeling = {"@DO YOU WANT TO FEEL ", T1, "?"};
const rules::Lines kDontYou = oneOf({"@DON'T YOU REALLY ", T1, "?"}, {"@WHY DON'T YOU ", T1, "?"});

// The templates in the order they are tried; the first that matches ends the
// chain: a row whose keyword occurs (its lines quote T), or a template given
// as code.
const rules::Steps<TransformCall>& templates()
{
    // clang-format off
    static const rules::Steps<TransformCall> table = {
        /* 1*/ row({"MY ", endsWithBlankMe},  oneOf({"@DO YOU LIKE IT WHEN YOUR ", TLessLast3, " YOU?"}, {"@DO YOU WANT YOUR ", TLessLast3, " YOU?"})),
        /* 2*/ row({"I HATE "},               oneOf({"@WHAT WOULD YOU SAY IF A LIKED ", T, "?"}, {"@WHY DO YOU HATE ", T, "?  MAYBE IT ISN'T SO BAD.", nextTopic("REASON")})),
        /* 3*/ row({"I COULD "},              oneOf({"@DO YOU WANT TO ", T, "?"}, {"@WHY DON'T YOU ", T, "?"}),                         nextTopic("DOIT")),
        /* 4*/ youThenMe,
        /* 5*/ row({"WHAT ARE YOU "},         {"@I'M NOT TELLING.  WHAT ARE YOU ", T, "?"}),
        /* 6*/ youAre,
        /* 7*/ row({"WHAT WILL YOU"},         {"@I HAVE NO IDEA.  WHAT DO YOU WANT ME TO ", T1, "?"},                                   subject({"YOU. WHAT WILL YOU ", T1, "?"})),
        /* 8*/ row({"DO I "},                 {"@I DON'T KNOW.  DO YOU WANT TO ", T, "?"},                                              subject({"ME.  DO I ", T})),
        /* 9*/ row({"I WANT "},               kGetting,                                                                                 subject({"YOU WANTING ", T, ".  I WANT IT TOO"})),
        /*10*/ row({"I NEED "},               kGetting,                                                                                 subject({"YOU NEEDING ", T, ".  I WANT IT TOO"})),
        /*11*/ row({"ARE YOU"},               oneOf({"@UHH, MAYBE.  ARE YOU ", T1, "?"}, {"@I, UHH, MIGHT BE.  ARE YOU ", T1, "?"})),
        /*12*/ row({"HOW DID YOU"},           {"@HOW DO YOU KNOW I ", T1, "?"},                                                         subject({"YOU. DID YOU EVER ", T1, "?"})),
        /*13*/ row({"WHY DO YOU"},            {"@UHHHHHHHHHHHHHH, UMMMMMM, WHY DO YOU THINK I WOULD ", T1, "?"},                        subject({"YOU.  DO YOU ", T1})),
        /*14*/ row({"HOW DO YOU"},            {"@UMMMMMMMMMMMMMM, HOW WOULD YOU ", T1, "?"}),
        /*15*/ row({"DO YOU"},                {"@UHHHHHHH, MAYBE.  DO YOU ", T1, "?"},                                                  subject({"YOU.  DO YOU ", T1})),
        /*16*/ row({"I FEEL"},                kFeeling,                                                                                 yesNoTopic("FEELING") | subject({"YOU FEELING ", T1})),
        /*17*/ row({"WHY DON'T YOU"},         {"@WHY DO YOU WANT ME TO ", T1, "."}),
        /*18*/ row({"WHY CAN'T I"},           kYouCould),
        /*19*/ row({"COULD I"},               kYouCould),
        /*20*/ row({"I DO FEEL"},             kFeeling,                                                                                 yesNoTopic("FEELING") | subject({"YOU FEELING ", T1})),
        /*21*/ row({"I DON'T FEEL"},          kNotFeeling,                                                                              subject({"YOU NOT FEELING ", T1})),
        /*22*/ row({"I DO NOT FEEL"},         kNotFeeling,                                                                              subject({"YOU NOT FEELING ", T1})),
        /*23*/ row({"YOU WERE "},             oneOf({"@WERE YOU EVER ", T, "?"}, {"@DO YOU LIKE BELIEVING THAT I WAS ", T, "?"}),           subject({"YOU SAYING I WAS ", T})),
        /*24*/ row({"GO TO "},                oneOf({"@DO YOU WANT TO GO TO ", T, " WITH ME?"}, {"@WHY DO YOU WANT ME TO GO TO ", T, "?"}), subject({"YOU WANTING ME TO GO TO ", T})),
        /*25*/ row({"IS THAT YOUR "},         oneOf({"@I DON'T KNOW IS THAT YOUR ", T, "?"}, {"@DO YOU THINK IT IS MY ", T, "?"})),
        /*26*/ row({"I AM ALWAYS "},          oneOf({"@PROBALLY NOT ALWAYS, JUST SOMTIMES ", T, "?"}, {"@DO YOU THINK I AM EVER ", T, "?"})),
        /*27*/ iAm,
        /*28*/ row({"I HAVE"},                {"@DO YOU LIKE HAVING ", T1, "?"}),
        /*29*/ row({"DID YOU "},              {"@DO YOU THINK I ", T, "?"}),
        /*30*/ row({"I DON'T"},               kDontYou),
        /*31*/ row({"IT WOULD MEAN "},        oneOf({"@WOULD IT REALLY MEAN ", T, "?"}, {"@IS IT BECAUSE IT MEANS ", T, " THAT YOU CAME TO ME?"})),
        /*32*/ row({"I DO NOT"},              kDontYou),
        /*33*/ iThenYou,
        /*34*/ row({"YOU MUST "},             oneOf({"@WHAT IF I REFUSE TO ", T, "?"}, {"@WHY MUST I  ", T, "?"}),                          subject({"YOU.  DO YOU WANT TO ", T, "?"})),
        /*35*/ row({"I ", firstIStartsAWord}, oneOf({"@WHY DO YOU NEED TO TELL ME YOU ", T, "?"}, {"@DO YOU SAY YOU ", T, " FOR SOME SPECIAL REASON?"})),
        /*36*/ row({"CAN YOU "},              oneOf({"@I WILL ", T, ", IF YOU WILL"}, {"@WOULD YOU BE HAPPY IF I COULD ", T, "?"}),         subject({"YOU.  CAN YOU ", T})),
        /*37*/ row({"IT IS "},                oneOf({"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT IS ", T, "?"})),
        /*38*/ row({"IT'S "},                 oneOf({"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT'S ", T, "?"})),
        /*39*/ row({"YOU "},                  oneOf({"@WHAT MAKES YOU BELIEVE THAT I ", T, "?"}, {"@OH, I ", T, "?"})),
        /*40*/ row({"D BE HAPPY"},            {"@REALLY?  DO YOU THINK I'D BE HAPPY IF ", T1, "?"}),
        /*41*/ row({"YOUR "},                 oneOf({"@WHY DO YOU THINK MY ", T, "?"}, {"@DO YOU REALLY BELIEVE MY ", T, "?"})),
    };
    // clang-format on
    return table;
}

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
    sentence = std::string(charCount(head) >= charCount(tail) ? head : tail);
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

const rules::Steps<TransformCall>& patternSteps()
{
    // clang-format off
    static const rules::Steps<TransformCall> steps = {
        whatIf,
        row({"ALL ", "ARE "},     "@ARE THEY REALLY? ARE YOU?"),
        row({"THEY'RE ALWAYS "},  "@WHY DO YOU THINK THEY ARE?", nextTopic("REASON")),
        row({"THEY ARE ALWAYS "}, "@WHY DO YOU THINK THEY ARE?", nextTopic("REASON")),
        row({"MY ", "MADE ME "},  "@ARE YOU HAPPY BECAUSE OF THIS?"),
    };
    // clang-format on
    return steps;
}

}  // namespace

TransformAnswer transformSentence(EngineContext& context, std::string sentence)
{
    TransformCall call(context, std::move(sentence));
    keepLongerSide(call.sentence);
    removeEndPunctuation(call.sentence);
    rules::runUntilAnswered(call, templates());
    return {std::move(call.reply), std::move(call.subject)};
}

std::string matchSentencePatterns(EngineContext& context, std::string_view sentence)
{
    TransformCall call(context, std::string(sentence));
    rules::run(call, patternSteps());
    return std::move(call.reply);
}

}  // namespace rixam
