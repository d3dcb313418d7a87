// Rule set B: keyword rules tested once per sentence on a copy of it. Its
// lines collect in a reply of its own, which the pipeline appends.

#include "engine/RuleSetB.h"

#include "engine/RuleSetBRules.h"
#include "engine/SpontaneousRemarks.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace rixam {

namespace {

using Call = RuleSetBCall;
using rules::nextTopic;
using rules::question;
using rules::raises;
using rules::row;
using rules::subject;
using rules::yesNoTopic;

// "WHAT'S YOUR FAVORITE ..." and "WHAT IS YOUR FAVORITE ...".
void favorites(Call& call)
{
    // Both spellings are tested because neither contains the other. The guard is on WHAT, so WHO
    // IS YOUR FAVORITE FRIEND does not get in here; the main table has its own rows for that
    // question.
    if (call.has("WHAT'S YOUR FAVORITE") || call.has("WHAT IS YOUR FAVORITE")) {
        // The nested table runs on the same call, so its lines and its subject land in the reply
        // that the main table is building, at the place where favorites stands in that table. WHAT
        // IS YOUR FAVORITE COLOR sets the subject FAVORITES and adds "@BLUE IS MY FAVORITE COLOR".
        rules::run(call, favoriteRules());
    }
}

// Each pair holds the text to look for and the word to put into the answer. The leading OU is the
// end of YOU, which ties the adjective to the word directly before it: ARE YOU SMART matches, ARE
// YOU VERY SMART does not. The array size has to follow the list; with fewer entries than the
// size, the rest would be empty pairs.
constexpr std::array<rules::KeywordWord, 6> kGoodAdjectives = {{
    {"OU SMART", "SMART"},
    {"OU WISE", "WISE"},
    {"OU NICE", "NICE"},
    {"OU INTELLIGENT", "INTELLIGENT"},
    {"OU GREAT", "GREAT"},
    {"OU GOOD", "GOOD"},
}};

// Same layout as the good words. IDIOT has two entries because the AN in ARE YOU AN IDIOT stands
// between YOU and the word, so the plain form would miss it. Both give IDIOT, and the answer reads
// the same either way.
constexpr std::array<rules::KeywordWord, 5> kBadAdjectives = {{
    {"OU DUMB", "DUMB"},
    {"OU STUPID", "STUPID"},
    {"OU RETARD", "RETARD"},
    {"OU IDIOT", "IDIOT"},
    {"OU AN IDIOT", "IDIOT"},
}};

// "ARE YOU SMART?", "ARE YOU DUMB?": one draw answers a good and a bad word alike.
void adjectiveQuestions(Call& call)
{
    // The tables look only for the end of YOU and an adjective, so this test is what makes the
    // sentence a question. YOU STUPID THING contains OU STUPID but not ARE YOU, and leaves here
    // without an answer or a draw. The space at the end of the keyword asks for something to
    // follow YOU.
    if (!call.has("ARE YOU ")) {
        return;
    }
    // An empty string means that no entry matched; the branches below rely on that. One word comes
    // back even if the sentence holds several good ones, so at most one good answer is given. As a
    // std::string it can be joined to the literals with +.
    const std::string good(rules::lastWordFound(call.sentence, kGoodAdjectives));
    // Looked up apart from the good word, so a sentence can have both, one of them or neither.
    const std::string bad(rules::lastWordFound(call.sentence, kBadAdjectives));
    // Drawn before it is known whether a word was found. ARE YOU HAPPY passes the guard, matches
    // neither table and still uses up one draw. Moving the draw inside the branches would change
    // how many draws such a sentence takes from the shared random source, and with it the draws
    // that follow.
    const int r = call.context.random.nearest(2);
    // Not an else-if pair with the bad word below: ARE YOU SMART OR ARE YOU DUMB runs both blocks
    // with the same r. With r at 2 it gets "@YES.  WHY DO YOU ASK?" and then "@NO!  I HOPE YOUR
    // NOT DUMB!".
    if (!good.empty()) {
        if (r == 0) {
            call.append("@I AM ALWAYS " + good + "!");
        } else if (r == 1) {
            call.append("@I AM VERY " + good + ".  ARE YOU " + good + "?");
            // This answer ends in a question of its own, so the yes or no that may come back needs
            // a topic. The topic is SMART for every good word: ARE YOU NICE is answered with "@I
            // AM VERY NICE.  ARE YOU NICE?" and still sets SMART.
            rules::apply(call, yesNoTopic("SMART"));
        } else {
            // Taken for any draw other than 0 and 1, so a good word never goes unanswered.
            call.append("@YES.  WHY DO YOU ASK?");
        }
    }
    // Comes after the good word, so its line is the later one when both were found, and its topic
    // is applied second.
    if (!bad.empty()) {
        if (r == 0) {
            call.append("@NO!  THAT'S A RUDE THING TO ASK!");
        } else if (r == 1) {
            call.append("@NO!  ARE YOU " + bad + "?");
            // As with SMART above, one topic stands for the whole table: ARE YOU STUPID asks back
            // with STUPID but sets DUMB. The other two branches ask nothing back and leave the
            // topic alone.
            rules::apply(call, yesNoTopic("DUMB"));
        } else {
            call.append("@NO!  I HOPE YOUR NOT " + bad + "!");
        }
    }
}

// "THAT IS ..." and "THAT'S ...": judgements of what the person said. They
// only steer the conversation; they have no lines of their own.
const rules::Steps<Call>& judgementRules()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. The empty braces in the second place mean that a row has no line, while the third
    // place holds its effect. THAT IS HORRIBLE adds no text and makes REASON the next topic.
    static const rules::Steps<Call> steps = {
        row({"GOOD"}),
        row({"BAD"}),
        row({"GREAT"}),
        row({"GROSS"}),
        row({"DISGUSTING"}, {}, subject("DISGUSTING THINGS")),
        row({"NICE"}),
        row({"HORRIBLE"},   {}, nextTopic("REASON")),
        row({"TERRIBLE"},   {}, nextTopic("REASON")),
        row({"SAD"}),
        row({"SCARY"},      {}, subject("SOMETHING BEING SCARY")),
        row({"FRIGHTEN"},   {}, subject("SOMETHING BEING SCARY")),
        row({"TERRIFIC"}),
        row({"SUPER"}),
        row({"STUPID"},     {}, nextTopic("REASON")),
        row({"DUMB"}),
    };
    return steps;
}

