#include "engine/Transforms.h"

#include "engine/RuleTable.h"
#include "util/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rixam {
namespace {

using text::charCount;
using text::containsKeyword;

// The part of the user's words a reply quotes. T is the text after the
// keyword; a cut that would need more characters than T has is "negative"
// and makes its step (reply, subject) do nothing.
enum class Piece {
    None,
    T,           // all of T
    T1,          // T without its first character (the blank after the keyword)
    TLess3,      // T without its first 3 characters
    TLess4,
    TLess5,
    TLessLast3,  // T without its final 3 characters (" ME")
};
using enum Piece;

std::optional<std::string_view> cut(Piece piece, std::string_view t)
{
    const auto dropFirst = [t](std::size_t n) -> std::optional<std::string_view> {
        if (charCount(t) < n) {
            return std::nullopt;
        }
        return text::dropChars(t, n);
    };
    switch (piece) {
    case None: return std::string_view{};
    case T: return t;
    case T1: return dropFirst(1);
    case TLess3: return dropFirst(3);
    case TLess4: return dropFirst(4);
    case TLess5: return dropFirst(5);
    case TLessLast3:
        if (charCount(t) < 3) {
            return std::nullopt;
        }
        return text::firstChars(t, charCount(t) - 3);
    }
    return std::nullopt;
}

// Fixed text + a piece of T + fixed text.
struct Text {
    constexpr Text() = default;
    constexpr Text(std::string_view fixed, Piece quoted = None, std::string_view tail = {})
        : before(fixed), piece(quoted), after(tail) {}

    std::string_view before;
    Piece piece = None;
    std::string_view after;

    bool empty() const { return before.empty() && piece == None && after.empty(); }
};

std::optional<std::string> build(const Text& text, std::string_view t)
{
    const auto piece = cut(text.piece, t);
    if (!piece) {
        return std::nullopt;
    }
    std::string built(text.before);
    built += *piece;
    built += text.after;
    return built;
}

// Topics a reply leaves for the next sentence.
struct Topics {
    std::string_view next;
    std::string_view yesNo;
};
constexpr Topics next(std::string_view topic) { return {topic, {}}; }
constexpr Topics yesNo(std::string_view topic) { return {{}, topic}; }

struct Reply {
    Reply(std::string_view fixed, Piece quoted, std::string_view tail, Topics sets = {})
        : text(fixed, quoted, tail), topics(sets) {}

    Text text;
    Topics topics;
};
using Replies = std::vector<Reply>;

// The working state of one run through the templates.
struct Chain {
    EngineContext& context;
    std::string sentence;
    std::string reply;
    std::string subject;  // empty: the template names none

    void add(const Text& text, std::string_view t)
    {
        if (auto built = build(text, t)) {
            reply += *built;
        }
    }
    void name(const Text& text, std::string_view t)
    {
        if (auto built = build(text, t)) {
            subject = *built;
        }
    }
    void setTopics(const Topics& topics)
    {
        if (!topics.next.empty()) {
            context.conversation.nextTopic = topics.next;
        }
        if (!topics.yesNo.empty()) {
            context.conversation.yesNoTopic = topics.yesNo;
        }
    }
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

// A keyword, and optionally a further test of the whole sentence.
struct Condition {
    using Test = bool (*)(std::string_view sentence);
    Condition(const char* word, Test test = nullptr) : keyword(word), also(test) {}  // NOLINT: rows read as plain strings

    std::string_view keyword;
    Test also;
};

// A template given as data: the first reply, or one of two at random.
struct Row {
    Condition condition;
    Replies replies;
    Text subject;
};

// A template given as code: true when it matched and so ends the chain.
using Detailed = bool (*)(Chain& chain);

struct Step {
    Step(Condition condition, Replies replies, Text subject = {})  // NOLINT: rows read as plain data
        : row(Row{condition, std::move(replies), subject}) {}
    Step(Detailed code) : detailed(code) {}  // NOLINT: code steps read as their names

