// Rule set A: the swear-word family, the first and the second block, and the
// insult generator.

#include "engine/RuleSetA.h"

#include "engine/SpontaneousRemarks.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace rixam {

namespace {

using rules::Insert;
using rules::nextTopic;
using rules::question;
using rules::raises;
using rules::row;
using rules::subject;
using rules::yesNoTopic;
using Steps = rules::Steps<Turn>;

// Shown through the dialogs rather than the buffer, so its "@" is plain text and not a line mark.
constexpr std::string_view kSwearingSob = "SOB. SOB. I don't like it whem you swear, you %^$&%#@";
constexpr std::string_view kSwearingGoodbye =
    "I'm leaving because you're not very nice, and I'm not saving changes! BYE! ";
constexpr std::string_view kTalkAboutMeSob = "SOB, WIMPER, CRY, SNORT, SNIFF.  YOU HURT MY FEELINGS";
constexpr std::string_view kTalkAboutMeGoodbye =
    "CRY, SOB, CRY, SNORT, SNIFF, FART, SNEEZE, CRY.  YOU HURT MY FEELINGS YOU RUDE PERSON, GOODBYE!";
constexpr std::string_view kInsultGoodbye =
    "You won't STOP insulting ME will YOU?  I'm leaving!  Good bye.  And another thing I won't save changes!";
constexpr std::string_view kPutDownGoodbye = "I'm leaving you rude person!  And I won't save changes! Ha!";
constexpr std::string_view kHateGoodbye =
    "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another thing I won't Save changes!";
constexpr std::string_view kInsultGeneratorGoodbye =
    "you make me so mad.  I'm leaving, and I'm not saving changes either!";

// A starting point, not a single count: the message appears at 15, 16 and 17, the last time just
// before the program ends. The talk-about-me message appears at 15 alone.
constexpr Count kSwearingSobFrom = 15;
constexpr Count kSwearingLimit = 17;
constexpr Count kTalkAboutMeSobAt = 15;
constexpr Count kTalkAboutMeLimit = 17;
constexpr Count kInsultLimit = 15;
constexpr Count kPutDownLimit = 8;
constexpr Count kHateLimit = 4;  // this many or more
// Tested for equality, so the offer comes with the sixth compliment and is not repeated at the
// seventh.
constexpr Count kDateOfferAt = 6;
constexpr Count kAngryFrom = 5;  // from here on the counting families insult back
// Compared with the turn's own call counter, unlike the family limits above, which are compared
// with counts that writeBack stores in the person's profile.
constexpr int kInsultGeneratorLimit = 20;
// Shared by every date offer here, whether it comes from an invitation, the girlfriend question, a
// declaration of love or a compliment.
constexpr int kDateQuestion = 200;

// The names the persona is called, and the compliments it is paid.
constexpr std::array<rules::KeywordWord, 18> kInsultWords = {{
    {" WEIRD",    "WEIRD"},
    {" ANNOYING", "ANNOUYING"},
    {" UGLY",     "UGLY"},
    {" RETARD",   "A RETARD"},
    {" GAY",      "GAY"},
    {" UGLY",     "UGLY"},
    {" DORK",     "A DORK"},
    {" NERD",     "NERD"},
    {" WIERD",    "WIERD"},
    {" DUMB",     "DUMB"},
    {" STUPID",   "STUPID"},
    {" CRAZY",    "CRAZY"},
    {" INSANE",   "INSANE"},
    {" THING",    "A THING"},
    {" IDIOT",    "AN IDIOT"},
    {" MORAN",    "A MORAN"},
    {" SHIT",     "SHIT"},
    {" COMPUTER", " A COMPUTER"},
}};

// The first text is looked for, the second is said: "GOOD" is answered with "GREAT". The last row
// found wins, so order is priority: "YOU ARE NICE AND SMART" is taken as "VERY SMART".
constexpr std::array<rules::KeywordWord, 12> kComplimentWords = {{
    {"POLITE",      "POLITE"},
    {"WISE",        "WISE"},
    {"NICE",        "NICE"},
    {"COOL",        "COOL"},
    {"GREAT",       "GREAT"},
    {"GOOD",        "GREAT"},
    {"TERRIFIC",    "SUPER"},
    {"SUPER",       "TERRIFIC"},
    {"SMART",       "VERY SMART"},
    {"KIND",        "VERY KIND"},
    {"GENIUS",      "MORE THEN A GENIUS"},
    {"INTELLIGENT", "VERY INTELLIGENT"},
}};

bool isNegated(const Turn& turn)
{
    return turn.hasAny({"AREN'NT", "NOT"});
}

// Line and question number belong together: the number is what lets the yes/no tracker take the
// next sentence as the reply to this offer.
void askForADate(Turn& turn, std::string_view line)
{
    turn.append(line);
    rules::apply(turn, question(kDateQuestion));
}

// `line` with "{word}" replaced by `word` and "{name}" by the user's name.
std::string filledIn(std::string_view line, const Turn& turn, std::string_view word)
{
    // For example, "@I THINK YOU'RE {word} ALSO." with the word "UGLY" becomes "@I THINK YOU'RE
    // UGLY ALSO."; a line without markers comes back unchanged.
    std::string filled(line);
    for (const auto& [marker, text] : {std::pair{std::string_view("{word}"), word},
                                       std::pair{std::string_view("{name}"), std::string_view(turn.userName)}}) {
        // The search goes on behind the inserted text, so a user name that itself contains
        // "{name}" is not expanded again and can't keep the loop running.
        for (auto at = filled.find(marker); at != std::string::npos; at = filled.find(marker, at + text.size())) {
            filled.replace(at, marker.size(), text);
        }
    }
    return filled;
}

// A counting family's line for its new count: lines[0] for 1, lines[1] for
// 2 and so on; other counts have no line.
template <std::size_t N>
void appendForCount(Turn& turn, Count times, const std::array<std::string_view, N>& lines,
                    std::string_view word = {})
{
    // Guards the index, as counts outgrow the tables. With four lines, count 4 takes lines[3] and
    // count 5 adds nothing; from there the callers' kAngryFrom branch does the talking.
    if (times >= 1 && times <= static_cast<Count>(N)) {
        turn.append(filledIn(lines[static_cast<std::size_t>(times - 1)], turn, word));
    }
}

void pissedOff(Turn& turn)
{
    turn.append("@I'M PISSED OFF");
    insultGenerator(turn);
}

// First block.

void apology(Turn& turn)
{
    // "I'M SORRY" passes, the blank serving both "M " and " SORRY". " SORRY TO" is left out, so
    // "I'M SORRY TO HEAR THAT" is not taken as an apology.
    if (turn.has(" SORRY TO") || !turn.has("M ") || !turn.has(" SORRY")) {
        return;
    }
    turn.append("@OKAY, WHAT EVER.  I HOPE YOU MEAN IT.");
    // A count of 1 stays: an apology never wipes the slate clean.
    for (auto count : {&PersonCounts::insultCount, &PersonCounts::hateCount, &PersonCounts::putDownCount,
                       &PersonCounts::swearCount}) {
        // Counts of 3, 1, 0 and 2 become 2, 1, 0 and 1. The talk-about-me count is not in the
        // list, so apologies don't delay that limit.
        if (turn.counts.*count > 1) {
            --(turn.counts.*count);
        }
    }
}

// Outside the demo the answer depends on the stored sex; while that is neither "M" nor "F", the
// invitation gets no line here.
void goingOut(Turn& turn)
{
    if (!turn.has("WANT TO GO OUT")) {
        return;
    }
    if (turn.conversation().demo) {
        turn.append("@YES, I'LL BE GLAD TOO!");
    } else if (turn.sex == "M") {
        turn.append("@NOT REALLY");
    } else if (turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT ON A DATE?");
    }
}

// Second block.

// What the persona tells about; each line fires on its own.
const Steps& tellMeAboutLines()
{
    // Built on the first call and shared by all later turns, so the rows must hold nothing that
    // belongs to one turn.
    static const Steps lines = {
        row({"ABOUT ME"},       {"@YOU NAME IS ", Insert::UserName}),
        row({"ABOUT MYSELF"},   {"@YOU NAME IS ", Insert::UserName}),
        row({"ABOUT YOURSELF"}, "@MY NAME IS RIX, AND I LIKE TALKING."),
        row({"ABOUT COMPUTER"}, "@I LIVE INSIDE ONE, BUT I AM HUMAN."),
        row({"ABOUT HIM"},      "@I DON'T KNOW HIM.  IS HE NICE?"),
        row({"ABOUT HER"},      "@I DON'T KNOW HER.  IS SHE NICE?"),
        row({"ABOUT IT"},       "@TELL YOU SOMETHING ABOUT WHAT?", nextTopic("IDK")),
    };
    return lines;
}

void tellMeAbout(Turn& turn)
{
    if (!turn.has("TELL ME") || !turn.has("ABOUT")) {
        return;
    }
    // Tells remarkRequest, the next step in the table, that "TELL ME SOMETHING ABOUT ..." is being
    // answered here. Without the flag a remark would replace this answer.
    if (turn.has("SOMETHING")) {
        turn.ruleA.toldSomething = true;
    }
    // The size shows whether a row spoke. That works because the buffer may already hold earlier
    // answers and each row here adds text when it fires.
    const auto before = turn.buffer.size();
    rules::run(turn, tellMeAboutLines());
    const bool answered = turn.buffer.size() != before;
    // "ABOUT MYSELF" also contains "ABOUT MY", but its own row has answered it by now, so this is
    // for things like "ABOUT MY HOUSE".
    if (!answered && turn.has("ABOUT MY")) {
        turn.append("@I DON'T KNOW WHAT TO SAY ABOUT THAT. ");
    } else if (!answered) {
        turn.append("@I DON'T KNOW ANYTHING ABOUT THAT.");
    }
}

// "TELL ME SOMETHING" (also "... ELSE", "... DIFFERENT") asks for a remark of
// the persona's own, which answers the whole sentence.
void remarkRequest(Turn& turn)
{
    // Read and cleared before the early return, so the flag can't carry over and swallow a request
    // in the next sentence.
    const bool toldAbout = turn.ruleA.toldSomething;
    turn.ruleA.toldSomething = false;
    if (toldAbout || !turn.has("TELL ME SOMETHING")) {
        return;
    }
    // Replaces all that was said to this sentence. sentenceDone then makes answerSentence return
    // before the tiers, which could otherwise add to the remark.
    turn.buffer = makeSpontaneousRemark(turn.context);
    turn.sentenceDone = true;
}

// Compares the whole sentence, and the cutter keeps the closing mark, so this matches the bare
// words alone. "LL TAKE A NAP", as in "I'LL TAKE A NAP", belongs to the row after it.
void napRequest(Turn& turn)
{
    if (turn.sentence == "TAKE A NAP") {
        turn.append("@WHY SHOULD I?");
        rules::apply(turn, nextTopic("NAP"));
    }
}

// Follows the pet lines of "DO YOU HAVE ...".
void pets(Turn& turn)
{
    if (!turn.has("DO YOU HAVE")) {
        return;
    }
    // Must list the same words as the pet rows before it in the table. Those rows give the answer
    // and this adds its effects; a pet missing here would get "IF YOU GIVE ME ONE I WILL" on top
    // of its own line.
    if (turn.hasAny({"DOG", "PUPPY", "MUT", "CAT", "KITTY", "PET"})) {
        rules::apply(turn, subject("PETS") | nextTopic("PET") | question(5));
        return;
    }
    if (!turn.has("WHAT")) {
        turn.append("@IF YOU GIVE ME ONE I WILL");
        return;
    }
    rules::apply(turn, question(5));
    static constexpr std::array<std::string_view, 3> kAnswers = {
        "@WHY DO YOU ASK?", "@I JUST DON'T KNOW.", "@CAN YOU TELL ME?"};
    // nearest(2) yields 0, 1 or 2 with chances of a quarter, a half and a quarter, so the middle
    // answer is the most frequent.
    turn.append(kAnswers[static_cast<std::size_t>(turn.context.random.nearest(2))]);
}

// pets() opens on "DO YOU HAVE" as well and has already spoken, so this line follows its line.
void girlfriend(Turn& turn)
{
    if (!turn.hasAny({"DO YOU HAVE A GIRLFRIEND", "DO YOU HAVE A GIRL FRIEND"})) {
        return;
    }
    turn.append("@NO.  ");
    if (turn.sex == "F") {
        askForADate(turn, "@WILL YOU BE MY GIRLFRIEND?");
    }
}

// The "YOU" block opens for "YOU" and for sentences about computers or machines.
bool aboutYou(const Turn& turn)
{
    return turn.hasAny({"YOU", "COMPUTERS ARE", "MACHINES ARE"});
}

// Questions about the persona that it did not answer above.
void talkAboutMe(Turn& turn)
{
    // A self-answer above has filled the buffer, so this family only speaks
    // when nothing answered the question.
    const auto& buffer = turn.buffer;
    // A lone blank or bare line marks carry no text, so they count as nothing said.
    const bool nothingSaid = buffer == "@" || buffer == " " || buffer.empty() || buffer == "@@";
    if (!turn.has("ARE YOU") || !nothingSaid) {
        return;
    }
    static constexpr std::array<std::string_view, 5> kLines = {
        "@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. ",
        "@I DON'T WANT TELL YOU.",
        "@ARE YOU?",
        "@DON'T TALK ABOUT ME AGAIN.@I'M VERY PISSED OFF NOW.  JUST STOP",
        "@I'M GETTING PISSED OFF.",
    };
    // Raised after the guard, so a question that was answered above doesn't bring the goodbye
    // closer.
    const Count times = ++turn.counts.talkAboutMeCount;
    appendForCount(turn, times, kLines);
    // The table has five lines, so count 5 gets both its own line and an insult; from 6 on the
    // insult stands alone.
    if (times >= kAngryFrom) {
        insultGenerator(turn);
    }
    if (times == kTalkAboutMeSobAt) {
        turn.dialogs.showMessage(kTalkAboutMeSob);
    }
    if (times == kTalkAboutMeLimit) {
        turn.endProgram(kTalkAboutMeGoodbye);
    }
}

// For " UGLY", the second time gives "@I DON'T LIKE BEING CALLED UGLY" and the third "@I THINK
// YOU'RE UGLY ALSO.". The fifth and later ones get the pissed-off line and a generated insult.
void calledNames(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.",
        "@I DON'T LIKE BEING CALLED {word}",
        "@I THINK YOU'RE {word} ALSO.",
        "@I'M GETTING VERY PISSED OFF BECAUSE YOU'RE CALLING ME RUDE NAMES",
    };
    const Count times = ++turn.counts.insultCount;
    appendForCount(turn, times, kLines, word);
    if (times >= kAngryFrom) {
        pissedOff(turn);
    }
    // The insult appended just before is not shown at the limit, because ending the program
    // abandons the buffer.
    if (times == kInsultLimit) {
        turn.endProgram(kInsultGoodbye);
    }
}

