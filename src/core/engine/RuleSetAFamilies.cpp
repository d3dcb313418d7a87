// Rule set A's families given as code, in the order they stand in the
// tables of RuleSetARows.cpp, and the calls that run each table.

#include "engine/RuleSetA.h"

#include "engine/RuleSetAFamilies.h"
#include "engine/SpontaneousRemarks.h"
#include "util/Text.h"

#include <array>
#include <cmath>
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
using Steps = rules::Steps<Turn>;

// Passed to dialogs.showMessage rather than appended to the reply. The "Goodbye" texts below go to
// turn.endProgram instead.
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

// These limits are compared with the count that raise returns for the current sentence. Swearing
// shows its message at 15, 16 and 17, and the goodbye follows the message at 17.
constexpr Count kSwearingSobFrom = 15;
constexpr Count kSwearingLimit = 17;
// Tested for equality, so the message appears at 15 alone and not at 16 or 17, unlike the swearing
// message.
constexpr Count kTalkAboutMeSobAt = 15;
constexpr Count kTalkAboutMeLimit = 17;
constexpr Count kInsultLimit = 15;
constexpr Count kPutDownLimit = 8;
constexpr Count kHateLimit = 4;  // this many or more
constexpr Count kDateOfferAt = 6;
constexpr Count kAngryFrom = 5;  // from here on the counting families insult back
// Compared with turn.insultGeneratorCalls, not with a person's count, so calls from different
// families add up towards the same limit.
constexpr int kInsultGeneratorLimit = 20;
constexpr int kDateQuestion = 200;

// Looks at the whole sentence, not at the word next to the insult or compliment, so one "NOT"
// turns around both kinds in nameCalling.
bool isNegated(const Turn& turn)
{
    return turn.hasAny({"AREN'NT", "NOT"});
}

// Keeps the spoken line and its question number together. A caller that only appended the line
// would ask without setting the question that goes with it.
void askForADate(Turn& turn, std::string_view line)
{
    turn.append(line);
    rules::apply(turn, question(kDateQuestion));
}

// `line` with "{word}" replaced by `word` and "{name}" by the user's name.
std::string filledIn(std::string_view line, const Turn& turn, std::string_view word)
{
    // The lines are constant views, so the markers are filled in on a copy. With the word "NICE"
    // and the user name "ANN", "@THANK YOU, {name}.  I THINK YOU'RE {word}" becomes "@THANK YOU,
    // ANN.  I THINK YOU'RE NICE".
    std::string filled(line);
    for (const auto& [marker, text] : {std::pair{std::string_view("{word}"), word},
                                       std::pair{std::string_view("{name}"), std::string_view(turn.userName)}}) {
        // The search resumes behind the inserted text. Starting again at the same place would loop
        // forever if the user's name itself contained "{name}".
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
    // With four lines, a count of 4 takes lines[3] and a count of 5 appends nothing, which is
    // where kAngryFrom takes over. The range test also keeps a count of 0 from becoming index -1.
    if (times >= 1 && times <= static_cast<Count>(N)) {
        turn.append(filledIn(lines[static_cast<std::size_t>(times - 1)], turn, word));
    }
}

// Appends the line chosen by a draw; a draw with no line appends nothing.
template <std::size_t N>
void appendChosen(Turn& turn, const std::array<std::string_view, N>& lines, int chosen)
{
    // The sign is tested before the cast, because a negative draw would turn into a huge unsigned
    // index.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < N) {
        turn.append(lines[static_cast<std::size_t>(chosen)]);
    }
}

// The stronger reaction, used for insults and swearing. It adds two lines, its own and a generated
// one, and the call moves insultGeneratorCalls towards its limit.
void pissedOff(Turn& turn)
{
    turn.append("@I'M PISSED OFF");
    insultGenerator(turn);
}

}  // namespace

