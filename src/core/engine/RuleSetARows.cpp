// Rule set A's rows, table by table in the order they are tested. The
// families given as code (RuleSetAFamilies.h) stand at their rows by name.

#include "engine/RuleSetA.h"

#include "engine/RuleSetAFamilies.h"

#include <string_view>

namespace rixam {

namespace {

using namespace ruleSetA;
using rules::Insert;
using rules::nextTopic;
using rules::question;
using rules::raises;
using rules::row;
using rules::subject;
using rules::yesNoTopic;
using Steps = rules::Steps<Turn>;

// Names the field a row raises, not any one person's count. The tables are built once and shared
// by every turn, so a row can hold only a pointer to the member; the counts it is applied to come
// with the turn.
constexpr auto kPutDown = &PersonCounts::putDownCount;
// Shared by the nine arithmetic rows of tier 3: the four words from PLUS to DIVIDED and the five
// signs. They must agree on the number, because they all ask about the same kind of sentence.
constexpr int kMathQuestion = 8;
// Text, marker, text. The table is fixed, so it cannot hold the guess itself; the marker keeps its
// place until a row is applied to a turn. The blank before the closing quote separates the guess
// from "IS IT", and the question mark follows the guess directly. Eight rows of tier 3 use this
// line; the " + " row has its own text without a guess.
const rules::Line kMathGuess{"@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT ", Insert::MathGuess, "?"};

// The keywords of a wish row: "I NEED" or "I WANT ", and the thing wished for.
rules::Keywords wish(std::string_view thing)
{
    // One of the two openings must be found together with the thing, and they need not be
    // neighbours: "I NEED SOME MONEY" fits wish("MONEY"). The blank after "I WANT " keeps out "I
    // WANTED", while "I NEED" has none and so takes "I NEEDED" too. The thing is passed as a view,
    // so give it a literal or other text that lives as long as the tables.
    return rules::anyOf({"I NEED", "I WANT "}, {thing});
}

}  // namespace

// clang-format off

// ---- Rule set A, first block ------------------------------------------------

const Steps& firstBlockRules()
{
    // A list takes plain functions on a Turn and rows side by side, so a family sits exactly where
    // its turn in the order comes. A row with several keywords needs all of them, in whatever
    // order the sentence has them: "DO I KNOW WHAT I AM SAYING" holds SAYING, KNOW, "I " and WHAT,
    // and so fits the first row. The two "ARE YOU" rows differ only in the second keyword, and
    // "ARE YOU A COMPUTER OR A HUMAN" fits both. Each answer text starts with "@"; keep that in
    // new rows.
    static const Steps rows = {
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
    // The reference stays good until the program ends, because the list is a static local. It is
    // filled on the first call, once only even if threads arrive together, and is const
    // afterwards. The other tables below work the same way, so nothing about a single turn may be
    // stored in them.
    return rows;
}

// ---- Rule set A, second block -----------------------------------------------

const Steps& secondBlockRules()
{
    // Order matters around the families. "DO YOU HAVE" is answered for the six named pets before
    // pets takes its turn, and talkAboutMe follows the "ARE YOU" rows because it is meant for
    // questions they left open. The love count is raised just before love runs. An empty answer,
    // as in that row, means the row only has an effect. Fragments widen a match: "LL" fits both
    // "I'LL TAKE A NAP" and "I WILL TAKE A NAP", and "S YOUR PRICE" fits "WHAT'S YOUR PRICE" and
    // "WHAT IS YOUR PRICE".
    static const Steps rows = {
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
    return rows;
}

// ---- Rule set A, tier 1: the wishes, then the other rows --------------------

const Steps& tier1Rules()
{
    // The wishes can overlap: "I NEED TO BUY FOOD" fits both the FOOD and the TO BUY row. "A
    // FRIEND" is not found in "A BOYFRIEND" or "A GIRLFRIEND", because the article must stand
    // right before the word, so those three stay apart. Effects are joined with |, and a row may
    // carry several: "YOU NERD" raises the put-down count, sets the subject and sets the next
    // topic. "YOU FOOL" and "YOU DORK" set the topic RUDE but leave the count alone, so moving a
    // word between these rows changes how rude the person is held to be.
    static const Steps rows = {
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
    return rows;
}

// ---- Rule set A, tier 2 -----------------------------------------------------

const Steps& tier2Rules()
{
    // Time and date are markers, not text, because a value written into a static list would stay
    // that of the first call. "DAY IS" is a fragment that also lies in "TODAY IS" and "MONDAY IS".
    // "TIME" with "WHAT" fits "WHAT TIME IS IT", but also "WHAT DO YOU DO SOMETIMES". nameRule
    // comes last because it can rename the person, so the rows before it still work under the old
    // name.
    static const Steps rows = {
        row({"TIME", "WHAT"}, {"@THE TIME IS ", Insert::Time}),
        row({"DAY IS"},       {"@TODAY IS ", Insert::Date}),
        hardwareLine,
        nameRule,
    };
    return rows;
}

// ---- Rule set A, tier 3, up to the two transform calls ----------------------

const Steps& tier3OpeningRules()
{
    // The signs are written with a blank on both sides so that they match only as operators: " - "
    // passes over "WELL-KNOWN" and " X " passes over "TAXI", but "5+3" without blanks is not found
    // either. The forms with and without a comma are separate rows because the comma breaks the
    // fragment. "NO I DO" also opens "NO I DON'T", so that denial gets "ARE YOU SURE?" as well. "I
    // DON'T LIKE YOU" does not contain "I LIKE YOU", so liking and disliking never meet in the
    // same fragment.
    static const Steps rows = {
        row({"ARE YOUR", "WHAT"}, "@MAYBE THEY ARE."),
        row({"YOU'RE RUDE"},      "@I'M ONLY RUDE IF YOU'RE RUDE.",                                raises(kPutDown)),
        row({"YOU ARE RUDE"},     "@I'M ONLY RUDE IF YOU'RE RUDE.",                                raises(kPutDown)),
        row({"I PROMISE"},        "@ALRIGHT."),
        row({"I LIKE YOU"},       "@THANK YOU."),
        row({"I DON'T LIKE YOU"}, "@SOB.  SNIFF.  WHY NOT?",                                       nextTopic("LIKEYOU")),
        row({"YES, I DO"},        "@ARE YOU SURE?"),
        row({"NO, I DO"},         "@ARE YOU SURE?"),
        row({"YES I DO"},         "@ARE YOU SURE?"),
        row({"NO I DO"},          "@ARE YOU SURE?"),
        row({"YOU ARE RIX"},      "@I KNOW I AM."),
        row({"YOU'RE RIX"},       "@I KNOW I AM."),
        row({"PLUS"},             kMathGuess,                                                      question(kMathQuestion)),
        row({"MINUS"},            kMathGuess,                                                      question(kMathQuestion)),
        row({"MULTIPLIED"},       kMathGuess,                                                      question(kMathQuestion)),
        row({"DIVIDED"},          kMathGuess,                                                      question(kMathQuestion)),
        row({" + "},              "@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH", question(kMathQuestion)),
        row({" - "},              kMathGuess,                                                      question(kMathQuestion)),
        row({" X "},              kMathGuess,                                                      question(kMathQuestion)),
        row({" * "},              kMathGuess,                                                      question(kMathQuestion)),
        row({" / "},              kMathGuess,                                                      question(kMathQuestion)),
        rudenessRemark,
    };
    return rows;
}

// ---- Rule set A, tier 3, after the two transform calls ----------------------

const Steps& tier3ClosingRules()
{
    // "WHAT DO YOU WANT TO TALK ABOUT" concerns both the family at the top and the row below it,
    // and "I SEE YOU" fits both "I SEE" and "SEE YOU". The rows on having and needing do not
    // overlap by themselves: "YOU HAVE TO" is not part of "YOU DON'T HAVE TO" or "YOU DO HAVE TO",
    // which is why each form has its own row. "DO YOU HAVE TO GO" does contain it. "IS RIGHT" and
    // "IS WRONG" accept any subject before them, as in "THIS IS RIGHT".
    static const Steps rows = {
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
    return rows;
}

// ---- Rule set A, tier 4 -----------------------------------------------------

const Steps& tier4Rules()
{
    // Special phrases stand before the general word where they share one: "GUESS WHAT" comes
    // before "WHAT". The question words are fragments too, so "SHOW" contains "HOW". The weather
    // rows start with S to cover "IT'S COLD" and "IT IS COLD" with one keyword, and "THE
    // TEMPERATURE IS" only sets the subject. "I WOULD NOT LIKE TO" and "I WOULDN'T LIKE TO" do not
    // contain "I WOULD LIKE TO", so each needs its own row, and none of them contains "I LIKE".
    static const Steps rows = {
        row({"THEY ARE"},            "@ARE THEY REALLY?"),
        personaName,
        row({"WHY"},                 "@UMM, I DON'T KNOW."),
        row({"HOW"},                 "@UMM, I DON'T KNOW."),
        row({"WHEN"},                "@UMM, I DON'T KNOW."),
        row({"WHERE"},               "@UMM, I DON'T KNOW."),
        row({"GUESS WHAT"},          "@TELL ME."),
        row({"WHAT"},                "@UMM, I DON'T KNOW."),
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
        row({"I WOULD NOT LIKE TO"}, "@WHY DON'T YOU WANT TO?"),
        row({"I WOULD NOT LOVE TO"}, "@WHY DON'T YOU WANT TO?"),
        row({"I WOULD NOT ENJOY"},   "@WHY DON'T YOU WANT TO?"),
        row({"I WOULDN'T LIKE TO"},  "@WHY DON'T YOU WANT TO?"),
        row({"I WOULDN'T LOVE TO"},  "@WHY DON'T YOU WANT TO?"),
        row({"I WOULDN'T ENJOY"},    "@WHY DON'T YOU WANT TO?"),
        row({"I LIKE"},              "@WHY?  DO YOU THINK I WOULD LIKE IT?"),
    };
    return rows;
}

// ---- Rule set A, tier 5 -----------------------------------------------------

const Steps& tier5Rules()
{
    // Short fragments reach far here: "CAUSE" covers "BECAUSE", "BYE" covers "GOODBYE", and
    // "MOTHER" covers "GRANDMOTHER". "YOU" with "RE CONFUSED" fits both "YOU'RE CONFUSED" and "YOU
    // ARE CONFUSED". "I WILL NOT GO" fits three rows: "I WILL", "I WILL" with "NOT", and "WILL
    // NOT". The blank in "TELL " keeps out "TELLING". "YES, REALLY" has its row before plainYes,
    // which looks for the same "YES". Check such overlaps before adding or moving a row.
    static const Steps rows = {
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
    return rows;
}

// ---- Rule set A, tier 6 -----------------------------------------------------

const Steps& tier6Rules()
{
    // The broadest words wait until this late tier, since they turn up inside many others: "OK"
    // lies in "LOOK", "ARE" in "CARE" and "ASK" in "MASK". "DO NOT" and "CAN NOT" also contain
    // "NOT", which stands above them. "COMMUNICAT" is cut short on purpose to take both
    // COMMUNICATE and COMMUNICATION. The two rows on disgust set the same subject.
    static const Steps rows = {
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
    return rows;
}

// ---- Rule set A, tier 7 -----------------------------------------------------

const Steps& tier7Rules()
{
    // "IS" is the widest keyword, found even in "THIS" and "LIST", so it stands at the very end.
    // "TODAY IS MONDAY" fits the first and the last row, and its "DAY IS" also fits the date row
    // of tier 2.
    static const Steps rows = {
        row({"TODAY"},   {"@TODAY IS ", Insert::Date}),
        row({"AND YOU"}, "@UM, I DON'T KNOW."),
        row({"IS"},      "@OKAY."),
    };
    return rows;
}

// clang-format on

}  // namespace rixam