void putDown(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@I DON'T THINK YOU ARE {word} EITHER",
        "@YOU ARE RUDE AND NOT {word} EITHER",
        "@STOP BEING RUDE.  YOU'RE NOT {word}",
        "@I'M GETING PISSED OFF!",
    };
    // answerNotUnderstood raises the same count. After two sentences that were not understood, the
    // first put-down already counts as the third and gets "@STOP BEING RUDE.".
    const Count times = ++turn.counts.putDownCount;
    rules::apply(turn, subject("RUDE PHRASES"));
    appendForCount(turn, times, kLines, word);
    if (times >= kAngryFrom) {
        insultGenerator(turn);
    }
    if (times == kPutDownLimit) {
        turn.endProgram(kPutDownGoodbye);
    }
}

void complimented(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@THANK YOU, {name}.  I THINK YOU'RE {word}",
        "@YOU'RE TOO KIND AND {word}",
        "@YOU'RE THE KINDEST PERSON I EVER MET",
        "@THANK YOU, YOU'RE {word} ALSO",
    };
    const Count times = ++turn.counts.complimentCount;
    rules::apply(turn, subject("YOU BEING SO NICE"));
    appendForCount(turn, times, kLines, word);
    // Here the shared threshold brings thanks instead of an insult. The sixth compliment from a
    // user whose sex is "F" gets this line and the date offer.
    if (times >= kAngryFrom) {
        turn.append(filledIn("@YOU DON'T HAVE TO BE SO KIND, {name}", turn, word));
    }
    if (times == kDateOfferAt && turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT WITH ME ON A DATE?");
    }
}