namespace ruleSetA {

// ---- First block ------------------------------------------------------------

void apology(Turn& turn)
{
    // "I'M SORRY" passes: "M " comes from "I'M " and " SORRY" follows it. "I'M SORRY TO HEAR THAT"
    // stops here because it holds " SORRY TO", so it lowers no counts.
    if (turn.has(" SORRY TO") || !turn.has("M ") || !turn.has(" SORRY")) {
        return;
    }
    turn.append("@OKAY, WHAT EVER.  I HOPE YOU MEAN IT.");
    // A count of 1 stays: an apology never wipes the slate clean.
    for (auto count : {&PersonCounts::insultCount, &PersonCounts::hateCount, &PersonCounts::putDownCount,
                       &PersonCounts::swearCount}) {
        // Lowering a count makes its family repeat a step: an insult count of 5 drops to 4, so the
        // next insult brings it to 5 again. The talkAboutMe count is not in the list and is not
        // lowered here.
        if (turn.counts.*count > 1) {
            --(turn.counts.*count);
        }
    }
}

void goingOut(Turn& turn)
{
    if (!turn.has("WANT TO GO OUT")) {
        return;
    }
    // The demo is tested first, so its answer ignores the person's sex and sets no date question.
    // Outside the demo, a sex other than "M" or "F" gets no answer.
    if (turn.conversation().demo) {
        turn.append("@YES, I'LL BE GLAD TOO!");
    } else if (turn.sex == "M") {
        turn.append("@NOT REALLY");
    } else if (turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT ON A DATE?");
    }
}

// ---- Second block -----------------------------------------------------------

namespace {

// What the persona tells about; each line fires on its own.
const Steps& tellMeAboutLines()
{
    // Built on the first call and kept, so later calls return a reference to the same rows.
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

}  // namespace

// Answers "TELL ME ... ABOUT ..." from the rows above, with two fallbacks when none of them spoke.
// It must run before remarkRequest, which reads the flag set here.
void tellMeAbout(Turn& turn)
{
    if (!turn.has("TELL ME") || !turn.has("ABOUT")) {
        return;
    }
    // "TELL ME SOMETHING ABOUT COMPUTERS" also holds the words remarkRequest looks for. The flag
    // makes that family stand back, so it does not replace the answer given here with a remark.
    if (turn.has("SOMETHING")) {
        turn.ruleA.toldSomething = true;
    }
    // The buffer may already hold text from earlier rules, so a change in its length, not its
    // being filled, shows whether a row answered.
    const auto before = turn.buffer.size();
    rules::run(turn, tellMeAboutLines());
    const bool answered = turn.buffer.size() != before;
    // "ABOUT MYSELF" contains "ABOUT MY" too, but its row has already answered, so this fallback
    // is left for things like "ABOUT MY CAR".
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
    // The flag is read and cleared before any return, so that it cannot hold back a remark request
    // in a later sentence.
    const bool toldAbout = turn.ruleA.toldSomething;
    turn.ruleA.toldSomething = false;
    if (toldAbout || !turn.has("TELL ME SOMETHING")) {
        return;
    }
    // Assigned, not appended: whatever earlier rules wrote for this sentence is thrown away.
    turn.buffer = makeSpontaneousRemark(turn.context);
    turn.sentenceDone = true;
}

void napRequest(Turn& turn)
{
    // Compares the whole sentence, so any further word or punctuation mark keeps this answer from
    // being given.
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
    // This branch sets the subject, topic and question but appends no text of its own. Returning
    // here also keeps the general answers below from being added for a pet.
    if (turn.hasAny({"DOG", "PUPPY", "MUT", "CAT", "KITTY", "PET"})) {
        rules::apply(turn, subject("PETS") | nextTopic("PET") | question(5));
        return;
    }
    // "DO YOU HAVE A CAR" gets this offer, while a sentence that also holds "WHAT" goes on to the
    // drawn answers.
    if (!turn.has("WHAT")) {
        turn.append("@IF YOU GIVE ME ONE I WILL");
        return;
    }
    rules::apply(turn, question(5));
    static constexpr std::array<std::string_view, 3> kAnswers = {
        "@WHY DO YOU ASK?", "@I JUST DON'T KNOW.", "@CAN YOU TELL ME?"};
    // The draw is used directly as an index, so the argument of nearest must stay one below the
    // number of answers.
    turn.append(kAnswers[static_cast<std::size_t>(turn.context.random.nearest(2))]);
}

void girlfriend(Turn& turn)
{
    if (!turn.hasAny({"DO YOU HAVE A GIRLFRIEND", "DO YOU HAVE A GIRL FRIEND"})) {
        return;
    }
    turn.append("@NO.  ");
    // The "NO" is given to everyone; only the line that follows it, with its date question,
    // depends on the sex.
    if (turn.sex == "F") {
        askForADate(turn, "@WILL YOU BE MY GIRLFRIEND?");
    }
}

// Questions about the persona that it did not answer above.
void talkAboutMe(Turn& turn)
{
    // A self-answer above has filled the buffer, so this family only speaks
    // when nothing answered the question.
    const auto& buffer = turn.buffer;
    // The buffer can hold a blank or bare "@" marks without any words, so these forms count as
    // silence as well as an empty buffer.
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
    // Counts 1 to 5 each have a line, so the fifth question gets both its line and a first
    // generated insult. From 6 on only insults are added, with the message at 15 and the end of
    // the program at 17.
    const Count times = raise(turn.counts.talkAboutMeCount);
    appendForCount(turn, times, kLines);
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

namespace {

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

// The left word is searched for and the right one is put into the reply. These keywords have no
// leading blank, so "KIND" is also found in "KINDEST", whereas " THING" in the insult table is not
// found in "SOMETHING". Order matters: "NICE AND SMART" gives "VERY SMART", because "SMART" stands
// later in the table.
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

// Counts 1 to 4 take a line, 5 and up call pissedOff, and 15 ends the program. Only the second and
// third lines use the word: " IDIOT" at count 2 gives "@I DON'T LIKE BEING CALLED AN IDIOT", which
// is why the table's words carry their article.
void calledNames(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.",
        "@I DON'T LIKE BEING CALLED {word}",
        "@I THINK YOU'RE {word} ALSO.",
        "@I'M GETTING VERY PISSED OFF BECAUSE YOU'RE CALLING ME RUDE NAMES",
    };
    const Count times = raise(turn.counts.insultCount);
    appendForCount(turn, times, kLines, word);
    if (times >= kAngryFrom) {
        pissedOff(turn);
    }
    if (times == kInsultLimit) {
        turn.endProgram(kInsultGoodbye);
    }
}

// Reached by a negated compliment. "YOU ARE NOT SMART" passes "VERY SMART" as the word, and at
// count 1 the reply is "@I DON'T THINK YOU ARE VERY SMART EITHER". Counts 5 to 8 bring generated
// insults, and 8 also ends the program.
void putDown(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@I DON'T THINK YOU ARE {word} EITHER",
        "@YOU ARE RUDE AND NOT {word} EITHER",
        "@STOP BEING RUDE.  YOU'RE NOT {word}",
        "@I'M GETING PISSED OFF!",
    };
    const Count times = raise(turn.counts.putDownCount);
    rules::apply(turn, subject("RUDE PHRASES"));
    appendForCount(turn, times, kLines, word);
    if (times >= kAngryFrom) {
        insultGenerator(turn);
    }
    if (times == kPutDownLimit) {
        turn.endProgram(kPutDownGoodbye);
    }
}

// Has no upper limit: after the four lines, each further compliment gets the same reply with the
// user's name.
void complimented(Turn& turn, std::string_view word)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@THANK YOU, {name}.  I THINK YOU'RE {word}",
        "@YOU'RE TOO KIND AND {word}",
        "@YOU'RE THE KINDEST PERSON I EVER MET",
        "@THANK YOU, YOU'RE {word} ALSO",
    };
    const Count times = raise(turn.counts.complimentCount);
    rules::apply(turn, subject("YOU BEING SO NICE"));
    appendForCount(turn, times, kLines, word);
    if (times >= kAngryFrom) {
        turn.append(filledIn("@YOU DON'T HAVE TO BE SO KIND, {name}", turn, word));
    }
    // An equality test, so the offer comes with the sixth compliment and is not repeated at the
    // seventh.
    if (times == kDateOfferAt && turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT WITH ME ON A DATE?");
    }
}

}  // namespace