    std::optional<Row> row;
    Detailed detailed = nullptr;
};

bool answer(Chain& chain, const Row& row)
{
    const auto& condition = row.condition;
    const auto t = after(chain.sentence, condition.keyword);
    if (!t || (condition.also != nullptr && !condition.also(chain.sentence))) {
        return false;
    }
    const auto chosen = row.replies.size() == 2 ? static_cast<std::size_t>(chain.context.random.below(2)) : 0;
    const auto& reply = row.replies[chosen];
    chain.add(reply.text, *t);
    chain.setTopics(reply.topics);
    if (!row.subject.empty()) {
        chain.name(row.subject, *t);
    }
    return true;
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
bool youThenMe(Chain& chain)
{
    const auto split = splitAt(chain.sentence, "YOU ", "ME");
    if (!split) {
        return false;
    }
    auto m = split->cut;
    if (split->inner > 0) {
        m = text::firstChars(m, charCount(m.substr(0, split->inner)) - 1);
    }
    m = text::trimBlanks(m);
    if (!m.empty()) {
        chain.reply = "@ARE YOU HAPPY THAT I " + std::string(m) + " YOU?";
        chain.setTopics(yesNo("HAPPY"));
    }
    return true;
}

// 6: "YOU ARE" or "YOU'RE".
bool youAre(Chain& chain)
{
    std::string sentence = chain.sentence;
    const std::string_view keyword = containsKeyword(sentence, "YOU ARE") ? "YOU ARE"
                                    : containsKeyword(sentence, "YOU'RE") ? "YOU'RE"
                                                                           : "";
    if (keyword.empty()) {
        return false;
    }
    if (endsWith(sentence, "ME")) {
        sentence.replace(sentence.size() - 2, 2, "YOU");
    }
    const auto t = *after(sentence, keyword);
    if (containsKeyword(sentence, "NOT")) {
        if (const auto rest = cut(TLess4, t)) {
            const std::string r(*rest);
            chain.reply = "@HOW DO YOU KNOW I AM NOT " + r + "?@I MIGHT BE " + r;
        }
        return true;
    }
    const auto t1 = cut(T1, t);
    switch (chain.context.random.nearest(2)) {
    case 0:
        chain.add({"@HOW DO YOU KNOW I AM ", T1, "?"}, t);
        chain.setTopics(next("REASON"));
        break;
    case 1:
        if (t1) {
            chain.reply = "@I MIGHT NOT BE " + std::string(*t1) + ".@ARE YOU " + std::string(*t1);
        }
        break;
    default:
        chain.add({"@DO YOU LIKE BELIEVING I AM ", T1, "?"}, t);
        break;
    }
    chain.name({"YOU CALLING ME ", T1}, t);
    return true;
}

// 27: "I'M" or "I AM".
bool iAm(Chain& chain)
{
    const auto& sentence = chain.sentence;
    auto t = after(sentence, "I'M");
    if (!t) {
        t = after(sentence, "I AM");
    }
    if (!t) {
        return false;
    }
    if (containsKeyword(sentence, "M A")) {
        chain.add({"@ARE YOU REALLY?  DO YOU THINK I'D MAKE A GOOD ", TLess3, "?"}, *t);
    } else if (containsKeyword(sentence, "M NOT")) {
        chain.add({"@DO YOU WANT TO BE ", TLess5}, *t);
    } else {
        chain.add({"@ARE YOU REALLY?  DO YOU THINK I AM ", T1, "?"}, *t);
    }
    return true;
}

// 33: "I " ... "YOU": M is the text between them.
bool iThenYou(Chain& chain)
{
    const auto split = splitAt(chain.sentence, "I ", "YOU");
    if (!split) {
        return false;
    }
    const auto m = text::trimBlanks(split->cut.substr(0, split->inner));
    chain.reply = m.empty() ? "@UMM, THAT MAKES NO SENSE!" : "@WOULD YOU LIKE IT IF WE BOTH " + std::string(m) + " EACH OTHER?";
    return true;
}

// Replies and subjects that several templates share.
const Replies kGetting = {{"@WHAT WOULD IT MEAN TO YOU IF YOU GOT ", T, "?"}, {"@I THINK YOU SHOULD GET ", T, "?"}};
const Replies kYouCould = {{"@IF YOU WANTED TO YOU COULD ", T1, "."}};
const Replies kFeeling = {{"@DO YOU LIKE FEELING ", T1, "?", yesNo("FEELING")}};
const Text kFeelingSubject = {"YOU FEELING ", T1};
const Replies kNotFeeling = {{"@DO YOU WANT TO FEEL ", T1, "?"}};
const Text kNotFeelingSubject = {"YOU NOT FEELING ", T1};
const Replies kDontYou = {{"@DON'T YOU REALLY ", T1, "?"}, {"@WHY DON'T YOU ", T1, "?"}};

// The templates in the order they are tried; the first that matches ends the chain.
const std::vector<Step>& templates()
{
    // clang-format off
    static const std::vector<Step> table = {
        //     keyword or condition        replies (two: one at random)                                                             subject
        /* 1*/ {{"MY ", endsWithBlankMe},  {{"@DO YOU LIKE IT WHEN YOUR ", TLessLast3, " YOU?"}, {"@DO YOU WANT YOUR ", TLessLast3, " YOU?"}}},
        /* 2*/ {"I HATE ",                 {{"@WHAT WOULD YOU SAY IF A LIKED ", T, "?"}, {"@WHY DO YOU HATE ", T, "?  MAYBE IT ISN'T SO BAD.", next("REASON")}}},
        /* 3*/ {"I COULD ",                {{"@DO YOU WANT TO ", T, "?", next("DOIT")}, {"@WHY DON'T YOU ", T, "?", next("DOIT")}}},
        /* 4*/ youThenMe,
        /* 5*/ {"WHAT ARE YOU ",           {{"@I'M NOT TELLING.  WHAT ARE YOU ", T, "?"}}},
        /* 6*/ youAre,
        /* 7*/ {"WHAT WILL YOU",           {{"@I HAVE NO IDEA.  WHAT DO YOU WANT ME TO ", T1, "?"}},                                {"YOU. WHAT WILL YOU ", T1, "?"}},
        /* 8*/ {"DO I ",                   {{"@I DON'T KNOW.  DO YOU WANT TO ", T, "?"}},                                           {"ME.  DO I ", T}},
        /* 9*/ {"I WANT ",                 kGetting,                                                                                {"YOU WANTING ", T, ".  I WANT IT TOO"}},
        /*10*/ {"I NEED ",                 kGetting,                                                                                {"YOU NEEDING ", T, ".  I WANT IT TOO"}},
        /*11*/ {"ARE YOU",                 {{"@UHH, MAYBE.  ARE YOU ", T1, "?"}, {"@I, UHH, MIGHT BE.  ARE YOU ", T1, "?"}}},
        /*12*/ {"HOW DID YOU",             {{"@HOW DO YOU KNOW I ", T1, "?"}},                                                      {"YOU. DID YOU EVER ", T1, "?"}},
        /*13*/ {"WHY DO YOU",              {{"@UHHHHHHHHHHHHHH, UMMMMMM, WHY DO YOU THINK I WOULD ", T1, "?"}},                     {"YOU.  DO YOU ", T1}},
        /*14*/ {"HOW DO YOU",              {{"@UMMMMMMMMMMMMMM, HOW WOULD YOU ", T1, "?"}}},
        /*15*/ {"DO YOU",                  {{"@UHHHHHHH, MAYBE.  DO YOU ", T1, "?"}},                                               {"YOU.  DO YOU ", T1}},
        /*16*/ {"I FEEL",                  kFeeling,                                                                                kFeelingSubject},
        /*17*/ {"WHY DON'T YOU",           {{"@WHY DO YOU WANT ME TO ", T1, "."}}},
        /*18*/ {"WHY CAN'T I",             kYouCould},
        /*19*/ {"COULD I",                 kYouCould},
        /*20*/ {"I DO FEEL",               kFeeling,                                                                                kFeelingSubject},
        /*21*/ {"I DON'T FEEL",            kNotFeeling,                                                                             kNotFeelingSubject},
        /*22*/ {"I DO NOT FEEL",           kNotFeeling,                                                                             kNotFeelingSubject},
        /*23*/ {"YOU WERE ",               {{"@WERE YOU EVER ", T, "?"}, {"@DO YOU LIKE BELIEVING THAT I WAS ", T, "?"}},           {"YOU SAYING I WAS ", T}},
        /*24*/ {"GO TO ",                  {{"@DO YOU WANT TO GO TO ", T, " WITH ME?"}, {"@WHY DO YOU WANT ME TO GO TO ", T, "?"}}, {"YOU WANTING ME TO GO TO ", T}},
        /*25*/ {"IS THAT YOUR ",           {{"@I DON'T KNOW IS THAT YOUR ", T, "?"}, {"@DO YOU THINK IT IS MY ", T, "?"}}},
        /*26*/ {"I AM ALWAYS ",            {{"@PROBALLY NOT ALWAYS, JUST SOMTIMES ", T, "?"}, {"@DO YOU THINK I AM EVER ", T, "?"}}},
        /*27*/ iAm,
        /*28*/ {"I HAVE",                  {{"@DO YOU LIKE HAVING ", T1, "?"}}},
        /*29*/ {"DID YOU ",                {{"@DO YOU THINK I ", T, "?"}}},
        /*30*/ {"I DON'T",                 kDontYou},
        /*31*/ {"IT WOULD MEAN ",          {{"@WOULD IT REALLY MEAN ", T, "?"}, {"@IS IT BECAUSE IT MEANS ", T, " THAT YOU CAME TO ME?"}}},
        /*32*/ {"I DO NOT",                kDontYou},
        /*33*/ iThenYou,
        /*34*/ {"YOU MUST ",               {{"@WHAT IF I REFUSE TO ", T, "?"}, {"@WHY MUST I  ", T, "?"}},                          {"YOU.  DO YOU WANT TO ", T, "?"}},
        /*35*/ {{"I ", firstIStartsAWord}, {{"@WHY DO YOU NEED TO TELL ME YOU ", T, "?"}, {"@DO YOU SAY YOU ", T, " FOR SOME SPECIAL REASON?"}}},
        /*36*/ {"CAN YOU ",                {{"@I WILL ", T, ", IF YOU WILL"}, {"@WOULD YOU BE HAPPY IF I COULD ", T, "?"}},         {"YOU.  CAN YOU ", T}},
        /*37*/ {"IT IS ",                  {{"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT IS ", T, "?"}}},
        /*38*/ {"IT'S ",                   {{"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT'S ", T, "?"}}},
        /*39*/ {"YOU ",                    {{"@WHAT MAKES YOU BELIEVE THAT I ", T, "?"}, {"@OH, I ", T, "?"}}},
        /*40*/ {"D BE HAPPY",              {{"@REALLY?  DO YOU THINK I'D BE HAPPY IF ", T1, "?"}}},
        /*41*/ {"YOUR ",                   {{"@WHY DO YOU THINK MY ", T, "?"}, {"@DO YOU REALLY BELIEVE MY ", T, "?"}}},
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

// The patterns' working state, as the rule runner expects it.
struct Patterns {
    EngineContext& context;
    std::string_view sentence;
    std::string_view userName;
    std::string result;

    void append(std::string_view part) { result += part; }
    void setSubject(std::string_view /*text*/) {}
    PersonCounts* ruleCounts() { return nullptr; }
    bool stopped() const { return false; }
};

void whatIf(Patterns& patterns)
{
    static constexpr std::array<std::string_view, 4> kWhatIfs = {
        "@WHAT IF I SUDDENLY BLOW UP?",
        "@WHAT IF THE EARTH SUDDENLY STOPS SPINNING?",
        "@WHAT IF THE SKY FALLS DOWN?",
        "@WHAT IF I SUDDENLY TAKE OVER YOUR COMPUTER?",
    };
    if (!containsKeyword(patterns.sentence, "WHAT IF ")) {
        return;
    }
    patterns.append(kWhatIfs[static_cast<std::size_t>(patterns.context.random.nearest(3))]);
    patterns.append("@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT.");
}

const rules::Steps<Patterns>& patternSteps()
{
    // clang-format off
    using rules::nextTopic;
    using rules::row;
    static const rules::Steps<Patterns> steps = {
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
    Chain chain{context, std::move(sentence), {}, {}};
    keepLongerSide(chain.sentence);
    removeEndPunctuation(chain.sentence);
    for (const auto& step : templates()) {
        const bool answered = step.row ? answer(chain, *step.row) : step.detailed(chain);
        if (answered) {
            break;
        }
    }
    return {std::move(chain.reply), std::move(chain.subject)};
}

std::string matchSentencePatterns(EngineContext& context, std::string_view sentence)
{
    Patterns patterns{context, sentence, {}, {}};
    rules::run(patterns, patternSteps());
    return patterns.result;
}

}  // namespace rixam