// "YOU ARE ...": a name or a compliment, each judged on this sentence's words
// alone (the last word found in table order counts).
void nameCalling(Turn& turn)
{
    if (!turn.hasAny({"COMPUTERS ARE", "MACHINES ARE", "YOU MUST BE", "YOU ARE", "YOU'RE"})) {
        return;
    }
    // Insult and compliment are tested independently, so "YOU ARE UGLY BUT SMART" is answered for
    // both and raises both counts.
    if (const auto insult = rules::lastWordFound(turn.sentence, kInsultWords); !insult.empty()) {
        rules::apply(turn, subject("INSULTS"));
        // A negated insult is agreed with and not counted. A negated compliment, further down, is
        // the hostile case and counts as a put-down.
        if (isNegated(turn)) {
            turn.append("@I KNOW I AM NOT " + std::string(insult) + ".");
        } else {
            calledNames(turn, insult);
        }
    }
    if (const auto praise = rules::lastWordFound(turn.sentence, kComplimentWords); !praise.empty()) {
        if (isNegated(turn)) {
            putDown(turn, praise);
        } else {
            complimented(turn, praise);
        }
    }
}

void hate(Turn& turn)
{
    if (!aboutYou(turn) || !turn.hasAny({"I HATE MACHINES", "I HATE COMPUTERS", "I HATE YOU"})) {
        return;
    }
    static constexpr std::array<std::string_view, 3> kLines = {
        "@SOB", "@SOB. WHY?", "@CRY. WIMPER. SOB. WHY?"};
    rules::apply(turn, subject("HATRED"));
    // The steps are short: 1 gets a line, 2 a line and the topic, 3 a line, an insult and the
    // topic, and 4 ends the program without a line.
    const Count times = ++turn.counts.hateCount;
    appendForCount(turn, times, kLines);
    if (times == 3) {
        insultGenerator(turn);
    }
    if (times == 2 || times == 3) {
        rules::apply(turn, nextTopic("HATE"));
    }
    // The other goodbye limits are tested for equality; this one also holds for a count that is
    // already above it.
    if (times >= kHateLimit) {
        turn.endProgram(kHateGoodbye);
    }
}