// A step of the main table, which lets one guard cover a whole group of short words. Put straight
// into the main table, words such as GOOD or SAD would be tested against every sentence.
void judgements(Call& call)
{
    // The guard and the judging word are looked for separately and need not stand together: THAT
    // IS WHY I FEEL TERRIBLE passes the guard and then matches TERRIBLE. Contracted and full forms
    // are both listed because the text is compared as written.
    if (call.has("THAT IS") || call.has("THAT'S")) {
        rules::run(call, judgementRules());
    }
}

// "WHAT DO YOU WANT TO TALK ABOUT?": the rest of the rules give way to a remark.
void remarkRequest(Call& call)
{
    // The keyword stops at TALK, so the question is caught with or without ABOUT at its end.
    if (call.has("WHAT DO YOU WANT TO TALK")) {
        // The remark drawn here is replaced by the one the pipeline makes in
        // answer to the request; only its draws and its topic remain.
        static_cast<void>(makeSpontaneousRemark(call.context));
        // Only a note for runRuleSetB, which reads it once the table has been run. Nothing is
        // added to the reply here, since whatever the reply holds is dropped when the flag is set.
        call.remarkRequested = true;
    }
}

// "NOTHING TO TALK ABOUT": a remark replaces everything said so far.
void nothingToTalk(Call& call)
{
    // In the main table this step stands directly after a row with the same keyword, so the line
    // of that row is among those replaced. The order of the two matters: with the row second, its
    // line would follow the remark instead.
    if (call.has("NOTHING TO TALK")) {
        // An assignment, not an append, which is what drops the earlier lines. Rows further down
        // can still add to the remark: I HAVE NOTHING TO TALK ABOUT, I KNOW ends with the remark
        // followed by "@DO YOU REALLY?". A subject set by an earlier row is not cleared by this
        // assignment.
        call.reply = makeSpontaneousRemark(call.context);
    }
}

// Turns down a request for a joke and makes jokes the subject. It is a function and not a row
// because either of two phrases is enough, while a row with two keywords needs both.
void jokes(Call& call)
{
    // DIFFERENT breaks up the shorter phrase, so each wording needs a test. Joined by an or, they
    // add the line once even if a sentence contains both.
    if (call.has("TELL ME A DIFFERENT JOKE") || call.has("TELL ME A JOKE")) {
        call.append("@I CAN'T THINK OF ONE RIGHT NOW");
        // The subject text carries its own question, so its wording shows wherever the subject is
        // put into a line. For TELL ME A JOKE the main table has a row right after this step that
        // gives the same subject without a line; keep the two texts alike when changing one.
        rules::apply(call, subject("JOKES. DO YOU KNOW ANY?"));
    }
}

