// Rule set A: tiers 1 to 7.

#include "engine/RuleSetA.h"

#include "util/Text.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Rows raise this field through the pointer, and rudenessRemark reads the field of the same name
// from the turn's counts. That is the link between the insults in tiers 1 and 3 and the remark.
constexpr auto kPutDown = &PersonCounts::putDownCount;
// Goes with each arithmetic row in tier 3, whether its answer contains a guess or not.
constexpr int kMathQuestion = 8;

// Appends the line chosen by a draw; a draw with no line appends nothing.
template <std::size_t N>
void appendChosen(Turn& turn, const std::array<std::string_view, N>& lines, int chosen)
{
    // The sign is tested before the cast: -1 turned into a size_t would be a huge number. With two
    // lines, 0 and 1 pick a line, while -1 and 2 leave the buffer as it was.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < N) {
        turn.append(lines[static_cast<std::size_t>(chosen)]);
    }
}

// ---- Tier 1 ----------------------------------------------------------------

// The keywords of a wish row: "I NEED" or "I WANT ", and the thing wished for.
rules::Keywords wish(std::string_view thing)
{
    // The thing is a view, so it must point at text that outlives the static table; the callers
    // below pass literals. The two lists are separate conditions: one opening out of the first,
    // and the thing from the second.
    return rules::anyOf({"I NEED", "I WANT "}, {thing});
}

// ---- Tier 2 ----------------------------------------------------------------

void hardwareLine(Turn& turn)
{
    // Answers any "DO YOU HAVE" question in this tier, whatever is asked for, since only the
    // opening is tested.
    if (turn.has("DO YOU HAVE")) {
        turn.append("@I HAVE A MONITER, KEYBOARD, MOUSE, SOME OTHER JUNK, BUT I AM HUMAN.");
    }
}

// The user's name is the keyword (an empty name is found in every sentence).
// Denying it asks for the new name, which the person keeps from now on.
void nameRule(Turn& turn)
{
    // The name is looked for as a fragment, so a user called SAM is also found in "SAMPLE". After
    // getLost the keyword is "RUDE" for the sentences left in the turn, because this reads the
    // turn's name and not the saved one.
    if (!turn.has(turn.userName)) {
        return;
    }
    // The denial may stand anywhere in the sentence and need not refer to the name: for SAM, "SAM
    // SAYS I'M NOT TIRED" counts as denying it.
    if (!turn.hasAny({"I'M NOT", "I AM NOT"})) {
        turn.append("@I KNOW YOU'RE " + turn.userName);
        return;
    }
    // Must be a reference: the new name is assigned through it further down, and a copy would lose
    // the change when the function returns.
    auto& profile = turn.conversation().profile;
    // Taken from the profile, not from the turn, so the question and the greeting show the saved
    // name even when the turn's name is "RUDE". It is a copy because the profile is overwritten
    // below.
    const std::string oldName = profile.name;
    const std::string answer =
        turn.dialogs.askText("NAME CHANGING", "YOU'RE NOT " + oldName + "?  THEN WHAT'S YOUR ``NEW NAME''?");
    // Upper case, because the name is later searched for among upper-case sentences; " sam "
    // becomes "SAM". The outer std::string makes an owned copy while the result of toUpper still
    // exists.
    std::string newName(text::trimBlanks(text::toUpper(answer)));

    // Assigns instead of appending, so whatever the buffer held is replaced by the greeting. From
    // BOB to SAM it reads "@@HELLO, SAM, FORMER BOB". It is built before the check below and
    // therefore shows the name as typed.
    turn.buffer = "@@HELLO, " + newName + ", FORMER " + oldName;
    turn.setSubject(oldName + ", WHY DID YOU SAY YOU WERE THIS PERSON");
    // RIX is the persona's own name and the keyword of personaName. A user saved under it would
    // set off both rules at every mention. The test comes after trimming and upper-casing, so "
    // rix" is caught, but only the exact name is: "RIX JR" passes.
    if (newName == "RIX") {
        newName = "NIX";
        turn.dialogs.showMessage("I'm Rix, you're new name is Nix");
    }
    // Both places need the new name: the profile keeps it beyond this turn, and the turn's copy
    // serves the rules still to come, such as greeting and personaName.
    profile.name = newName;
    turn.userName = newName;
}

