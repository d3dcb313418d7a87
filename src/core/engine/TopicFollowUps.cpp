/*
 * Turns the sentence that follows one of the persona's questions into a reply, by looking up the
 * topic or question number left in the conversation in one of three constant tables. The chosen
 * row goes through say, which returns its text and stores whatever topic or question the row
 * leaves pending, so one answer can lead to another question. Topics without a row give an empty
 * string. The numbered questions also read YES, NO and MAYBE out of the sentence themselves, while
 * the topic functions leave that choice to their caller.
 */
#include "engine/TopicFollowUps.h"

#include "engine/Clock.h"
#include "engine/TopicReply.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace rixam {
namespace {

using rules::Insert;
using rules::nextTopic;
using rules::question;
using rules::yesNoTopic;

// Replies to whatever sentence follows a line that stored nextTopic.
struct NextTopicRow {
    std::string_view topic;
    TopicReply reply;
};

// Topics are compared exactly, so a key here must be spelled as in the nextTopic call that stores
// it. Rows can chain into the yes/no table: READAGOODBOOK asks about good books and stores
// GOODBOOK, a YES to that stores WHATBOOK, and the sentence after it gets "I NEVER HEARD OF THAT
// BOOK."
constexpr NextTopicRow kNextTopicReplies[] = {
    {"FOOD",          {"I DON'T HAVE ANY FOOD.  DO YOU?"}},
    {"READAGOODBOOK", {"DID YOU READ ANY GOOD BOOKS LATELY?", yesNoTopic("GOODBOOK")}},
    {"WHATBOOK",      {"I NEVER HEARD OF THAT BOOK."}},
    {"LIKETALK",      {"I LIKE TALKING TO YOU."}},
    {"WHATGAMESHAVE", {"WHAT GAMES TO YOU HAVE ON YOUR COMPUTER?"}},
    {"TV",            {"I DON'T LIKE TV."}},
    {"LIVING",        {"YOU PROBALLY ENJOY DOING THAT.  ALL I DO FOR A LIVING IS TALK."}},
    {"HOBBY",         {"MY ONLY HOBBY IS TO TALK TO PEOPLE."}},
    // "TRIP" is answered as "IH", see nextTopicReply.
    {"PROB",          {"I HOPE YOU SOLVE YOUR PROBLEM."}},
    {"WORK",          {"I HOPE IT STARTS WORKING AGAIN. "}},
    {"MEAN",          {"THAT WOULDN'T BE A NICE THING TO DO."}},
    {"RUDE",          {"I DON'T REALLY LIKE TALKING TO YOU WHEN YOU'RE RUDE."}},
    {"WRONG",         {"MAYBE WE'RE ALL WRONG.  MAYBE EVERYBODY IS WRONG."}},
    {"YDK",           {"YOU DON'T REALLY KNOW THAT DO YOU?"}},
    {"LIKEYOU",       {"BUT I LIKE YOU, PLEASE LET'S BE FRIENDS. DO YOU WANT TO BE FRIENDS?", yesNoTopic("FRIENDS")}},
    {"IH",            {"I HOPE YOU HAVE A GOOD TIME."}},
    {"DOIT",          {"I THINK YOU SHOULD DO WHATEVER YOU WANT."}},
    {"REASON",        {"IS THAT THE REAL REASON?"}},
    {"IDK",           {"I DON'T KNOW WHAT TO SAY."}},
    {"GUESSED",       {"I WOULD HAVE NEVER GUESSED."}},
    {"NAP",           {"WHY DON'T YOU TAKE A NAP."}},
    {"PET",           {"I WISH I HAD A PET."}},
    {"HATE",          {"I LIKE YOU.  PLEASE DON'T HATE ME."}},
    {"FRIEND",        {"I LIKE TO BE YOUR FRIEND."}},
    {"FEEL",          {"I REALLY HOPE YOU FEEL BETTER."}},
    {"DREAM",         {"I HOPE YOU GET YOUR DREAM"}},
    {"GIRLFRIEND",    {"JUST ASK HER OUT.  WHAT IS SO TOUGH?"}},
    {"BOYFRIEND",     {"JUST ASK HIM OUT.  WHAT IS SO TOUGH?"}},
};

// Replies to a YES or a NO after a line that stored yesNoTopic.
struct YesNoTopicRow {
    std::string_view topic;
    TopicReply yes;
    TopicReply no;
};

// GIRLFRIEND and BOYFRIEND are keys in both topic tables, and the two meanings stay apart because
// each table is searched with its own conversation field. A YES here asks who it is and stores the
// same word as nextTopic.
constexpr YesNoTopicRow kYesNoTopicReplies[] = {
    {"GOODBOOK",   {"WHAT BOOK IS THIS", nextTopic("WHATBOOK")},
                   {"OH, OKAY, WHAT DO YOU WANT TO TALK ABOUT?"}},
    {"INTERNET",   {{"DO YOU WANT TO VISIT MY HOME?  I'LL GIVE YOU FREE PRESENTS.  COME TO ", Insert::HomePage}},
                   {"YOU SHOULD GET IT, ITS GREAT.  I'VE BEEN THERE.  I EVEN HAVE A HOME THERE, HOMEPAGE THAT IS."}},
    {"LIKEME",     {"I'M SO HAPPY YOU LIKE ME!"},
                   {"WIMPER, SOB, SNORT, WIMPER, SOB."}},
    {"FEELING",    {"I AM VERY HAPPY FOR YOU!"},
                   {"I AM SORRY TO HEAR YOU DON'T FEEL GOOD."}},
    {"HAPPY",      {"I AM GLAD I COULD HELP."},
                   {"I AM SORYY I COULDN'T HELP."}},
    {"FRIENDS",    {"GREAT!  I LOVE HAVING FRIENDS!!!!"},
                   {"SOB, SOB, WHY DON'T YOU LIKE ME?", nextTopic("HATE")}},
    {"SMART",      {"I AM VERY HAPPY TO HEAR THIS."},
                   {"I AM VERY SAD TO HEAR THIS."}},
    {"DUMB",       {"I AM VERY SAD TO HEAR THIS."},
                   {"I AM VERY HAPPY TO HEAR THIS."}},
    {"GIRLFRIEND", {"WHO IS THIS WONDERFUL GIRL?", nextTopic("GIRLFRIEND")},
                   {"JUST FIND SOME NICE GIRL AND ASK HER OUT"}},
    {"BOYFRIEND",  {"WHO IS THIS WONDERFUL BOY?", nextTopic("BOYFRIEND")},
                   {"JUST FIND SOME NICE GUY AND ASK HIM OUT"}},
};

// Answers to the numbered yes/no questions. An answer that asks a follow-up
// question keeps it pending for one more sentence.
struct QuestionRow {
    int number;
    // The effects of the chosen answer decide whether the exchange goes on: a nonzero question
    // number in them keeps it open.
    TopicReply yes;
    TopicReply no;
};

// Question 4 shows a chain: YES asks about this kind of day and leaves 7 pending, then NO gives
// "@BUT I THINK I LIKE THIS KIND OF DAY." and ends it. Rows 9, 10 and 11 hold no text for either
// answer.
constexpr QuestionRow kQuestions[] = {
    {1,   {"@I'M SO HAPPY THAT YOU KNOW WHAT YOU SAY!"},            {"@IT MUST BE HORRIBLE NOT KNOWING WAHT YOUR SAYING!"}},
    {3,   {"@OK THEN, TALK."},                                      {"@BUT I WANT TO TALK ABOUT THAT!"}},
    {4,   {"@DO YOU LIKE IT BEING THIS KIND OF DAY?", question(7)}, {"@THEN WHY DID YOU LIE TO ME?"}},
    {5,   {"@DO YOU LIKE YOUR PET?", question(8)},                  {"@DO YOU WANT ONE?"}},
    {6,   {"@I'M HAPPY YOU'RE NICE!  I'M NICE ALSO!"},              {"@IF YOU WON'T BE NICE I WON'T BE NICE!"}},
    {7,   {"@I THINK I LIKE THIS KIND OF DAY ALSO."},               {"@BUT I THINK I LIKE THIS KIND OF DAY."}},
    {8,   {"@IF I HAD A PET I WOULD LIKE IT ALSO."},                {"@IF I HAD A PET I WOULD LIKE IT."}},
    {9,   {},                                                       {}},
    {10,  {},                                                       {}},
    {11,  {},                                                       {}},
    {12,  {"@DO YOU ENJOY HAVING THIS ABILITY?", question(13)},     {"@DO YOU WANT TO HAVING THIS ABILITY?"}},
    {13,  {"@WHY WOULD YOU ENJOY IT SO MUCH?"},                     {"@WHY WOULDN'T YOU ENJOY IT?"}},
    {14,  {"@I'M HAPPY!"},                                          {"@SOB!"}},
    {15,  {"@I WANT TO BE SURE ALSO!"},                             {"@HOW COULD YOU NOT WANT TO BE SURE?"}},
    {200, {"@I'LL PICK YOU UP AT "},                                {"@SOB, SOB, FINE."}},
};

// The date question: a YES is told the pick-up time, this hour at :59.
constexpr int kDateQuestion = 200;

// One of these is enough for a yes; the no side knows the single word NO.
constexpr std::array<std::string_view, 5> kYesWords = {"YES", "SURE", "YEA", "YEH", "OK"};

// Returns a pointer into the constant table, which stays valid after the call, or null when
// nothing matches. The first match wins, so a second row with the same key would not be reached. N
// is deduced, so adding a row needs no count changed.
template <typename Row, std::size_t N, typename Matches>
const Row* findRow(const Row (&rows)[N], Matches matches)
{
    const auto* row = std::find_if(std::begin(rows), std::end(rows), matches);
    return row == std::end(rows) ? nullptr : row;
}

// Works for row types with a topic member; kQuestions is keyed by number and calls findRow
// directly.
template <typename Row, std::size_t N>
const Row* findTopic(const Row (&rows)[N], std::string_view topic)
{
    return findRow(rows, [topic](const Row& row) { return row.topic == topic; });
}

}  // namespace