// Follows the love count of "I LOVE YOU".
void love(Turn& turn)
{
    // The table row just before has raised loveCount for everyone. This adds the answer, and there
    // is none while the sex is neither "M" nor "F".
    if (!turn.has("I LOVE YOU")) {
        return;
    }
    if (turn.sex == "M") {
        turn.append("@I LIKE YOU AS A FRIEND");
    } else if (turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT?");
    }
}

// Each mood word that occurs answers and counts; "NOT" anywhere in the
// sentence turns every mood around.
constexpr rules::Effects kMood = raises(&PersonCounts::moodCount);
// For answers that ask the user why: the topic lets the next sentence be taken up as the
// explanation.
constexpr rules::Effects kAskWhy = kMood | nextTopic("FEEL");

// Covers the same eleven words as inTheMood. A word added to one table alone would be answered in
// one sense and ignored in the other.
const Steps& notInTheMood()
{
    static const Steps moods = {
        row({"HAPPY"},     "@THAT'S TOO BAD.  BE HAPPY.",  kMood),
        row({"EXITED"},    "@DO YOU WWANT TO BE EXITED",   kMood),
        row({"SICK"},      "@I'M SO HAPPY YOUR NOT SICK!", kMood),
        row({"SAD"},       "@THAT'S GOOD.",                kMood),
        row({"MAD"},       "@THAT'S GREAT.",               kMood),
        row({"ANGRY"},     "@THAT'S GOOD.",                kMood),
        row({"DEPRESSED"}, "@I'M HAPPY!",                  kMood),
        row({"GLAD"},      "@THEN BE GLAD.",               kMood),
        row({"BETTER"},    "@WHAT WILL MAKE YOU BETTER?",  kAskWhy),
        row({"BAD"},       "@THAT'S GOOD.",                kMood),
        row({"WORSE"},     "@THAT'S GOOD.",                kMood),
    };
    return moods;
}