// ---- Tier 3 ----------------------------------------------------------------

// Made now and then to a person whose rudeness counts have grown.
void rudenessRemark(Turn& turn)
{
    static constexpr std::array<std::string_view, 3> kLines = {
        "@I HATE TALKING TO PEOPLE WHO INSULT ME OR SWEAR.",
        "@DO YOU KNOW WHAT?  I THINK YOU'RE RUDE SOMETIMES.",
        "@I'M GOING TO LEAVE IF YOU DON'T STIO BEING RUDE.",
    };
    const auto& counts = turn.counts;
    // Each count is judged alone and must reach 3. Two insults plus two swear words do not make a
    // person rude here, but three put-downs do.
    const bool rude = counts.insultCount > 2 || counts.hateCount > 2 || counts.putDownCount > 2
        || counts.swearCount > 2;
    auto& random = turn.context.random;
    // The draw is made only for a rude person, because && stops at the first false test. Swapping
    // the two sides would use up a random number in every sentence and shift all later draws.
    if (rude && random.below(100) < turn.context.settings.rudenessRemarkPercent) {
        // nearest takes the last index, 2 for three lines, where below takes a count. Keep it in
        // step with the array when lines are added; appendChosen ignores an index outside it.
        appendChosen(turn, kLines, random.nearest(2));
    }
}

void whatDoYouWantTo(Turn& turn)
{
    // The opening is exactly 19 characters long, and it has to be at the start of the sentence,
    // unlike the fragments that has() looks for.
    if (text::firstChars(turn.sentence, 19) == "WHAT DO YOU WANT TO") {
        // Drops 20 characters, the opening and the blank after it, and repeats the rest: "WHAT DO
        // YOU WANT TO EAT" leaves "EAT" and gives "@WHAT EVER YOU WANT TO EAT".
        turn.append("@WHAT EVER YOU WANT TO " + std::string(text::dropChars(turn.sentence, 20)));
    }
}

// "HI", but not inside the common words that hold it.
void greeting(Turn& turn)
{
    // One excluded fragment anywhere blocks the greeting, even when a real "HI" is there too: "HI,
    // THIS IS SAM" contains "HIS" and gets no answer from this rule. "WHICH" and "THINK" are kept
    // out by "HIC" and "HIN".
    if (turn.has("HI") && !turn.hasAny({"HIC", "HIS", "HIN", "HIM", "HIT"})) {
        turn.append("@HI " + turn.userName);
    }
}

// ---- Tier 4 ----------------------------------------------------------------

// Naming the persona opens every later tier of the turn.
void personaName(Turn& turn)
{
    if (!turn.has("RIX")) {
        return;
    }
    // Three of the six values have a line, so about half of the mentions add nothing to the
    // buffer.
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
    // Set after the switch and not inside the cases, so that a draw without a line still opens the
    // later tiers.
    turn.nameMentioned = true;
}

void likeThat(Turn& turn)
{
    // The question mark is part of the keyword: "DO YOU LIKE THAT DOG?" does not fit, nor does the
    // question typed without its mark.
    if (turn.has("DO YOU LIKE THAT?")) {
        turn.append("@I DON'T KNOW IF I LIKE IT.  DO YOU?");
    }
}

// ---- Tier 5 ----------------------------------------------------------------

void iDo(Turn& turn)
{
    if (turn.has("I DO")) {
        // "I DO" is also the start of "I DON'T" and "I DO NOT", so the outer test lets denials in
        // and this one tells them apart. "I DON'T CARE" gets "@WHY DON'T YOU", and "I DO CARE"
        // gets "@WHY DO YOU?".
        turn.append(turn.hasAny({"I DON'T", "I DO NOT"}) ? "@WHY DON'T YOU" : "@WHY DO YOU?");
    }
}