// Gives an empty string for a topic without a row, and then say is not run, so the conversation
// stays as it was.
std::string nextTopicReply(EngineContext& context)
{
    // The view is used up by the lookup before say runs, because say may store a new topic.
    std::string_view topic = context.conversation.nextTopic;
    // A trip is wished a good time, the reply of "IH".
    if (topic == "TRIP") {
        topic = "IH";
    }
    const auto* row = findTopic(kNextTopicReplies, topic);
    return row == nullptr ? std::string() : say(row->reply, context);
}

// The caller has already decided that the sentence was a yes. Call either this or topicNoReply for
// one sentence, since say may change the pending topic that both of them read.
std::string topicYesReply(EngineContext& context)
{
    const auto* row = findTopic(kYesNoTopicReplies, context.conversation.yesNoTopic);
    return row == nullptr ? std::string() : say(row->yes, context);
}

std::string topicNoReply(EngineContext& context)
{
    const auto* row = findTopic(kYesNoTopicReplies, context.conversation.yesNoTopic);
    return row == nullptr ? std::string() : say(row->no, context);
}

// MAYBE is tested before the yes and no words, so "MAYBE YES" gets the demand for a plain answer.
// A sentence with none of the words gives an empty result.
std::string answerYesNoQuestion(EngineContext& context, std::string_view sentence)
{
    auto& conversation = context.conversation;
    const auto has = [sentence](std::string_view word) { return text::containsKeyword(sentence, word); };
    const bool yes = std::any_of(kYesWords.begin(), kYesWords.end(), has);
    const bool no = has("NO");

    std::string result;
    if (has("MAYBE")) {
        result = "@JUST ANSWER YES OR NO!";
    } else if (yes && no) {
        result = "@JUST ANSWER YES OR NO, NOT BOTH!";
    } else if (yes || no) {
        // Copied before say runs, because a follow-up answer replaces the pending number.
        const int number = conversation.questionNumber;
        if (const auto* row = findRow(kQuestions, [number](const QuestionRow& r) { return r.number == number; })) {
            const auto& answer = yes ? row->yes : row->no;
            result = say(answer, context);
            // Tests the row's own number, as the conversation's may have changed by now. If the
            // formatted time starts with "08", the full reply is "@I'LL PICK YOU UP AT 08 59!".
            if (yes && row->number == kDateQuestion) {
                result += std::string(text::firstChars(formatTime(context.clock.now()), 2)) + " 59!";
            }
            // Returning here keeps the follow-up's number from being overwritten by the reset
            // below.
            if (answer.effects.question != 0) {
                return result;
            }
        }
    }
    // Reached by each path that asks no follow-up, including the two demands for a plain answer
    // and a number without a row. No row is numbered -1, so a later YES finds nothing to answer.
    conversation.questionNumber = -1;
    return result;
}

}  // namespace rixam
