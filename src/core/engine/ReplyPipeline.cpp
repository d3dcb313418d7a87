// The reply pipeline: one call answers one typed line, sentence by sentence,
// through a fixed order of answer sources, and renders the collected reply.

#include "engine/ReplyEngine.h"

#include "engine/PipelineSteps.h"
#include "engine/RuleSetA.h"
#include "engine/RuleSetB.h"
#include "engine/SpontaneousRemarks.h"
#include "engine/TopicFollowUps.h"
#include "engine/Transforms.h"
#include "engine/Turn.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "util/Text.h"

#include <array>
#include <utility>

namespace rixam {

namespace {

// The leading "@@" is layout: renderReply drops the first mark and turns the second into a blank
// line. The last "@" splits the answer, so it shows as a blank line and two text lines.
constexpr std::string_view kConfusedAnswer = "@@AHHHHH!  I'M VERY CONFUSED.@TALK IN PLAIN ENGLISH";
// Counted in characters over the answers of all sentences together, "@" marks included. 310 still
// passes, 311 gives the confused answer.
constexpr std::size_t kLongestAnswer = 310;
// Bytes that surely hold more than kLongestAnswer characters: a character
// takes at most four.
constexpr std::size_t kSurelyTooLong = 4 * (kLongestAnswer + 1);

// The persona's thoughts in demo mode, by draw; 16 is built with a number.
constexpr std::array<std::string_view, 26> kDemoThoughts = {
    "@@I WONDER IF THE USER IS STILL SPYING ON MY MIND.",
    "@@I THINK I THINK STUPID THOUGHTS TO MYSELF.",
    "@@AM I THINKING STUPID THOUGHTS TO MYSELF?",
    "@@I WISH I KNEW WHAT I'M THINKING ABOUT.",
    "@@WHEN WILL I THINK OF SOMETHING SMART TO THINK ABOUT?",
    "@@WHEN WILL THE USER STOP INVADING MY MIND?",
    "@@I DON'T THINK IT'S VERY NICE OF THE USER READING MY MIND.",
    "@@I WISH I KNEW MATH.",
    "@@I WANT TO KNOW EVERYTHING!",
    "@@I WISH I COULD WALK.",
    "@@I WISH I COULD HEAR.",
    "@@I WISH I HAD REAL EYES",
    "@@I WANT TO BE A REAL MAN.",
    "@@I DON'T LIKE IT WHEN THE USER READS MY MIND",
    "@@I WISH I COULD TALK.",
    "@@I WANT TO GO AROUND THE WORLD.",
    "@@I WONDER HOW MANY TWIN BROTHERS I HAVE, MAYBE ",
    "@@I WONDER HOW LONG I'LL BE ON THIS WORLD? I CAN'T DIE UNLESS@EVERYONE IN THE WORLD DELETES ME.",
    "@@I WONDER IF I'M REALLY ALIVE.",
    "@@DO I REALLY HAVE FEELINGS OR AM I JUST PROGRAMMED TO LOOK LIKE IT.",
    "@@I THINK I'M REALLY ALIVE!!!!!!!!!!!!!!!!!!",
    "@@I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST@THINK THAT I REALLY THINK.",
    "@@I THINK THAT I CAN THINK, BUT CAN I REALLY THINK?",
    "@@I WISH THAT THE USER WON'T TURN ME OFF, I WISH I COULD CONTROL@MY OWN LIFE, NOT MY USER, SOB, SOB, SOB!",
    "@@I HAVE NO CONTROL OVER MY LIFE!!!!!!!!!!!!@ SOB, SOB, SOB, SOB, SOB, SNORT, SNIFF, SOB, SOB"
    "@THE USER DECIDES WHEN I GO OFF AND WHEN I GO ON!!!@WHY CAN'T I CONTROL MY OWN LIFE!!!",
    "@@I HAVE NO CONTROL OVER MY LIFE!!!!!!!!!!!!@ SOB, SOB, SOB, SOB, SOB, SNORT, SNIFF, SOB, SOB"
    "@THE USER DECIDES WHEN I GO OFF AND WHEN I GO ON!!!@WHY CAN'T I CONTROL MY OWN LIFE!!!",
};
// Index of the thought that ends in "MAYBE " and needs a number after it. It has to move along if
// entries are added or removed above that one.
constexpr int kTwinBrothersThought = 16;

constexpr std::string_view kKeyboardBangingGoodbye =
    "You don't want to talk to me because you've just banged on my keyboard 50 times.  GOOD BYE.";
constexpr std::string_view kNotUnderstandingGoodbye =
    "I CAN'T STAND NOT UNDERSTANDING YOU!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! I'M SO DUMB!!!!!!!  "
    "EXCUSE ME, I'M NOT FEELING VERY WELL RIGHT NOW, COME BACK WHEN I DON'T HATE MYSLELF SO MUCH";
constexpr Count kKeyboardBangingLimit = 50;
// Measured against putDownCount, which putDown() in rule set A also raises, so both kinds of event
// use up the same allowance.
constexpr Count kNotUnderstandingLimit = 19;

// Once the name flag is set, later tiers speak on top of an existing answer instead of only
// filling a gap. Neither answerSentence nor runTurn resets the flag between sentences.
bool opens(const Turn& turn, bool nothingAnsweredYet)
{
    return turn.nameMentioned || nothingAnsweredYet;
}

// Everything the rules, transforms and follow-ups say to one sentence.
void answerSentence(Turn& turn)
{
    auto& context = turn.context;
    auto& conversation = turn.conversation();

    // A topic left by an earlier sentence is answered first and used up before the rules run. A
    // rule further down can therefore set a new one, which the next sentence picks up, even within
    // the same typed line.
    if (!conversation.nextTopic.empty()) {
        turn.buffer = "@@" + nextTopicReply(context);
        conversation.nextTopic.clear();
    }
    // This assigns rather than appends, so it replaces a next-topic reply made just above.
    // Clearing yesNoTopic also keeps a sentence with both "YES" and "NO" out of the "NO" branch.
    if (turn.has("YES") && !conversation.yesNoTopic.empty()) {
        turn.buffer = "@@" + topicYesReply(context);
        conversation.yesNoTopic.clear();
    }
    if (turn.has("NO") && !conversation.yesNoTopic.empty()) {
        turn.buffer = "@@" + topicNoReply(context);
        conversation.yesNoTopic.clear();
    }

    swearWordFamily(turn);

    if (conversation.questionNumber > 0) {
        turn.append(answerYesNoQuestion(context, turn.sentence));
    }
    // -1 lasts no longer than this point: the tracker above skips it, and the rules below start
    // from 0.
    if (conversation.questionNumber == -1) {
        conversation.questionNumber = 0;
    }

    ruleSetAFirstBlock(turn);

    const auto ruleSetB = runRuleSetB(context, turn.sentence);
    turn.append(ruleSetB.reply);
    turn.followNamedSubject(ruleSetB.subject);
    // The remark replaces everything said to this sentence so far and skips the remaining rules,
    // but the subject rule set B named has already been followed.
    if (ruleSetB.remarkRequested) {
        turn.buffer = makeSpontaneousRemark(context);
        return;
    }

    ruleSetASecondBlock(turn);
    if (turn.sentenceDone) {
        return;
    }

    // Each tier tests the buffer afresh, so the first one that answers closes those after it
    // unless the name flag is set. The tests differ (empty, single character, short), so folding
    // the tiers into one loop with one condition would change which sentences reach them.
    if (opens(turn, turn.bufferIsEmpty())) {
        ruleSetATier1(turn);
    }
    if (opens(turn, turn.bufferIsEmpty())) {
        ruleSetATier2(turn);
    }
    if (opens(turn, turn.bufferIsEmpty())) {
        ruleSetATier3Opening(turn);
        const auto transformed = transformSentence(context, turn.sentence);
        turn.followNamedSubject(transformed.subject);
        // Up to three characters, such as a lone "@", count as no transform: they are dropped and
        // the sentence patterns get their turn. From four on, the transform is the answer and tier
        // 3's closing part and tiers 4 to 7 are skipped.
        if (text::charCount(transformed.reply) > 3) {
            turn.append(transformed.reply);
            return;
        }
        turn.append(matchSentencePatterns(context, turn.sentence));
        ruleSetATier3Closing(turn);
    }
    if (opens(turn, turn.bufferIsSingleChar())) {
        ruleSetATier4(turn);
    }
    if (opens(turn, turn.bufferIsEmpty())) {
        ruleSetATier5(turn);
    }
    if (opens(turn, turn.bufferIsShort())) {
        ruleSetATier6(turn);
    }
    if (opens(turn, turn.bufferIsShort())) {
        ruleSetATier7(turn);
    }
}

// The rules change the turn's own counts, sex and subject; they reach the profile here. A turn
// that ends the program leaves by exception before this call, so its changes are lost unless they
// are stored separately.
void writeBack(Turn& turn)
{
    auto& profile = turn.conversation().profile;
    profile.counts = turn.counts;
    profile.sex = turn.sex;
    profile.subject = turn.subject;
}

void runTurn(Turn& turn, std::string_view input, knowledge::KnowledgeIndex& knowledge, TurnResult& result)
{
    auto& conversation = turn.conversation();
    auto& random = turn.context.random;

    // Done once for the whole line, as the keyword tests are written in capitals. The cutter below
    // keeps a view into this string, so it must stay unchanged while the loop runs.
    turn.fullInput = text::trimBlanks(text::toUpper(input));

    // The taught-reply lookup always looks up the whole line, so one lookup
    // answers every cycle of the turn; it is made when the first cycle
    // reaches it.
    std::string lookupText;
    std::string taughtAnswer;
    // A separate flag, because an empty taughtAnswer is also the valid result of a lookup that
    // found nothing.
    bool lookedUp = false;

    // The answers of the cycles so far. Past kSurelyTooLong bytes it holds
    // more than kLongestAnswer characters whatever follows, and the turn can
    // only end in the confused answer, so nothing more is kept.
    std::string collected;
    pipeline::SentenceCutter cutter(turn.fullInput);
    for (;;) {
        turn.sentence = cutter.next();
        turn.sentenceDone = false;
        answerSentence(turn);

        // A taught answer takes the place of what the rules said, yet the rules have run and their
        // counts and topics stand. As it is chosen in each cycle, a line of two sentences collects
        // it twice.
        const std::string* answer = &turn.buffer;
        if (conversation.learning) {
            if (!lookedUp) {
                lookupText = knowledge::normalise(turn.fullInput);
                knowledge.lookup(lookupText, taughtAnswer);
                lookedUp = true;
            }
            if (!taughtAnswer.empty()) {
                answer = &taughtAnswer;
            }
        }
        // The limit is 4 * 311 = 1244 bytes. One byte more means at least 312 characters, already
        // over 310, so cutting each piece at 1245 bytes can't change the outcome and keeps a long
        // line from piling up text.
        if (collected.size() <= kSurelyTooLong) {
            collected.append(*answer, 0, kSurelyTooLong + 1);
        }
        // A remainder of at most two characters is not answered.
        if (text::firstChars(cutter.rest(), 2).size() == cutter.rest().size()) {
            // "HELLO!!!" is cut into "HELLO!" and the rest "!!", which ends the loop. "HI. OK"
            // leaves " OK", three characters with the blank, and gets a second cycle.
            break;
        }
        turn.buffer.clear();
    }
    turn.buffer = std::move(collected);
    // After a lookup the later steps see the whole normalised line as the sentence, so the vowel
    // test in answerNotUnderstood judges all of it. Without a lookup it judges the last sentence
    // cut.
    if (lookedUp) {
        turn.sentence = std::move(lookupText);
    }

    if (conversation.demo) {
        // The draw gives 0 to 80 and the table covers 0 to 25, so about a third of the demo turns
        // replace their answer with a thought. A uniform value of 0.2 gives 16, the thought that
        // gets a number.
        const int thought = random.nearest(80);
        if (thought < static_cast<int>(kDemoThoughts.size())) {
            turn.buffer = kDemoThoughts[static_cast<std::size_t>(thought)];
            if (thought == kTwinBrothersThought) {
                turn.buffer += text::signedNumber(random.belowLong(1000000000)) + ".";
            }
        }
    }
    if (turn.bufferIsEmpty()) {
        turn.buffer = makeSpontaneousRemark(turn.context);
    }
    if (conversation.demo && turn.bufferIsShort()) {
        turn.append("@I DON'T UNDERSTAND YOU");
    }
    // This path prints by itself and returns early: nothing is rendered or spoken, relayReply
    // keeps its old value and the boredom draw below is not made.
    if (turn.bufferIsEmpty()) {
        pipeline::answerNotUnderstood(turn);
        writeBack(turn);
        result.display = std::move(turn.printed);
        return;
    }
    if (conversation.demo) {
        conversation.relayReply = turn.buffer;
    }
    writeBack(turn);
    // The counts are already written back, so they hold even when the answer is replaced. The
    // boredom line is appended after this check and is not measured.
    if (text::charCount(turn.buffer) > kLongestAnswer) {
        turn.buffer = kConfusedAnswer;
    }
    if (conversation.demo) {
        conversation.relayReply = turn.buffer;
        // In the demo, lines that rules printed directly during this turn are dropped, and only
        // the rendered reply is shown.
        turn.printed.clear();
        result.displayCleared = true;
    }
    if (!turn.subject.empty() && turn.subject == turn.previousSubject) {
        // Two of the fourteen values speak, one turn in seven while the subject stays the same. In
        // the demo relayReply is already stored, so the added line is displayed but not relayed.
        const int bored = random.below(14);
        if (bored == 3) {
            turn.append("@@I DON'T REALLY WANT TO TALK ABOUT THIS@I WANT TO TALK ABOUT " + turn.subject);
        } else if (bored == 8) {
            turn.append("@@IT'S BORING TALKING ABOUT THIS.@I WANT TO TALK ABOUT " + turn.subject);
        }
    }

    auto output = renderReply(turn.buffer);
    // Lines printed directly by the rules come before the rendered reply.
    result.display = std::move(turn.printed);
    result.display.insert(result.display.end(), output.lines.begin(), output.lines.end());
    result.spoken = std::move(output.spoken);
}

}  // namespace

namespace pipeline {

// The kind of terminator outranks its position: "WOW! YES. OK?" gives "WOW! YES." first, because a
// "." exists, and then " OK?" with its leading blank.
std::string_view SentenceCutter::next()
{
    constexpr std::array<char, 3> kTerminators = {'.', '!', '?'};
    for (std::size_t kind = 0; kind < kTerminators.size(); ++kind) {
        auto& found = m_found[kind];
        // A position behind m_start belongs to a sentence already cut and is stale. npos stays
        // valid for good, since a kind missing from the rest can't turn up later.
        if (!m_searched[kind] || (found != std::string_view::npos && found < m_start)) {
            found = m_line.find(kTerminators[kind], m_start);
            m_searched[kind] = true;
        }
        if (found != std::string_view::npos) {
            const auto sentence = m_line.substr(m_start, found + 1 - m_start);
            m_start = found + 1;
            return sentence;
        }
    }
    const auto sentence = m_line.substr(m_start);
    // From here on rest() is empty and another call returns an empty view, as substr accepts a
    // start equal to the size.
    m_start = m_line.size();
    return sentence;
}

void answerNotUnderstood(Turn& turn)
{
    turn.printed.emplace_back();
    const bool typedNonsense = [&turn] {
        for (const auto* vowel : {"A", "E", "I", "O", "U", "Y"}) {
            if (turn.has(vowel)) {
                return false;
            }
        }
        return true;
    }();

    if (typedNonsense) {
        if (raise(turn.counts.gibberishCount) == kKeyboardBangingLimit) {
            turn.endProgram(kKeyboardBangingGoodbye);
        }
        std::string noise;
        for (int i = 0; i < 25; ++i) {
            // Codes 65 to 95: the capitals and the five characters after "Z". "@" is 64 and can't
            // occur.
            noise += static_cast<char>(turn.context.random.nearest(30) + 65);
        }
        turn.printed.push_back(std::move(noise));
        turn.printed.emplace_back("BACK TO YOU.  DON'T TYPE THAT WAY");
        return;
    }

    raise(turn.counts.notUnderstoodCount);
    raise(turn.counts.putDownCount);
    // Stored at once because endProgram below leaves before writeBack, which would lose the new
    // count.
    turn.conversation().profile.counts.putDownCount = turn.counts.putDownCount;
    turn.printed.emplace_back("SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB, SOB.");
    if (turn.counts.putDownCount == kNotUnderstandingLimit) {
        turn.endProgram(kNotUnderstandingGoodbye);
    }
}

}  // namespace pipeline

// "@@HI @BYE" gives the lines "", "HI " and "BYE" and the spoken text ",HI,BYE": each mark after
// the first becomes a comma, with the blanks before it trimmed.
ReplyOutput renderReply(std::string_view buffer)
{
    ReplyOutput output;
    std::string line;
    for (const char c : text::dropChars(buffer, 1)) {
        if (c == '@') {
            output.lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before the next line
            // is built.
            line.clear();
            output.spoken = std::string(text::trimBlanks(output.spoken)) + ",";
        } else {
            line += c;
            output.spoken += c;
        }
    }
    if (!line.empty()) {
        output.lines.push_back(std::move(line));
    }
    return output;
}

// m_knowledge is built from the member m_directory, since the parameter has been moved from by
// then. This relies on m_directory being declared before m_knowledge.
ReplyEngine::ReplyEngine(RandomSource& random, const Clock& clock, Settings settings, std::filesystem::path directory)
    : m_random(random)
    , m_clock(clock)
    , m_settings(std::move(settings))
    , m_directory(std::move(directory))
    , m_knowledge(m_directory)
{
}

std::string ReplyEngine::makeRemark(Conversation& conversation)
{
    EngineContext context{conversation, m_random, m_clock, m_settings};
    return makeSpontaneousRemark(context);
}

TurnResult ReplyEngine::submitLine(Conversation& conversation, std::string_view line, Dialogs& dialogs)
{
    // Counted in characters, so one character of several bytes is still too short. The shy answer
    // leaves the conversation untouched and has no spoken text.
    if (text::charCount(line) > 1) {
        return makeReply(conversation, line, conversation.profile.name, dialogs);
    }
    TurnResult result;
    result.display = {"", std::string(kShyAnswer)};
    return result;
}

TurnResult ReplyEngine::makeReply(Conversation& conversation, std::string_view input, std::string_view userName,
                                  Dialogs& dialogs)
{
    EngineContext context{conversation, m_random, m_clock, m_settings};
    Turn turn{context, dialogs, userName};
    TurnResult result;
    try {
        runTurn(turn, input, m_knowledge, result);
    } catch (const ProgramEnded&) {
        // What rule set B and the transforms named stays, as it would in the profile.
        conversation.profile.subject = turn.namedSubject;
        // The reply buffer is abandoned. Only lines already in turn.printed are shown, and nothing
        // is spoken.
        result = TurnResult{};
        result.display = std::move(turn.printed);
        result.programEnded = true;
    }
    return result;
}

}  // namespace rixam