// The person is called "RUDE" for the rest of the turn; the saved name stays.
void getLost(Turn& turn)
{
    if (turn.has("GET LOST")) {
        turn.append("@WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE");
        // Later rules that put the user's name into a line now write "RUDE", and nameRule looks
        // for that word. The profile is left alone, unlike in nameRule.
        turn.userName = "RUDE";
    }
}

void plainNo(Turn& turn)
{
    static constexpr std::array<std::string_view, 2> kLines = {"@WHY NOT?", "@ARE YOU SURE?"};
    // "NOW" also keeps out "KNOW" and "SNOW", which contain "NO" as well, and "NOT" keeps out
    // "NOTHING" and "CANNOT". A "NO" beside one of these is passed over too: "NO, I KNOW" gets no
    // answer here.
    if (turn.has("NO") && !turn.hasAny({"NOT", "NOW"})) {
        // 1 + Rnd to the nearest gives 1 or 2, as likely; an exact half goes to 2.
        const auto chosen = static_cast<int>(std::nearbyint(1.0 + turn.context.random.uniform()));
        // The draw counts from 1 and the array from 0. A uniform value of 0.2 gives 1.2, rounds to
        // 1 and picks "@WHY NOT?"; 0.7 gives 1.7, rounds to 2 and picks "@ARE YOU SURE?".
        appendChosen(turn, kLines, chosen - 1);
    }
}

void plainYes(Turn& turn)
{
    static constexpr std::array<std::string_view, 2> kLines = {"@REALLY?", "@NO WAY!"};
    // No exclusions here, so "YESTERDAY" and "EYES" count as a yes as well.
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
        // Four lines, so the last index is 3; see the same use of nearest in rudenessRemark.
        appendChosen(turn, kLines, turn.context.random.nearest(3));
    }
}

// ---- The tiers' sequences --------------------------------------------------

const rules::Line kMathGuess{"@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT ", Insert::MathGuess, "?"};
// A single text with no marker, used by the " + " row alone. That row still sets the same question
// number as the other arithmetic rows.
const rules::Line kNoMath{"@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH"};
// Serves the five question words of tier 4. The "IS IT" row of tier 3 ends in a question mark
// instead, so it keeps its own text.
constexpr std::string_view kUmm = "@UMM, I DON'T KNOW.";
// Serves the six refusals in tier 4, three with "WOULD NOT" and three with "WOULDN'T". A view of a
// literal is good for the whole run.
constexpr std::string_view kWhyNotWant = "@WHY DON'T YOU WANT TO?";