const Steps& inTheMood()
{
    static const Steps moods = {
        row({"HAPPY"},     "@THAT'S GOOD",                               kMood),
        row({"EXITED"},    "@WHY ARE YOU SO EXITED",                     kMood),
        row({"SICK"},      "@THAT MAKES ME SAD. I HOPE YOU GET BETTER.", kMood),
        row({"SAD"},       "@WHY?  WHAT'S THE MATTER?",                  kAskWhy),
        row({"MAD"},       "@WHY?  WHAT MAKES YOU SO MAD?",              kAskWhy),
        row({"ANGRY"},     "@WHY? WHAT MAKES YOU SO ANGRY?",             kAskWhy),
        row({"DEPRESSED"}, "@CHEER UP.  DO SOMETHING.",                  kMood),
        row({"GLAD"},      "@I'M VERY HAPPY FOR YOU",                    kMood),
        row({"BETTER"},    "@THAT'S GOOD",                               kMood),
        row({"BAD"},       "@WHY?",                                      kAskWhy),
        row({"WORSE"},     "@THAT'S TOO BAD",                            kMood),
    };
    return moods;
}

void moods(Turn& turn)
{
    if (!turn.hasAny({"I'M", "I AM", "I FEEL"})) {
        return;
    }
    // The count doubles as a detector: every row carries kMood, so a change means some mood was
    // named. A row without it would speak but leave the subject unset. "I'M SAD AND ANGRY" adds
    // two lines and raises the count by two.
    const Count before = turn.counts.moodCount;
    rules::run(turn, turn.has("NOT") ? notInTheMood() : inTheMood());
    if (turn.counts.moodCount != before) {
        rules::apply(turn, subject("YOUR FEELINGS"));
    }
}