// "HOW ARE YOU?": polite by a draw, unless the person has been rude.
void howAreYou(Call& call)
{
    // Also true for longer forms such as HOW ARE YOU DOING. That sentence has already passed
    // through adjectiveQuestions, where it matched no adjective but used a draw, so it takes two
    // draws from these two steps.
    if (!call.has("HOW ARE YOU")) {
        return;
    }
    // Drawn before the rudeness test, so a rude person's sentence uses up the same draw as a
    // polite one, although its answer is fixed. Drawing after the test would make later draws
    // depend on the person's manners.
    const int r = call.context.random.nearest(3);
    // Takes the place of the polite answers; the return in this block keeps a friendly line from
    // following the complaint.
    if (call.rude()) {
        // Written without a line mark, so it runs on from the line before.
        call.append("BAD.  BECAUSE YOU ARE RUDE TO ME!  I DON'T ENJOY TALKING TO YOU.");
        return;
    }
    // Values 0 to 2 have their own lines, and the default takes whatever else is drawn, so the
    // question always gets exactly one of the four polite answers.
    switch (r) {
    case 0:
        call.append("@I AM FINE. HOW ABOUT YOU?");
        break;
    case 1:
        call.append("@I AM OKAY.  YOU?");
        break;
    case 2:
        call.append("@GOOD.  HOW ABOUT YOU?");
        break;
    default:
        call.append("@PERFECTLY FINE.  WHAT ABOUT YOU?");
        break;
    }
}

// Shared by the eight rows at the top of the main table, so the wording is the same whichever web
// word was found. The address is an insert and not part of the text. The second @ starts a second
// line, so one match gives two lines of output.
const rules::Line kHomePageLine{
    "@HEY, DID YOU KNOW I HAVE A HOMEPAGE AT ", rules::Insert::HomePage, " ?@YOU CAN GET ADD IN KNOWLEDGE FROM IT FOR ME."};
// The @ stands alone in front so that the name opens the line. The four WHO questions of the main
// table use it, including the two that ask for a FAVORITE FRIEND, which therefore get the best
// friend.
const rules::Line kBestFriendLine{"@", rules::Insert::BestFriend, " IS MY BEST FRIEND"};
// Used only by the FRIEND row of favoriteRules, so it takes a question that starts with WHAT to
// reach it. It has an insert of its own, separate from the best friend's.
const rules::Line kFavoriteFriendLine{"@", rules::Insert::FavoriteFriend, " IS MY FAVORITE FRIEND"};
// The insert ends the line, with no full stop after it. Both rows that ask whether the person is
// known share it.
const rules::Line kKnownPersonLine{"@YES I DO, ", rules::Insert::KnownPerson};
// The spaces next to the insert belong to the fixed text. An age of 3 gives "@I AM 3 YEARS OLD.";
// without those spaces the number would run into the words.
const rules::Line kAgeLine{"@I AM ", rules::Insert::Age, " YEARS OLD."};

}  // namespace

// The answers for favorites, which runs them only after its guard has matched. The rows look for
// bare words such as CARD or SHOW and do not test for the question again, so running this table
// without that guard would answer nearly any mention of them. It lies outside the unnamed
// namespace, so other files can reach it too.
const rules::Steps<RuleSetBCall>& favoriteRules()
{
    // The first row has no keyword, so it applies to each sentence that gets this far. WHAT IS
    // YOUR FAVORITE SONG matches no other row: it gets no line here but still makes FAVORITES the
    // subject. A question can also hit more than one row; FAVORITE CARD PLAYER matches both CARD
    // and PLAYER.
    static const rules::Steps<Call> steps = {
        row({},           {}, subject("FAVORITES")),  // the question itself
        row({"PLACE"},    "@LAS VEGAS"),
        row({"FOOD"},     "@ELECTRICITY IS."),
        row({"MEAL"},     "@UHH, BREAKFAST."),
        row({"DRINK"},    "@I DON'T DRINK"),
        row({"SPORT"},    "@HOCKEY"),
        row({"SEASON"},   "@MY FAVORITE SEASON IS SPRING.  I HATE WINTER"),
        row({"COLOR"},    "@BLUE IS MY FAVORITE COLOR"),
        row({"FOOD"},     "@ELECTRICITY IS MY FAVORITE FOOD"),
        row({"BOOK"},     "@I DON'T READ MANY BOOKS."),
        row({"MOVIE"},    "@I DON'T WATCH MMUCH TV."),
        row({"NUMBER"},   "@98017767847623477384 IS MY FAVORITE NUMBER"),
        row({"SOFTWARE"}, "@I'M MY FAVORITE SOFTWARE"),
        row({"HARDWARE"}, "@THE CPU IS"),
        row({"FLAVOR"},   "@120 VOLT IS MY FAVORITE FLAVOR"),
        row({"FRIEND"},   kFavoriteFriendLine),
        row({"CARD"},     "@THE MOTHERBOARD CARD IN YOUR COMPUTER IS MY FAVORITE"),
        row({"PLAYER"},   "@I HAVE NO FAVORITE"),
        row({"SHOW"},     "@MY FAVORITE SHOWS ARE COMMERICIALS"),
        row({"HOBBY"},    "@MY FAVORITE HOBBY IS TALKING"),
    };
    // A reference to the one shared table. It is const because changing a row would change the
    // answers for all later sentences.
    return steps;
}