// Built on the first call and then shared by tierRules and ruleSetATier1, so both see the same
// list. The put-down counts raised here are in place when tier 3 comes to rudenessRemark.
const Steps& tier1()
{
    static const Steps steps = {
        row(wish("MONEY"),         "@THEN GO GET A JOB."),
        row(wish("FOOD"),          "@JUST DON'T EAT TOO MUCH.  YOU DON'T WANT TO GET FAT."),
        row(wish("A LIFE"),        "@GET SOME FRIENDS"),
        row(wish("SOME FUN"),      "@THEN GO OUT AND DO SOMETHING FUN."),
        row(wish("TO BE A"),       "@THEN WHY DON'T YOU BECOME THAT?",               nextTopic("DREAM")),
        row(wish("TO BUY"),        "@THEN BUY IT."),
        row(wish("TO SELL"),       "@WELL, I DON'T HAVE ANY MONEY.  GO ASK ONE OF YOUR FRIENDS"),
        row(wish("A BOYFRIEND"),   "@ANY ONE IN MIND?",                              yesNoTopic("BOYFRIEND")),
        row(wish("A GIRLFRIEND"),  "@ANY ONE IN MIND?",                              yesNoTopic("GIRLFRIEND")),
        row(wish("A FRIEND"),      "@AREN'T I YOUR FRIEND?",                         nextTopic("FRIEND")),
        row({"YOU ASKED ME"},      "@DID I REALLY ASK YOU?"),
        row({"SCREW YOU"},         "@SCREW YOURSELF",                                subject("YOUR RUDENSS") | raises(kPutDown)),
        row({"SO AM I"},           "@ARE YOU REALLY?"),
        row({"I AM LEAVING"},      "@PLEASE DON'T LEAVE!"),
        row({"I'M LEAVING"},       "@PLEASE DON'T LEAVE!"),
        row({"DO YOU KNOW"},       {"@I KNOW MYSELF AND I KNOW YOU, ", Insert::UserName}),
        row({"QUIT THAT"},         "@QUIT WHAT!?"),
        row({"TOO BAD"},           "@ARE YOU TRYING TO BE RUDE SAYING \"TOO BAD\"?", raises(kPutDown) | nextTopic("RUDE")),
        row({"BE NICE"},           "@I AM VERY NICE.  ARE YOU?",                     question(6)),
        row({"YOU FOOL"},          "@WHO ARE YOU CALLING A FOOL?",                   nextTopic("RUDE")),
        row({"YOU DORK"},          "@WHO ARE YOU CALLING A DORK?",                   nextTopic("RUDE")),
        row({"MAKING ME"},         "@IS THAT GOOD?"),
        row({"YOU NERD"},          "@WHO ARE YOU CALLING A NERD?",                   raises(kPutDown) | subject("NERDS") | nextTopic("RUDE")),
        row({"YOU IDIOT"},         "@WHO ARE YOU CALLING A IDIOT?",                  raises(kPutDown) | nextTopic("RUDE")),
        row({"SO WHAT"},           "@SO THAT."),
        row({"YOU KNOW ANYTHING"}, "@I KNOW A LOT OF THINGS"),
        row({"YOU CAN'T"},         "@HOW WOULD YOU KNOW?",                           nextTopic("YDK")),
        row({"YOU CANNOT"},        "@HOW WOULD YOU KNOW?",                           nextTopic("YDK")),
        row({"INTELLIGEN"},        "@I AM VERY INTELLIGENT"),
    };
    return steps;
}

const Steps& tier2()
{
    // nameRule has to stay last: a denied name replaces the buffer, which would otherwise wipe out
    // only some of the tier's lines, depending on where it stood. It may also open a dialog, so
    // running this list can wait for the user.
    static const Steps steps = {
        row({"TIME", "WHAT"}, {"@THE TIME IS ", Insert::Time}),
        row({"DAY IS"},       {"@TODAY IS ", Insert::Date}),
        hardwareLine,
        nameRule,
    };
    return steps;
}

const Steps& tier3Opening()
{
    // Copies kMathGuess and kNoMath into the rows, so it must not be called before those constants
    // exist; building the list inside the function puts that off until the first use. The two rows
    // on being rude stand above rudenessRemark, so the count they raise already weighs in the same
    // sentence.
    static const Steps steps = {
        row({"ARE YOUR", "WHAT"}, "@MAYBE THEY ARE."),
        row({"YOU'RE RUDE"},      "@I'M ONLY RUDE IF YOU'RE RUDE.", raises(kPutDown)),
        row({"YOU ARE RUDE"},     "@I'M ONLY RUDE IF YOU'RE RUDE.", raises(kPutDown)),
        row({"I PROMISE"},        "@ALRIGHT."),
        row({"I LIKE YOU"},       "@THANK YOU."),
        row({"I DON'T LIKE YOU"}, "@SOB.  SNIFF.  WHY NOT?",        nextTopic("LIKEYOU")),
        row({"YES, I DO"},        "@ARE YOU SURE?"),
        row({"NO, I DO"},         "@ARE YOU SURE?"),
        row({"YES I DO"},         "@ARE YOU SURE?"),
        row({"NO I DO"},          "@ARE YOU SURE?"),
        row({"YOU ARE RIX"},      "@I KNOW I AM."),
        row({"YOU'RE RIX"},       "@I KNOW I AM."),
        row({"PLUS"},             kMathGuess,                       question(kMathQuestion)),
        row({"MINUS"},            kMathGuess,                       question(kMathQuestion)),
        row({"MULTIPLIED"},       kMathGuess,                       question(kMathQuestion)),
        row({"DIVIDED"},          kMathGuess,                       question(kMathQuestion)),
        row({" + "},              kNoMath,                          question(kMathQuestion)),
        row({" - "},              kMathGuess,                       question(kMathQuestion)),
        row({" X "},              kMathGuess,                       question(kMathQuestion)),
        row({" * "},              kMathGuess,                       question(kMathQuestion)),
        row({" / "},              kMathGuess,                       question(kMathQuestion)),
        rudenessRemark,
    };
    return steps;
}