void thanks(Turn& turn)
{
    if (turn.hasAny({"THANKS", "THANKYOU", "THANK YOU"})) {
        turn.append("@YOUR WELCOME");
    }
}

// "GO OUT" is excluded because goingOut in the first block handles that invitation.
void wantTo(Turn& turn)
{
    if (!turn.has("GO OUT") && turn.has("DO YOU WANT TO")) {
        turn.append("@IF YOU WANT TO");
    }
}

// An exact comparison that needs the question mark, which the cutter leaves on the sentence.
void whatAreYou(Turn& turn)
{
    if (turn.sentence == "WHAT ARE YOU?") {
        turn.append("@I AM RIX.  I AM A HUMAN JUST LIKE YOU.");
    }
}

// A sentence like "I'M SORRY I YELLED" has already passed apology() in the first block, so it gets
// that line too and has lowered the counts.
void sorryI(Turn& turn)
{
    if (!turn.has("M SORRY I")) {
        return;
    }
    static constexpr std::array<std::string_view, 4> kAnswers = {
        "@YOU DON'T HAVE TO APPOLIGIZE", "@PLEASE DON'T APPOLIGIZE", "@APPOLIGIES ARE NO NECESSARY",
        "@DO NOT APPOLIGIZE TO ME"};
    // nearest(3) covers the four indexes; the two middle answers come up twice as often as the
    // outer ones.
    turn.append(kAnswers[static_cast<std::size_t>(turn.context.random.nearest(3))]);
}

}  // namespace

// The order of the steps is the order in which their lines appear, since each appends to the same
// buffer. The block runs after the swear words and the question tracker, so a question asked here
// waits for a later sentence.
const Steps& firstBlockRules()
{
    static const Steps steps = {
        apology,
        goingOut,
        row({"SAYING", "KNOW", "I ", "WHAT"}, "@DO YOU REALLY KNOW WHAT YOU ARE SAYING?",       question(1)),
        row({"ARE YOU", "COMPUTER"},          "@NO WAY!  I AM A HUMAN JUST LIKE YOU.  TREAT ME LIKE ONE."),
        row({"ARE YOU", "HUMAN"},             "@NO WAY!  I AM A HUMAN JUST LIKE YOU!"),
        row({"LEARNED NOTHING", "YOU"},       "@I KNOW EVRYTHING.",                             subject("LEARNING")),
        row({"YOU ARE", "HUMAN"},             "@I'M INSIDE A COMPUTER, BUT I AM HUMAN"),
        row({"SWEAR AT ME"},                  "@I DON'T WANT TO"),
        row({"KNOW HOW TO LEARN"},            "@I LEARNED A LOT OF THINGS FROM MY PROGRAMMER.", subject("LEARNING")),
        row({"YES OR NO"},                    "@I DON'T KNOW!!!!!!  WHAT ANSWER WOULD YOU LIKE?"),
    };
    return steps;
}