// "YOU ARE ...": a name or a compliment, each judged on this sentence's words
// alone (the last word found in table order counts).
void nameCalling(Turn& turn)
{
    if (!turn.hasAny({"COMPUTERS ARE", "MACHINES ARE", "YOU MUST BE", "YOU ARE", "YOU'RE"})) {
        return;
    }
    // Insults and compliments are looked up separately, so one sentence can trigger both. "YOU ARE
    // UGLY BUT SMART" raises the insult count and then the compliment count.
    if (const auto insult = rules::lastWordFound(turn.sentence, kInsultWords); !insult.empty()) {
        rules::apply(turn, subject("INSULTS"));
        // A denied insult such as "YOU ARE NOT STUPID" is agreed with and leaves insultCount
        // alone; a denied compliment below does raise a count, in putDown.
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

namespace {

// The "YOU" block opens for "YOU" and for sentences about computers or machines.
bool aboutYou(const Turn& turn)
{
    return turn.hasAny({"YOU", "COMPUTERS ARE", "MACHINES ARE"});
}

}  // namespace

void hate(Turn& turn)
{
    // Both tests must hold. "I HATE YOU" satisfies them by itself, while "I HATE MACHINES" needs
    // "YOU" or one of the "... ARE" phrases elsewhere in the sentence.
    if (!aboutYou(turn) || !turn.hasAny({"I HATE MACHINES", "I HATE COMPUTERS", "I HATE YOU"})) {
        return;
    }
    static constexpr std::array<std::string_view, 3> kLines = {
        "@SOB", "@SOB. WHY?", "@CRY. WIMPER. SOB. WHY?"};
    rules::apply(turn, subject("HATRED"));
    // The first time brings only a sob, the second also sets the topic, and the third adds a
    // generated insult to both. The fourth has no line and ends the program.
    const Count times = raise(turn.counts.hateCount);
    appendForCount(turn, times, kLines);
    if (times == 3) {
        insultGenerator(turn);
    }
    if (times == 2 || times == 3) {
        rules::apply(turn, nextTopic("HATE"));
    }
    // Written with >= so that a count already above 4 still ends the program; an equality test
    // would let it pass in silence.
    if (times >= kHateLimit) {
        turn.endProgram(kHateGoodbye);
    }
}

// Follows the love count of "I LOVE YOU".
void love(Turn& turn)
{
    if (!turn.has("I LOVE YOU")) {
        return;
    }
    // A person whose sex is neither "M" nor "F" gets no line from this family.
    if (turn.sex == "M") {
        turn.append("@I LIKE YOU AS A FRIEND");
    } else if (turn.sex == "F") {
        askForADate(turn, "@DO YOU WANT TO GO OUT?");
    }
}

namespace {

// Each mood word that occurs answers and counts; "NOT" anywhere in the
// sentence turns every mood around.
constexpr rules::Effects kMood = raises(&PersonCounts::moodCount);

// For moods whose answer asks something back: it counts like kMood and also sets the topic for the
// person's reply.
constexpr rules::Effects kAskWhy = kMood | nextTopic("FEEL");

// Holds the same eleven keywords as inTheMood. A mood added to only one of the two tables would go
// unanswered whenever the sentence calls for the other.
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

}  // namespace

void moods(Turn& turn)
{
    if (!turn.hasAny({"I'M", "I AM", "I FEEL"})) {
        return;
    }
    // A raised count is the sign that a row matched, so every mood row must carry kMood or
    // kAskWhy. A row without them would answer but leave the subject unchanged.
    const Count before = turn.counts.moodCount;
    // "I'M SAD AND ANGRY" runs through inTheMood, gets two answers and raises moodCount twice.
    // With "NOT" in the sentence the other table is used for both words.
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

void wantTo(Turn& turn)
{
    // "DO YOU WANT TO GO OUT" is left to goingOut, which has its own answers for it.
    if (!turn.has("GO OUT") && turn.has("DO YOU WANT TO")) {
        turn.append("@IF YOU WANT TO");
    }
}

void whatAreYou(Turn& turn)
{
    // The question mark is part of the comparison, so the same words without it do not match.
    if (turn.sentence == "WHAT ARE YOU?") {
        turn.append("@I AM RIX.  I AM A HUMAN JUST LIKE YOU.");
    }
}

void sorryI(Turn& turn)
{
    // Takes sentences like "I'M SORRY I SAID THAT". A plain "I'M SORRY" does not match here and is
    // left to apology and sorry.
    if (!turn.has("M SORRY I")) {
        return;
    }
    static constexpr std::array<std::string_view, 4> kAnswers = {
        "@YOU DON'T HAVE TO APPOLIGIZE", "@PLEASE DON'T APPOLIGIZE", "@APPOLIGIES ARE NO NECESSARY",
        "@DO NOT APPOLIGIZE TO ME"};
    turn.append(kAnswers[static_cast<std::size_t>(turn.context.random.nearest(3))]);
}

// ---- Tier 2 -----------------------------------------------------------------

void hardwareLine(Turn& turn)
{
    if (turn.has("DO YOU HAVE")) {
        turn.append("@I HAVE A MONITER, KEYBOARD, MOUSE, SOME OTHER JUNK, BUT I AM HUMAN.");
    }
}

// The user's name is the keyword (an empty name is found in every sentence).
// Denying it asks for the new name, which the person keeps from now on.
void nameRule(Turn& turn)
{
    if (!turn.has(turn.userName)) {
        return;
    }
    // Merely mentioning the name is answered above and changes nothing; only a sentence that also
    // holds a denial opens the name dialog.
    if (!turn.hasAny({"I'M NOT", "I AM NOT"})) {
        turn.append("@I KNOW YOU'RE " + turn.userName);
        return;
    }
    auto& profile = turn.conversation().profile;
    const std::string oldName = profile.name;
    const std::string answer =
        turn.dialogs.askText("NAME CHANGING", "YOU'RE NOT " + oldName + "?  THEN WHAT'S YOUR ``NEW NAME''?");
    // The name is searched for in sentences by nameRule and compared with "RIX" below, both in
    // upper case, so the typed answer is brought into that form and stripped of outer blanks.
    std::string newName(text::trimBlanks(text::toUpper(answer)));

    // Replaces anything earlier rules wrote. The greeting is built before the check for "RIX", so
    // a person who types that name is greeted with it although "NIX" is what gets stored.
    turn.buffer = "@@HELLO, " + newName + ", FORMER " + oldName;
    turn.setSubject(oldName + ", WHY DID YOU SAY YOU WERE THIS PERSON");
    if (newName == "RIX") {
        newName = "NIX";
        turn.dialogs.showMessage("I'm Rix, you're new name is Nix");
    }
    // Both copies must change: the profile holds the name that is kept, and turn.userName is what
    // the remaining families of this turn use.
    profile.name = newName;
    turn.userName = newName;
}

// ---- Tier 3 -----------------------------------------------------------------

// Made now and then to a person whose rudeness counts have grown.
void rudenessRemark(Turn& turn)
{
    static constexpr std::array<std::string_view, 3> kLines = {
        "@I HATE TALKING TO PEOPLE WHO INSULT ME OR SWEAR.",
        "@DO YOU KNOW WHAT?  I THINK YOU'RE RUDE SOMETIMES.",
        "@I'M GOING TO LEAVE IF YOU DON'T STIO BEING RUDE.",
    };
    const auto& counts = turn.counts;
    const bool rude = counts.insultCount > 2 || counts.hateCount > 2 || counts.putDownCount > 2
        || counts.swearCount > 2;
    auto& random = turn.context.random;
    // The draw is made only for a rude person, so others use up no random number here. With a
    // setting of 25, draws from 0 to 24 let the remark through.
    if (rude && random.below(100) < turn.context.settings.rudenessRemarkPercent) {
        appendChosen(turn, kLines, random.nearest(2));
    }
}

void whatDoYouWantTo(Turn& turn)
{
    // The phrase is 19 characters long, and 20 are dropped to take the blank after it as well.
    // "WHAT DO YOU WANT TO EAT" becomes "@WHAT EVER YOU WANT TO EAT".
    if (text::firstChars(turn.sentence, 19) == "WHAT DO YOU WANT TO") {
        turn.append("@WHAT EVER YOU WANT TO " + std::string(text::dropChars(turn.sentence, 20)));
    }
}

// "HI", but not inside the common words that hold it.
void greeting(Turn& turn)
{
    // The excluded pieces stand for words like "WHICH", "THIS", "THINK" and "WHITE". One of them
    // anywhere in the sentence suppresses the greeting, even beside a separate "HI".
    if (turn.has("HI") && !turn.hasAny({"HIC", "HIS", "HIN", "HIM", "HIT"})) {
        turn.append("@HI " + turn.userName);
    }
}

// ---- Tier 4 -----------------------------------------------------------------

// Naming the persona opens every later tier of the turn.
void personaName(Turn& turn)
{
    if (!turn.has("RIX")) {
        return;
    }
    // Only 0, 1 and 2 have a line, so half of the six values add nothing to the reply.
    switch (turn.context.random.below(6)) {
    case 0:
        turn.append("@I AM RIX, I'M THE ONLY RIX");
        break;
    case 1:
        turn.append("@MY NAME IS RIX.  YOUR NAME IS " + turn.userName);
        break;
    case 2:
        turn.append("@RIX IS MY NAME.");
        break;
    default:
        break;
    }
    // Set after the switch, so it takes effect even when the draw gave no line.
    turn.nameMentioned = true;
}

void likeThat(Turn& turn)
{
    if (turn.has("DO YOU LIKE THAT?")) {
        turn.append("@I DON'T KNOW IF I LIKE IT.  DO YOU?");
    }
}

// ---- Tier 5 -----------------------------------------------------------------

void iDo(Turn& turn)
{
    if (turn.has("I DO")) {
        // "I DON'T" contains "I DO", so the test above admits both forms and this one picks the
        // matching question.
        turn.append(turn.hasAny({"I DON'T", "I DO NOT"}) ? "@WHY DON'T YOU" : "@WHY DO YOU?");
    }
}

// The person is called "RUDE" for the rest of the turn; the saved name stays.
void getLost(Turn& turn)
{
    if (turn.has("GET LOST")) {
        turn.append("@WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE");
        turn.userName = "RUDE";
    }
}

void plainNo(Turn& turn)
{
    static constexpr std::array<std::string_view, 2> kLines = {"@WHY NOT?", "@ARE YOU SURE?"};
    // The exclusions also cover longer words: "KNOW" holds both "NO" and "NOW", so "I KNOW" gets
    // no answer here.
    if (turn.has("NO") && !turn.hasAny({"NOT", "NOW"})) {
        // 1 + Rnd to the nearest gives 1 or 2, as likely; an exact half goes to 2.
        const auto chosen = static_cast<int>(std::nearbyint(1.0 + turn.context.random.uniform()));
        // The lines are indexed from 0 while the draw gives 1 or 2. A random 0.3 rounds to 1 and
        // takes "@WHY NOT?"; 0.7 rounds to 2 and takes "@ARE YOU SURE?".
        appendChosen(turn, kLines, chosen - 1);
    }
}

void plainYes(Turn& turn)
{
    static constexpr std::array<std::string_view, 2> kLines = {"@REALLY?", "@NO WAY!"};
    if (turn.has("YES")) {
        appendChosen(turn, kLines, turn.context.random.below(2));  // either line, as likely
    }
}

void sorry(Turn& turn)
{
    static constexpr std::array<std::string_view, 4> kLines = {
        "@YOU DON'T HAVE TO APPOLIGIZE",
        "@PLEASE DON'T APPOLIGIZE",
        "@APPOLIGIES ARE NO NECESSART",
        "@DO NOT APPOLIGIZE TO ME",
    };
    if (turn.has("SORRY")) {
        appendChosen(turn, kLines, turn.context.random.nearest(3));
    }
}

}  // namespace ruleSetA

// ---- Called by the pipeline and the families --------------------------------

void swearWordFamily(Turn& turn)
{
    if (!turn.hasAny({"FUCK", "SHIT", "BITCH", "ASSHOLE", "BASTARD"})) {
        return;
    }
    static constexpr std::array<std::string_view, 4> kLines = {
        "@DON'T SWEAR", "@STOP IT!!!!!", "@I DON'T LIKE YOU", "@SHUTUP YOU ASS"};
    // Raised once per sentence, however many of the words it holds. Counts 1 to 4 take a line, and
    // from 5 on pissedOff answers instead.
    const Count times = raise(turn.counts.swearCount);
    appendForCount(turn, times, kLines);
    if (times >= kAngryFrom) {
        pissedOff(turn);
    }
    if (times >= kSwearingSobFrom) {
        turn.dialogs.showMessage(kSwearingSob);
    }
    if (times == kSwearingLimit) {
        turn.endProgram(kSwearingGoodbye);
    }
}

// Builds one random insult and appends it as a line of its own. It is called by pissedOff,
// talkAboutMe, putDown and hate, and all of these calls share one counter.
void insultGenerator(Turn& turn)
{
    // Counts before comparing, so the twentieth call is the one that ends the program; the
    // equality test keeps later calls from asking for it again.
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
    // Works for lists of different lengths by taking the bound from the list: five smells give
    // nearest(4). A list must have at least one entry, or the bound would be -1.
    const auto pick = [&random](const auto& choices) {
        return choices[static_cast<std::size_t>(random.nearest(static_cast<int>(choices.size()) - 1))];
    };

    std::string line = "@";
    switch (random.nearest(3)) {
    case 0:
        line += "YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE ";
        line += pick(kSmells);
        break;
    case 1:
        // The opening and the comparison are drawn separately, so two openings and four looks give
        // eight possible insults.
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

// ---- The tables, run in order -----------------------------------------------

void ruleSetAFirstBlock(Turn& turn) { rules::run(turn, firstBlockRules()); }
// Like its neighbours, this only hands a table to rules::run. The sequence of families lies in the
// table, so reordering it can break pairs such as tellMeAbout and remarkRequest, which pass a flag
// from one to the other.
void ruleSetASecondBlock(Turn& turn) { rules::run(turn, secondBlockRules()); }
void ruleSetATier1(Turn& turn) { rules::run(turn, tier1Rules()); }
void ruleSetATier2(Turn& turn) { rules::run(turn, tier2Rules()); }
// Tier 3 is split over two tables with separate calls, so both this and ruleSetATier3Closing are
// needed to run the whole tier.
void ruleSetATier3Opening(Turn& turn) { rules::run(turn, tier3OpeningRules()); }
void ruleSetATier3Closing(Turn& turn) { rules::run(turn, tier3ClosingRules()); }
void ruleSetATier4(Turn& turn) { rules::run(turn, tier4Rules()); }
void ruleSetATier5(Turn& turn) { rules::run(turn, tier5Rules()); }
void ruleSetATier6(Turn& turn) { rules::run(turn, tier6Rules()); }
void ruleSetATier7(Turn& turn) { rules::run(turn, tier7Rules()); }

}  // namespace rixam