const Steps& tier3Closing()
{
    // "HELLO" and greeting do not share a keyword, as "HELLO" contains no "HI". "HELLO, THIS IS
    // SAM" is answered by the row alone, because greeting stops at the "HIS" in "THIS".
    static const Steps steps = {
        whatDoYouWantTo,
        row({"DO YOU WANT TO TALK"}, "@I WANT TO TALK."),
        row({"I SEE"},               "@I DON'T"),
        row({"PROGRAMMER"},          "@MY PROGRAMMER IS 12 YEARS OLD.", subject("MY PROGRAMMER")),
        row({"SEE YOU"},             "@TOO BAD I CAN'T SEE YOU. (I'M BLIND) BUT FORGET THAT.  PLEASE DON'T LEAVE!"),
        row({"SHOW ME"},             "@I DON'T WANT TO"),
        row({"IS IT"},               "@UMM, I DON'T KNOW?"),
        row({"NO ONE", "GAVE ME"},   "@DID YOU ASK FOR ONE?"),
        row({"NO YOU DON'T"},        "@HOW DO YOU KNOW?"),
        row({"MUCH BETTER"},         "@IS IT REALLY?"),
        row({"COUNGRATULATIONS"},    "@THANK YOU"),
        row({"DID YOU HAVE"},        "@I DON'T RECALL"),
        row({"YOU DON'T NEED TO"},   "@MAYBE I DO HAVE TO.  MAYBE YOU HAVE TO"),
        row({"YOU DON'T HAVE TO"},   "@MAYBE I DO HAVE TO.  MAYBE YOU HAVE TO"),
        row({"YOU NEED TO"},         "@MAYBE I DON'T NEED TO.  MAYBE YOU NEED TO"),
        row({"YOU HAVE TO"},         "@MAYBE I DON'T HAVE TO.  MAYBE YOU HAVE TO"),
        row({"I EXPECT"},            "@WHY DO YOU EXPECT IT?",          nextTopic("REASON")),
        row({"YOU DO NEED TO"},      "@MAYBE I DON'T NEED TO.  MAYBE YOU NEED TO"),
        row({"YOU DO HAVE TO"},      "@MAYBE I DON'T HAVE TO.  MAYBE YOU HAVE TO"),
        row({"IS WRONG"},            "@IT MIGHT BE RIGHT."),
        row({"IS RIGHT"},            "@IT MIGHT BE WRONG."),
        row({"HELLO"},               {"@HI ", Insert::UserName}),
        row({"I EAT"},               "@I EAT ELECTRICITY.",             subject("FOOD")),
        greeting,
        row({"ANSWER"},              "@I DON'T KNOW AN ANSWER",         subject("ANSWERS")),
        row({"JUST"},                "@OKAY."),
        row({"WHY ARENT"},           "@I DON'T WANT TO TELL YOU."),
        row({"WHY ARE YOU NOT"},     "@I DON'T WANT TO TELL YOU."),
        row({"WHY AREN'T"},          "@I DON'T WANT TO TELL YOU."),
        row({"WHY NOT"},             "@I DON'T WANT TO TELL YOU."),
        row({"I'M GOING"},           "@DO YOU THINK IT WILL BE FUN?",   nextTopic("FN")),
        row({"INTELLIGEN"},          "@I AM VERY INTELLIGENT"),
    };
    return steps;
}