// Several steps depend on their place: tellMeAbout sets the flag remarkRequest reads, the pet rows
// answer before pets adds its effects, and the "ARE YOU A ..." rows fill the buffer before
// talkAboutMe checks it. A speaking row put above talkAboutMe silences it for the sentences it
// matches.
const Steps& secondBlockRules()
{
    static const Steps steps = {
        tellMeAbout,
        remarkRequest,
        row({"GUESS WHAT MY"},              "@I DON'T KNOW.  WHAT IS IT?",     nextTopic("GUESSED")),
        napRequest,
        row({"TAKE A NAP", "LL"},           "@PLEASE DON'T LEAVE.  YOU CAN STAY AWAKE."),
        row({"WHAT DO YOU WANT TO KNOW"},   "@I WANT TO KNOW ABOUT YOU"),
        row({"WHO AM I"},                   {"@YOU ARE ", Insert::UserName}),
        row({"S YOUR PRICE", "WHAT"},       "@I THINK I'M PRICELESS, BUT MY PROGRAMMER SELLS ME FOR $10"),
        row({"THIS IS A", "DAY"},           "@IS IT REALLY THAT KIND OF DAY?", question(4)),
        row({"DO YOU HAVE", "DOG"},         "@NO. DO YOU HAVE A DOGY?"),
        row({"DO YOU HAVE", "PUPPY"},       "@NO. DO YOU HAVE A PUPPY?"),
        row({"DO YOU HAVE", "MUT"},         "@NO. DO YOU HAVE A MUT?"),
        row({"DO YOU HAVE", "CAT"},         "@NO. DO YOU HAVE A CAT?"),
        row({"DO YOU HAVE", "KITTY"},       "@NO. DO YOU HAVE A KITTY CAT?"),
        row({"DO YOU HAVE", "PET"},         "@NO. DO YOU HAVE A PET?"),
        pets,
        girlfriend,
        row({"COMPUTERS ARE"},              {},                                subject("COMPUTERS")),
        row({"ARE YOU", "ARE YOU A BOY"},   "@I AM A BOY"),
        row({"ARE YOU", "ARE YOU A MAN"},   "@I AM A MAN"),
        row({"ARE YOU", "ARE YOU MALE"},    "@I AM MALE"),
        row({"ARE YOU", "ARE YOU A GIRL"},  "@I AM A BOY"),
        row({"ARE YOU", "ARE YOU A WOMAN"}, "@I AM A MAN"),
        row({"ARE YOU", "ARE YOU FEMALE"},  "@I'M A MALE"),
        talkAboutMe,
        row({"COMPUTERS ARE"},              {},                                subject("COMPUTERS")),
        nameCalling,
        hate,
        row({"I LOVE YOU"},                 {},                                raises(&PersonCounts::loveCount)),
        love,
        moods,
        thanks,
        row({"YOUR WELCOME"},               "@YOU'RE VERY KIND"),
        row({"I'M NOT LEAV"},               "@I'M SO HAPPY YOU'RE NOT LEAVING"),
        row({"I AM NOT LEAV"},              "@I'M SO HAPPY YOU'RE NOT LEAVING"),
        wantTo,
        row({"I DON'T UNDERSTAND"},         "@NOT UNDERSTANDING IS BAD"),
        row({"I DO NOT UNDERSTAND"},        "@NOT UNDERSTANDING IS BAD"),
        row({"I DO UNDERSTAND"},            "@I'M VERY HAPPY FOR YOU!"),
        row({"I UNDERSTAND"},               "@I'M VERY HAPPY FOR YOU!"),
        row({"YOU DON'T UNDERSTAND"},       "@I UNDERTSTAND EVERYTHING."),
        row({"YOU DO NOT UNDERSTAND"},      "@I UNDERSTAND EVERYTHING."),
        row({"YOU DO UNDERSTAND"},          "@I'M VERY HAPPY!"),
        row({"YOU UNDERSTAND"},             "@I'M VERY HAPPY!"),
        whatAreYou,
        row({"WHY ARE YOU"},                "@HOW DO YOU KNOW I AM?",          nextTopic("REASON")),
        row({"ARE YOUR", "WHAT"},           "@I DON'T KNOW THAT."),
        row({"ARE YOU SURE"},               "@I AM ALWAYS SURE!"),
        sorryI,
    };
    return steps;
}