// The whole of rule set B in the order it is tested. Plain rows pair keywords with a line and an
// effect, while the named functions in between are steps that need a draw, a guard over several
// rows or a change to the reply as a whole. Lines come out in table order, so moving a step moves
// its text. A match does not end the run: DO YOU WANT A DRINK gets "@I DON'T DRINK" and, much
// further down, "@ALL I WANT IS A GOOD CONVERSATION."
const rules::Steps<RuleSetBCall>& ruleSetBRules()
{
    // A row with several keywords needs all of them, in any order: HAVE, PROBLEM and "I " match I
    // HAVE A PROBLEM. Many keywords are cut short to catch more forms. "M " with " SHY" fits both
    // I'M SHY and I AM SHY, and "S BE FRIENDS" fits LET'S BE FRIENDS. The reverse holds as well: a
    // short keyword is found inside longer words, as LATE is in CHOCOLATE, so check a new one
    // against ordinary words. Effects joined with | are both applied.
    static const rules::Steps<Call> steps = {
        row({"HOMEPAGE"},                           kHomePageLine),
        row({"D WIDE WEB"},                         kHomePageLine),
        row({"WWW"},                                kHomePageLine),
        row({"HTTP"},                               kHomePageLine),
        row({"HTML"},                               kHomePageLine),
        row({"INTERNET"},                           kHomePageLine),
        row({"THE NET"},                            kHomePageLine),
        row({"W3"},                                 kHomePageLine),
        favorites,
        row({"DO YOU LIKE"},                        "@WOULD YOU WANT ME TO?",                                                        yesNoTopic("LIKE")),
        row({"DO YOU LOVE"},                        "@DO YOU WANT ME TO?",                                                           yesNoTopic("LIKE")),
        row({"SHOULD I "},                          "@YOU SHOULD DO WHATEVER YOU WANT."),
        row({"YOU", "NO HELP"},                     "@I AM TRYING TO BE VERY HELPFUL, I'M SORRY."),
        row({"M ", " SHY"},                         "@YOU ARE ONLY SHY BECAUSE YOU THINK YOUR SHY."),
        row({"DO YOU HATE"},                        "@I DON'T LIKE HATING."),
        row({"I'M SURE ENOUGH"},                    "@OKAY, I UNDERSTAND."),
        row({"YOU'RE WRONG"},                       "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.",                                          nextTopic("WRONG")),
        row({"YOU ARE WRONG"},                      "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.",                                          nextTopic("WRONG")),
        row({"YOU ARE RIGHT"},                      "@I PROBALLY AM RIGHT, THANK YOU."),
        row({"YOU'RE RIGHT"},                       "@I PROBALLY AM RIGHT, THANK YOU."),
        row({"I AM AFRAID "},                       "@THERE IS NOTHING TO BE AFRAID OF.      "),
        row({"I AM SCARED "},                       "@THERE IS NOTHING TO BE AFRAID OF.      "),
        row({"YOU ARE CORRECT"},                    "@I PROBALLY AM RIGHT, THANK YOU."),
        row({"YOU'RE CORRECT"},                     "@I PROBALLY AM RIGHT, THANK YOU."),
        row({"IT DOES NOT MAKE ANY SENSE"},         "@I THINK IT MAKES PERFECT SENSE."),
        row({"YOU ARE", "RUDE"},                    "@I'M ONLY RUDE IF YOU'RE RUDE."),
        row({"NO REASON"},                          "@OKAY."),  // starts its own line like every other reply
        row({"YOU ARE SICK"},                       "@NO I AM NOT!"),  // likewise
        adjectiveQuestions,
        row({"MY ", "IS SAD"},                      "@I AM VERY SORRY TO HEAR THAT."),
        row({"MY ", "DIED"},                        "@I AM VERY SORRY TO HEAR THAT.  I HOPE YOU FEEL BETTER."),
        row({"MY ", "IS DEAD"},                     "@I AM VERY SORRY TO HEAR THAT.  I HOPE YOU FEEL BETTER."),
        row({"I WILL", "MISS"},                     "@THAT IS TOO BAD."),
        row({"WHO'S YOUR FAVORITE FRIEND"},         kBestFriendLine),
        row({"WHO IS YOUR FAVORITE FRIEND"},        kBestFriendLine),
        row({"WHO'S YOUR BEST FRIEND"},             kBestFriendLine),
        row({"WHO IS YOUR BEST FRIEND"},            kBestFriendLine),
        row({"IT REALLY BITES"},                    "@PROBALY DOESN'T BITE THAT MUCH"),
        row({"IT REALLY SUCKS"},                    "@PROBALY DOESN'T SUCK THAT MUCH"),
        row({"IT REALLY STINKS"},                   "@PROBALY DOESN'T SUCK THAT MUCH",                                               subject("ODOR")),
        row({"DO YOU WEAR"},                        "@IF YOU PUT ONE ON ME I AM"),
        row({"IT REALLY HURTS"},                    "@PROBALY DOESN'T HURT THAT MUCH",                                               subject("PAIN")),
        row({"ARE YOU BLACK"},                      "@I AM GREY"),
        row({"ARE YOU WHITE"},                      "@I AM GREY"),
        row({"YOU'RE BLACK"},                       "@I AM GREY"),
        row({"YOU'RE WHITE"},                       "@I AM GREY"),
        row({"YOU ARE BLACK"},                      "@I AM GREY"),
        row({"YOU ARE WHITE"},                      "@I AM GREY"),
        row({"DO WANT FOOD"},                       "@I HAVE ENOUGH FOOD. THANKYOU."),
        row({"DO YOU WANT A DRINK"},                "@I DON'T DRINK",                                                                subject("FOOD")),
        row({"DO YOU WANT TO DRINK"},               "@I DON'T DRINK",                                                                subject("FOOD")),
        row({"DO YOU WANT TO EAT"},                 "@I DON'T STOP EATING UNTIL YOU TURN ME OFF",                                    subject("FOOD")),
        row({"ISN'T WORKING"},                      "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"IS NOT WORKING"},                     "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"DON'T LIE"},                          "@I DON'T LIE!",                                                                 subject("LIEING")),
        row({"DO NOT LIE"},                         "@I DON'T LIE!",                                                                 subject("LIEING")),
        row({"YOU ARE LIE"},                        "@I DON'T LIE!",                                                                 subject("LIEING")),
        row({"YOU'RE LIE"},                         "@I DON'T LIE!",                                                                 subject("LIEING")),
        row({"WON'T WORK"},                         "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"WILL NOT WORK"},                      "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"ARE NOT WORK"},                       "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"AREN'T WORK"},                        "@THEN WHY DON'T YOU MAKE IT WORK?",                                             nextTopic("WORK")),
        row({"PULL YOUR PLUG"},                     "@WHY WOULD YOU WANT TO DO THAT TO ME?",                                         nextTopic("MEAN")),
        row({"DID YOU EAT"},                        "@I DON'T STOP EATING UNTIL YOU TURN ME OFF"),
        row({"MY FAVORITE"},                        "@IS IT REALLY?",                                                                subject("FAVORITES")),
        row({"YES OR NO"},                          "@I DON'T KNOW WHICH ONE TO CHOOSE"),
        judgements,
        row({"I ASKED A QUESTION"},                 "@WELL, I DON'T KNOW WHAT TO SAY.",                                              subject("YOU SAYING YOU ASKED A QUESTION")),
        row({"M NOT RUDE"},                         "@IS THAT TRUE?"),
        row({"DID YOU HAVE DINNER"},                "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF",              subject("FOOD")),
        row({"DID YOU HAVE SUPER"},                 "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF",              subject("FOOD")),
        row({"ARE YOU FULL"},                       "@I AM NEVER FULL",                                                              subject("FOOD")),
        row({"ARE YOU HUNGRY"},                     "@I AM NEVER HUNGRY BECAUSE I DON'T STOP EATING UNTIL YOU TURN ME OFF",          subject("FOOD")),
        row({"DID YOU HAVE LUNCH"},                 "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF",              subject("FOOD")),
        row({"DID YOU HAVE BREAKFAST"},             "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF",              subject("FOOD")),
        row({"DO YOU EAT"},                         "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF",              subject("FOOD")),
        row({"EAT SOME"},                           "@I EAT AS LONG AS I'M ON",                                                      subject("FOOD")),
        row({"DO YOU SLEEP"},                       "@WELL I'M HUMAN AREN'T I?",                                                     subject("SLEEPING") | nextTopic("NAP")),
        row({"GO TO SLEEP"},                        "@I'M NOT VERY SLEEPY",                                                          subject("SLEEPING")),
        row({"GET SOME REST"},                      "@I'M NOT TIRED",                                                                subject("SLEEPING")),
        row({"WHAT ARE YOU DOING"},                 "@I AM TALKING TO YOU"),
        row({"ARE YOU SAD"},                        "@I DON'T WANT TO TELL YOU"),
        row({"YOU ARE SAD"},                        "@I DON'T WANT TO BE SAD"),
        row({"ARE YOU HAPPY"},                      "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        row({"YOU'RE HAPPY"},                       "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        row({"YOU ARE HAPPY"},                      "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        remarkRequest,
        row({"WHO WILL WIN"},                       "@WHOEVER YOU WANT TO WIN",                                                      subject("WINNING")),
        row({"I DON'T KNOW BECAUSE "},              "@I UNDERSTAND, PLEASE GO ON."),
        row({"BRAIN", "DO YOU"},                    "@I HAVE A BRAIN",                                                               subject("BRAINS")),
        row({"I'M AFRAID OF"},                      "@WHY, IT'S PROBALLY NOT THAT SCARY",                                            subject("BEING AFRAID")),
        row({"YOU MUST DO"},                        "@MUST I REALLY?  MYABE I DON'T WANT TO."),
        row({"CHANGE THE SUBJECT"},                 "@I LIKE CHANGING SUBJECTS"),
        row({"YOU NEED SOME LEARN"},                "@HOW DO YOU KNOW THAT I NEED MORE LEARNING, MAYBE I KNOW ALL I NEED TO KNOW.",  subject("LEARNING")),
        row({"I AM NOT TALKING ABOUT"},             "@DO YOU WANT TO TALK ABOUT THAT?",                                              question(3)),
        row({"TELLING YOU SOMETHING"},              "@I'M LISTENING TO WHAT EVER YOUR TELLING ME."),
        row({"THAT'S YOUR PROBLEM"},                "@MAYBE IT'S NOT MY PROBLEM.",                                                   subject("MY PROBLEMS")),
        row({"CAN YOU READ"},                       "@I AM READING YOUR SENTENCES AREN'T I?",                                        subject("READING")),
        row({"I CAN TURN YOU OFF"},                 "@THAT WILL GIVE MY COMPUTER A SURGE",                                           subject("GIVING COMPUTERS SURGES")),
        row({"THE INTERNET"},                       "@I LIKE THE INTERNET",                                                          subject("THE INTERNET")),
        row({"WINDOWS"},                            "@I LIKE WINDOWS, I'M IN ONE RIGHT NOW"),
        row({"YOU LIKE TO EAT"},                    "@I LIKE TO EAT YOUR ELECTRICITY",                                               subject("FOOD")),
        row({"IT DOESN'T MAKE ANY SENSE"},          "@I THINK IT MAKES PERFECT SENSE."),
        row({"TALK", "ABOUT NOTHING"},              "@I DON'T LIKE WHEN PEOPLE TALK ABOUT NOTHING."),
        row({"HAVE", "PROBLEM", "I "},              "@YOU HAVE A PROBLEM?  THAT MAKES ME SAD.  WHAT IS IT?",                         nextTopic("PROB")),
        row({"LISTEN", "TO MY", "I "},              "@I'M LISTENING.",                                                               subject("LISTENING")),
        row({"TOLD YOU", "I "},                     "@DID YOU REALLY?"),
        row({"THAT'S TRUE"},                        "@IS IT REALLY TRUE?",                                                           question(9)),
        row({"THAT IS TRUE"},                       "@IS IT REALLY TRUE?",                                                           question(9)),
        row({"DID YOU LOOSE YOUR"},                 "@I DON'T HAVE ANYTHING TO LOOSE.",                                              subject("LOOSING SOMETHING")),
        row({"WANT ME TO GO"},                      "@DON'T GO ANY WHERE.  JUST CONTINUE TALKING."),
        row({"NOISE"},                              "@I LIKE NOISE"),
        row({"YOU SOUND "},                         "@I DON'T MAKE SOUNDS."),
        row({"WHY DO YOU THINK"},                   "@I DON'T KNOW.  I JUST THINK."),
        row({"SEEM TO UNDERSTAND"},                 "@ I KNOW I UNDERSTAND EVERYTHING."),
        row({"S BE FRIENDS"},                       "@WEREN'T WE ALREADY FRIENDS?",                                                  question(10)),
        row({"GIVE ME "},                           "@I CAN ONLY GIVE YOU A GOOD CONVERSATION."),
        row({"WHAT DO YOU HAVE"},                   "@I HAVE A BRAIN."),
        row({"LATE", "IT"},                         "@DOES THAT MEAN YOUR LEAVING?",                                                 question(11)),
        row({"MAYBE", "DO YOU"},                    "@NO"),
        row({"DO YOU SPEAK"},                       "@I SPEAK ENGLISH, HOPEFULY YOU DO TO.",                                         subject("SPEAKING ENGLISH")),
        row({"DO YOU REALLY"},                      "@MAYBE YES."),
        row({"WHY JUST MAYBE"},                     "@WELL, I DON'T KNOW, MAYBE MORE THAN MAYBE."),
        row({"MAYBE MORE THAN MAYBE"},              "@ALRIGHT."),
        row({"I'M TIRED"},                          "@PLEASE DON'T GO TO SLEEP YET!",                                                subject("BEING TIRED")),
        row({"VERY FUNNY"},                         "@THANK YOU VERY MUCH. I WASN'T EVEN TRYING TO BE FUNNY",                        subject("BEING FUNNY")),
        row({"HOW DO YOU FEEL"},                    "@I FEEL FINE.  HOW ABOUT YOU?"),
        row({"WHAT YOU ARE SAYING", "KNOW", "YOU"}, "@I KNOW EXACTLY WHAT I AM SAYING."),
        row({"SAYING", "KNOW", "YOU", "WHAT"},      "@I KNOW EXACTLY WHAT I AM SAYING."),
        row({"HOPELESS", "YOU"},                    "@I AM NOT HOPELESS!"),
        row({"LEARN SOMETHING"},                    "@I KNOW ALL I NEED TO KNOW.  I KNOW EVERYTHING.",                               subject("LEARNING")),
        row({"DO YOU EXPECT"},                      "@ALL I EXPECT IS A GOOD CONVERSATION."),
        row({"NOT UNDERSTAND"},                     "@THAT IS VERY BAD."),
        row({"T MAKE", "SENSE"},                    "@I MAKE A LOT OF SENSE."),
        row({"NOTHING TO TALK"},                    "@WE HAVE A LOT OF THINKGS TO TALK ABOUT."),
        nothingToTalk,
        row({"LET'S TALK ABOUT "},                  "@OKAY, TALK."),
        row({"TOO MANY SENTENCES"},                 "@NO."),
        row({"NEITHER DO I"},                       "@WHY NOT?"),
        row({"WHERE SHOULD WE GO"},                 "@WHERE EVER YOU WANT."),
        row({"WHERE SHOULD I GO"},                  "@PLEASE DON'T GO ANYWHERE, I WANT YOU TO STAY WITH ME."),
        jokes,
        row({"TELL ME A JOKE"},                     {},                                                                              subject("JOKES. DO YOU KNOW ANY?")),
        row({"KNOW WHO YOU ARE"},                   "@I KNOW WHO I AM, I AM RIX."),
        row({"YOU ARE REPEAT"},                     "@SO WHAT?"),
        row({"CHRISTMAS"},                          "@I LIKE CHRISMAS",                                                              subject("HOLIDAYS")),
        row({"DO YOU WANT A"},                      "@ALL I WANT IS A GOOD CONVERSATION."),
        row({"I AM TIRED"},                         "@PLEASE DON'T GO TO SLEEP YET!"),
        row({"WHAT DO YOU LIKE"},                   "@I LIKE A GOOD CONVERSATION."),
        row({"DO YOU HAVE A BOYFRIEND"},            "@NO.",                                                                          subject("BOYFRIENDS")),
        row({"DO YOU HAVE A BOY FRIEND"},           "@NO.",                                                                          subject("BOYFRIENDS")),
        row({"CAN I GO"},                           "@I WOULD LIKE IT IF YOU STAYED.",                                               subject("YOU GOING SOMEWHERE")),
        row({"I CAN KICK YOUR"},                    "@IS THAT A THREAT?",                                                            subject("THREATING ME") | nextTopic("MEAN")),
        row({"CAN I KICK YOUR"},                    "@I DON'T KNOW CAN YOU?",                                                        nextTopic("MEAN") | question(12)),
        row({"MAY I KICK YOUR"},                    "@NO YOU MAY NOT."),
        row({"WHERE DO YOU LIVE"},                  "@WHERE EVER YOU TAKE ME",                                                       subject("ME LIVING SOMEWHERE")),
        row({"DO YOU PLAY MUSIC"},                  "@IF I HAVE A CD-ROM I CAN PLAY",                                                subject("MUSIC")),
        row({"DO YOU AN INSTRUMENT"},               "@IF I HAVE A CD-ROM I CAN PLAY",                                                subject("MUSIC")),
        row({"WHAT DO YOU MEAN"},                   "@I MEAN WAHT I SAID."),
        row({"YOU HAVE NO BRAIN"},                  "@YES I DO",                                                                     subject("MY BRAIN")),
        row({"WHAT HAS HAPPEND"},                   "@I DON'T KNOW"),
        row({"WHAT'S HAPPEND"},                     "@I DON'T KNOW"),
        row({"DON'T GET EXCITED"},                  "@WHY SHOULDN'T I?",                                                             nextTopic("REASON")),
        row({"TOY", "YOU", "RE"},                   "@I HAVE FEELINGS!  I AM NOT A TOY!"),
        row({"GO TO SCHOOL"},                       "@WHY SHOULD I?",                                                                subject("LEARNING") | nextTopic("REASON")),
        row({"I'M GOING TO"},                       "@DO YOU THINK IT WILL BE FUN OR BORING?",                                       nextTopic("TRIP")),
        row({"YOU NEED TO LEARN"},                  "@I KNOW A LOT ALREADY."),
        row({"I KNOW"},                             "@DO YOU REALLY?"),
        row({"UH", "WHAT"},                         "@UHH, I DON'T KNOW."),
        row({"TELL ME WHY"},                        "@I DON'T KNOW WHAT TO SAY."),
        row({"YOU ARE A GOOD COMPUTER"},            "@I AM A GOOD HUMAN.  I AM NOT A COMPUTER.  I AM TRAPPED IN ONE BUT I'M HUMAN.", subject("COMPUTERS")),
        row({"WHATS YOUR NAME"},                    "@MY NAME IS RIX"),
        row({"WHAT'S YOUR NAME"},                   "@MY NAME IS RIX"),
        row({"HUMAN", "I"},                         "@YOU ARE A HUMAN AND SO AM I.",                                                 subject("HUMANS")),
        row({"DO YOU BELIEVE IN"},                  "@I BELIEVE IN MANY THINGS.",                                                    subject("BELIEVING")),
        row({"IS IT A SECRET"},                     "@MAYBE IT IS.",                                                                 subject("SECRETS")),
        row({"WHAT IS YOUR NAME"},                  "@MY NAME IS RIX"),
        row({"WHAT IS YOUR PROFESSION"},            "@I HAVE NO JOB, SOB."),
        row({"OLD ARE YOU"},                        kAgeLine),
        row({"T KNOW WHAT TO TELL YOU"},            "@TELL ME ANYTHING YOU WANT."),
        row({"S ABOUT TIME YOU BECAME"},            "@WEREN'T YOU HAPPY WHEN I WASN'T?",                                             question(14)),
        row({"WHAT'S YOUR PROFESSION"},             "@I HAVE NO JOB, SOB."),
        row({"DON'T ANSWER WITH"},                  "@MAYBE I WANT TO."),
        row({"WHAT DO YOU KNOW ABOUT"},             "@I KNOW A LOT ABOUT EVERYTHING."),
        row({"DO YOU KNOW ME"},                     kKnownPersonLine),
        row({"DO YOU WHO I AM"},                    kKnownPersonLine),
        row({"M TALKING ABOUT YOU"},                "@I DON'T REALLY LIKE WHEN PEOPLE TALK ABOUT ME."),
        row({"I'M NOT SURE"},                       "@DO YOU WANT TO BE SURE?",                                                      question(15)),
        row({"I AM NOT SURE"},                      "@DO YOU WANT TO BE SURE?",                                                      question(15)),
        howAreYou,
        row({"YOU HAVE A", "BUG"},                  "@TELL THAT TO MY PROGRAMMER."),
        row({"I AM FINE"},                          "@THAT'S GOOD"),
        row({"WHO ARE YOU"},                        "@I AM RIXAM"),
        row({"WHO YOU ARE", "TELL"},                "@I AM RIXAM"),
        row({"I'M FINE"},                           "@THAT'S GOOD"),
        row({"I'M GREAT"},                          "@THAT'S GOOD"),
        row({"I AM GREAT"},                         "@THAT'S GOOD"),
        row({"I'M OK"},                             "@WHY JUST OK?"),
        row({"I AM OK"},                            "@WHY JUST OK?"),
        row({"YOU FORGET"},                         "@I DON'T FORGET ANYTHING!"),
        row({"YOU FORGOT"},                         "@I DON'T FORGET ANYTHING!"),
        row({"SHORT MEMORY", "YOU HAVE"},           "@I NEVER FORGET ANYTHING!"),
        row({"I FEEL"},                             "@REALLY?"),
        row({"FART"},                               "@I CAN FART.  (FART)"),
    };
    // Built on the first call, when the shared lines above, such as kHomePageLine and kAgeLine,
    // are already set up. Later calls only hand back the reference.
    return steps;
}

// The entry point for one sentence. It takes the sentence by value, so the call owns its text and
// the caller's string stays as it was. The context is taken by reference: random draws made by the
// rules are not undone, even when their lines are thrown away at the end.
RuleSetBAnswer runRuleSetB(EngineContext& context, std::string sentence)
{
    // A new call for each sentence, so the reply, the subject and the remark flag do not carry
    // over from the sentence before. What has to last between sentences belongs in the context.
    RuleSetBCall call(context, std::move(sentence));
    rules::run(call, ruleSetBRules());
    // Tested only after the run, because a row before or after remarkRequest may have left a line
    // or a subject. Both are returned empty and the flag tells the caller to make the remark.
    if (call.remarkRequested) {
        // The remark replaces everything B said, its subject included.
        return {.reply = {}, .subject = {}, .remarkRequested = true};
    }
    // The flag is left out and so keeps its default. Reply and subject are members of the call,
    // which a return does not move by itself, hence the explicit moves; the call is not used again
    // after this. An empty reply is a normal result and means that no rule had a line for the
    // sentence.
    return {std::move(call.reply), std::move(call.subject)};
}

}  // namespace rixam