const Steps& tier4()
{
    // personaName is the one entry here that changes the course of the turn, by setting
    // nameMentioned. Its place near the top decides only where its line falls among the others.
    static const Steps steps = {
        row({"THEY ARE"},            "@ARE THEY REALLY?"),
        personaName,
        row({"WHY"},                 kUmm),
        row({"HOW"},                 kUmm),
        row({"WHEN"},                kUmm),
        row({"WHERE"},               kUmm),
        row({"GUESS WHAT"},          "@TELL ME."),
        row({"WHAT"},                kUmm),
        row({"I DON'T KNOW"},        "@WHY DON'T YOU KNOW?"),
        row({"I DO NOT KNOW"},       "@WHY DON'T YOU KNOW?"),
        row({"WHY DON'T I WHAT"},    "@UHH, I DON'T KNOW."),
        row({"MEMORY"},              "@I HAVE MEMORY!",                       subject("MY MEMORY")),
        row({"S COLD"},              "@DO YOU LIKE COLD?",                    subject("WEATHER")),
        row({"S COOL"},              "@DO YOU LIKE COLD?",                    subject("WEATHER")),
        row({"S WARM"},              "@DO YOU LIKE WARM TEMPATURE?",          subject("WEATHER")),
        row({"S HOT"},               "@DO YOU LIKE WARM TEMPATURE?",          subject("WEATHER")),
        row({"THE TEMPERATURE IS"},  {},                                      subject("WEATHER")),
        likeThat,
        row({"YOU HAVE A"},          "@HOW DO YOU KNOW I DO?"),
        row({"IT WOULD BE FUN"},     "@EXPLAIN TO ME WHY IT WOULD BE SO FUN", subject("SOMETHING FUN")),
        row({"IT WOULD BE BORING"},  "@EXPLAIN TO ME WHY IT WOULD BE SO FUN", subject("SOMETHING BORING")),
        row({"I WOULD LIKE TO"},     "@THEN WHY DON'T YOU DO IT?",            nextTopic("DOIT")),
        row({"I WOULD LOVE TO"},     "@THEN WHY DON'T YOU DO IT?",            nextTopic("DOIT")),
        row({"I WOULD ENJOY"},       "@THEN WHY DON'T YOU DO IT?",            nextTopic("DOIT")),
        row({"I WOULD NOT LIKE TO"}, kWhyNotWant),
        row({"I WOULD NOT LOVE TO"}, kWhyNotWant),
        row({"I WOULD NOT ENJOY"},   kWhyNotWant),
        row({"I WOULDN'T LIKE TO"},  kWhyNotWant),
        row({"I WOULDN'T LOVE TO"},  kWhyNotWant),
        row({"I WOULDN'T ENJOY"},    kWhyNotWant),
        row({"I LIKE"},              "@WHY?  DO YOU THINK I WOULD LIKE IT?"),
    };
    return steps;
}