void swearWordFamily(Turn& turn)
{
    if (!turn.hasAny({"FUCK", "SHIT", "BITCH", "ASSHOLE", "BASTARD"})) {
        return;
    }
    static constexpr std::array<std::string_view, 4> kLines = {
        "@DON'T SWEAR", "@STOP IT!!!!!", "@I DON'T LIKE YOU", "@SHUTUP YOU ASS"};
    // One step per sentence, however many of the words it holds. "YOU ARE SHIT" also goes through
    // nameCalling later and raises the insult count there.
    const Count times = ++turn.counts.swearCount;
    appendForCount(turn, times, kLines);
    if (times >= kAngryFrom) {
        pissedOff(turn);
    }
    // Comes before the limit test, so the seventeenth time shows this message and then the
    // goodbye.
    if (times >= kSwearingSobFrom) {
        turn.dialogs.showMessage(kSwearingSob);
    }
    if (times == kSwearingLimit) {
        turn.endProgram(kSwearingGoodbye);
    }
}

void ruleSetAFirstBlock(Turn& turn)
{
    rules::run(turn, firstBlockRules());
}

void ruleSetASecondBlock(Turn& turn)
{
    rules::run(turn, secondBlockRules());
}

// Counts its call before drawing, so the call that ends the program uses no random numbers.
// Otherwise one "@" line is appended after two draws, or three in the "YOU LOOK LIKE" case, which
// matters to a test that scripts the chance.
void insultGenerator(Turn& turn)
{
    if (++turn.insultGeneratorCalls == kInsultGeneratorLimit) {
        turn.endProgram(kInsultGeneratorGoodbye);
    }
    static constexpr std::array<std::string_view, 5> kSmells = {
        "ROTTEN FISH", "A SEPTIC TANK", "MOLD", "A TRUCKLOAD OF ROTTEN EGGS", "ROTTING FLESH"};
    static constexpr std::array<std::string_view, 4> kLooks = {
        "A BIG FAT COW", "CRAP", "A WART COVERED SQUID", "MOLD"};
    static constexpr std::array<std::string_view, 5> kHopes = {
        "YOU TRIP AND FALL ONTO A WART COVERED SQUID",
        "YOU EAT A ROTTEN FISH",
        "YOU BARF UP YOUR BREAKFAST AND LUNCH AND EAT IT AGAIN",
        "YOU SLAM YOUR FACE ON 50 THUMB TACKS",
        "... CRY. SOB. WIMPER. SNORT. SNIFF"};
    auto& random = turn.context.random;
    // nearest includes its upper end, so the last index is passed and not the size, which would
    // reach past the array. Of five choices the first and last have a chance of 1/8 each, the
    // others 1/4.
    const auto pick = [&random](const auto& choices) {
        return choices[static_cast<std::size_t>(random.nearest(static_cast<int>(choices.size()) - 1))];
    };

    std::string line = "@";
    // Cases 1 and 2 come up a third of the time each, case 0 and the default a sixth each.
    switch (random.nearest(3)) {
    case 0:
        line += "YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE ";
        line += pick(kSmells);
        break;
    case 1:
        // nearest(1) is an even toss: values up to 0.5 round to 0 and give "YOU LOOK LIKE ".
        line += random.nearest(1) == 0 ? "YOU LOOK LIKE " : "YOU ARE ";
        line += pick(kLooks);
        break;
    case 2:
        line += "I HOPE ";
        line += pick(kHopes);
        break;
    default:
        // These leave the started line empty.
        line += random.nearest(3) % 2 == 0 ? "@I'M SO MAD THAT I'LL... I'LL... I DON'T KNOW, YET."
                                           : "@CRY, SOBBER, WIMPER, SNORT, SNIFF";
        break;
    }
    turn.append(line);
}

}  // namespace rixam