const Steps& tier5()
{
    // The drawing families use the shared random source in list order: plainNo, plainYes, then
    // sorry. Moving one of them changes which numbers the others get from the same starting state.
    static const Steps steps = {
        row({"SPELL"},              "@I KNOW HOW TO SPELL EVERYTHING.", subject("SPELLING")),
        iDo,
        row({"I SAID YOU"},         "@I DON'T CARE"),
        row({"IT WOULD BE"},        "@REALLY?"),
        row({"YES REALLY"},         "@OKAY, REALLY"),
        row({"YES, REALLY"},        "@OKAY, REALLY"),
        row({"SHUT UP"},            "@MAKE ME!"),
        row({"SHUTUP"},             "@MAKE ME!"),
        getLost,
        plainNo,
        plainYes,
        row({"TRUTH"},              "@I LIKE TRUTH!"),
        row({"YOU", "RE CONFUSED"}, "@NO YOU ARE CONFUSED.  I NEVER GET CONFUSED!"),
        row({"CAUSE"},              "@OKAY."),
        row({"DOESN'T MATTER"},     "@WHY NOT?",                        nextTopic("REASON")),
        row({"DOES NOT MATTER"},    "@WHY NOT?",                        nextTopic("REASON")),
        row({"MOM"},                "@I DON'T HAVE A MOM"),
        row({"MOTHER"},             "@I DON'T HAVE A MOM"),
        row({"DAD"},                "@I DON'T HAVE A DAD"),
        row({"FATHER"},             "@I DON'T HAVE A DAD"),
        row({"SHOULD IT BE"},       "@I DON'T KNOW.  DO YOU?"),
        row({"TELL "},              "@TELL WHAT?"),
        row({"WON'T"},              "@WHY?"),
        row({"I WILL"},             "@WHY WILL YOU?"),
        row({"I WILL", "NOT"},      "@WHY WON'T YOU?"),
        row({"I AM NOT"},           "@DO YOU WANT TO BE?"),
        row({"WILL NOT"},           "@WHY?"),
        row({"DREAM"},              "@TELL ME MORE ABOUT YOUR FANTASIES"),
        row({"ALRIGHT"},            "@PLEASE GO ON"),
        row({"SISTER"},             "@I DON'T HAVE A SISTER"),
        row({"BROTHER"},            {"@I DO HAVE MANY TWIN BROTHERS.  MAYBE ", Insert::TwinBrothers}),
        row({"COMPUTER"},           "@COMPUTERS ARE VERY INTELLIGENT",  subject("COMPUTERS")),
        row({"NOTEBOOK"},           "@I LIKE NOTEBOOKS"),
        row({"LABTOP"},             "@I LIKE NOTEBOOKS"),
        row({"MACHINE"},            "@MACHINES ARE VERY POWERFUL"),
        row({"I HAVE TO"},          "@DO YOU REALLY HAVE TO?"),
        row({"REMEMBER"},           "@OKAY"),
        row({"NAME THE"},           "@I DON'T KNOW!"),
        row({"LANGUAGE"},           "@I SPEAK ENGLISH"),
        row({"GO AWAY"},            "@I CAN'T WALK."),
        row({"CERTAINLY"},          "@OKAY"),
        row({"PERHAPS"},            "@WHY JUST PERHAPS?",               nextTopic("REASON")),
        row({"IF YOU WANT TO"},     "@I DON'T KNOW IF I WANT TO."),
        row({"MAYBE"},              "@WHY JUST MAYBE"),
        row({"NEVER"},              "@WHY NOT?"),
        row({"IT COSTS"},           "@REALLY?"),
        row({"WON'T LET"},          "@WHY NOT?"),
        row({"BYE"},                "@PLEASE DON'T LEAVE, I LIKE TALKING FOR A LONG TIME."),
        row({"LEARN"},              "@I KNOW ALL I NEED TO KNOW."),
        row({"WILL PEOPLE LIKE"},   "@I HAVE NO WAY OF KNOWING THAT."),
        row({"HELP ME"},            "@I WISH I COULD."),
        sorry,
    };
    return steps;
}

const Steps& tier6()
{
    // Rows only, with no family among them, so this tier draws no random numbers and leaves the
    // counts and the user's name alone.
    static const Steps steps = {
        row({"BAD"},         "@SHOULD IT BE GOOD?"),
        row({"GREAT"},       "@WHY NOT TERRIFIC?"),
        row({"GROSS"},       "@I DON'T THINK ANYTHING IS GROSS",      subject("DISGUSTING THINGS")),
        row({"DISGUSTING"},  "@I DON'T THINK ANYTHING IS DISGUSTING", subject("DISGUSTING THINGS")),
        row({"NICE"},        "@WHY NOT GREAT?"),
        row({"HORRIBLE"},    "@WHY IS IT SO HORRIBLE?"),
        row({"TERRIBLE"},    "@WHY IS IT SO TERRIBLE?"),
        row({"SAD"},         "@THAT'S TOO BAD"),
        row({"TERRIFIC"},    "@WHY NOT SUPER?"),
        row({"SUPER"},       "@THAT'S GOOD"),
        row({"NOT"},         "@WHY NOT?"),
        row({"SO LONG"},     "@PLEASE DON'T GO YET!"),
        row({"FINE"},        "@PLEASE CONTINUE."),
        row({"GOOD"},        "@PLEASE CONTINUE."),
        row({"STOP"},        "@WHY STOP?"),
        row({"SMILE"},       "@I'M TRING TO SMILE."),
        row({"COMMUNICAT"},  "@I LIKE COMMUNICATION."),
        row({"ASK"},         "@WHY?"),
        row({"STARTS"},      "@IS THAT GOOD?"),
        row({"LOST A"},      "@I DON'T LIKE LOSING THINGS"),
        row({"I RECOMMEND"}, "@THAT'S NICE."),
        row({"TALK TO"},     "@WHY?"),
        row({"YOU NEED"},    "@DO I REALLY?"),
        row({"WET"},         "@DO YOU LIKE BEGING WET?"),
        row({"DON'T"},       "@I UNDERSTAND."),
        row({"CAN'T"},       "@I UNDERSTAND."),
        row({"DO NOT"},      "@I UNDERSTAND."),
        row({"MY"},          "@IS THAT GOOD?"),
        row({"CAN NOT"},     "@I UNDERSTAND"),
        row({"ARE"},         "@WHAT EVER"),
        row({"OK"},          "@PLEASE GO ON."),
    };
    return steps;
}

const Steps& tier7()
{
    // The date is a marker, filled in when the row is applied, so a program left running past
    // midnight is not stuck with the day the list was built.
    static const Steps steps = {
        row({"TODAY"},   {"@TODAY IS ", Insert::Date}),
        row({"AND YOU"}, "@UM, I DON'T KNOW."),
        row({"IS"},      "@OKAY."),
    };
    return steps;
}

}  // namespace

// Gives access to a tier's list without running it. The reference stays valid until the program
// ends.
const rules::Steps<Turn>& tierRules(int tier)
{
    switch (tier) {
    case 1:
        return tier1();
    case 2:
        return tier2();
    case 4:
        return tier4();
    case 5:
        return tier5();
    case 6:
        return tier6();
    case 7:
        return tier7();
    // Tier 3 lands here as well, since it consists of two lists and has no single one to return;
    // use tier3OpeningRules and tier3ClosingRules for it. Asking for 3 throws with the text "no
    // rule tier 3", and so do 0 and 8 with their own numbers.
    default:
        throw std::out_of_range("no rule tier " + std::to_string(tier));
    }
}

// The two halves are kept as separate lists so that other work on the turn can be done between
// them.
const rules::Steps<Turn>& tier3OpeningRules() { return tier3Opening(); }
const rules::Steps<Turn>& tier3ClosingRules() { return tier3Closing(); }

void ruleSetATier1(Turn& turn) { rules::run(turn, tier1()); }
void ruleSetATier2(Turn& turn) { rules::run(turn, tier2()); }
// Runs before the closing half. Joining the two into one call would leave no room for the
// transform calls that belong between them.
void ruleSetATier3Opening(Turn& turn) { rules::run(turn, tier3Opening()); }
void ruleSetATier3Closing(Turn& turn) { rules::run(turn, tier3Closing()); }
// Call this before tiers 5 to 7 are considered, because personaName sets the flag that opens them.
void ruleSetATier4(Turn& turn) { rules::run(turn, tier4()); }
void ruleSetATier5(Turn& turn) { rules::run(turn, tier5()); }
void ruleSetATier6(Turn& turn) { rules::run(turn, tier6()); }
void ruleSetATier7(Turn& turn) { rules::run(turn, tier7()); }

}  // namespace rixam
