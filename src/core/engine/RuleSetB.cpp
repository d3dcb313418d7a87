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
using rules::subject;
using rules::yesNoTopic;

// A row of the rules: the keywords that must all occur, the line it appends
// (none when empty) and its effects.
rules::Rule when(std::initializer_list<std::string_view> keywords, rules::Line line, rules::Effects effects = {})
{
    rules::Rule rule{keywords, {}, {}, effects};
    if (!line.text.empty() || line.insert != rules::Insert::Nothing) {
        rule.lines.push_back(line);
    }
    return rule;
}

// "WHAT'S YOUR FAVORITE ..." and "WHAT IS YOUR FAVORITE ...".
void favorites(Call& call)
{
    if (call.has("WHAT'S YOUR FAVORITE") || call.has("WHAT IS YOUR FAVORITE")) {
        rules::run(call, favoriteRules());
    }
}

constexpr std::array<rules::KeywordWord, 6> kGoodAdjectives = {{
    {"OU SMART", "SMART"},
    {"OU WISE", "WISE"},
    {"OU NICE", "NICE"},
    {"OU INTELLIGENT", "INTELLIGENT"},
    {"OU GREAT", "GREAT"},
    {"OU GOOD", "GOOD"},
}};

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
    if (!call.has("ARE YOU ")) {
        return;
    }
    const std::string good(rules::lastWordFound(call.sentence, kGoodAdjectives));
    const std::string bad(rules::lastWordFound(call.sentence, kBadAdjectives));
    const int r = call.context.random.nearest(2);
    if (!good.empty()) {
        if (r == 0) {
            call.append("@I AM ALWAYS " + good + "!");
        } else if (r == 1) {
            call.append("@I AM VERY " + good + ".  ARE YOU " + good + "?");
            rules::apply(call, yesNoTopic("SMART"));
        } else {
            call.append("@YES.  WHY DO YOU ASK?");
        }
    }
    if (!bad.empty()) {
        if (r == 0) {
            call.append("@NO!  THAT'S A RUDE THING TO ASK!");
        } else if (r == 1) {
            call.append("@NO!  ARE YOU " + bad + "?");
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
    static const rules::Steps<Call> steps = {
        when({"GOOD"},       ""),
        when({"BAD"},        ""),
        when({"GREAT"},      ""),
        when({"GROSS"},      ""),
        when({"DISGUSTING"}, "", subject("DISGUSTING THINGS")),
        when({"NICE"},       ""),
        when({"HORRIBLE"},   "", nextTopic("REASON")),
        when({"TERRIBLE"},   "", nextTopic("REASON")),
        when({"SAD"},        ""),
        when({"SCARY"},      "", subject("SOMETHING BEING SCARY")),
        when({"FRIGHTEN"},   "", subject("SOMETHING BEING SCARY")),
        when({"TERRIFIC"},   ""),
        when({"SUPER"},      ""),
        when({"STUPID"},     "", nextTopic("REASON")),
        when({"DUMB"},       ""),
    };
    return steps;
}

void judgements(Call& call)
{
    if (call.has("THAT IS") || call.has("THAT'S")) {
        rules::run(call, judgementRules());
    }
}

// "WHAT DO YOU WANT TO TALK ABOUT?": the rest of the rules give way to a remark.
void remarkRequest(Call& call)
{
    if (call.has("WHAT DO YOU WANT TO TALK")) {
        // The remark drawn here is replaced by the one the pipeline makes in
        // answer to the request; only its draws and its topic remain.
        static_cast<void>(makeSpontaneousRemark(call.context));
        call.remarkRequested = true;
    }
}

// "NOTHING TO TALK ABOUT": a remark replaces everything said so far.
void nothingToTalk(Call& call)
{
    if (call.has("NOTHING TO TALK")) {
        call.reply = makeSpontaneousRemark(call.context);
    }
}

void jokes(Call& call)
{
    if (call.has("TELL ME A DIFFERENT JOKE") || call.has("TELL ME A JOKE")) {
        call.append("@I CAN'T THINK OF ONE RIGHT NOW");
        rules::apply(call, subject("JOKES. DO YOU KNOW ANY?"));
    }
}

// "HOW ARE YOU?": polite by a draw, unless the person has been rude.
void howAreYou(Call& call)
{
    if (!call.has("HOW ARE YOU")) {
        return;
    }
    const int r = call.context.random.nearest(3);
    if (call.rude()) {
        // Written without a line mark, so it runs on from the line before.
        call.append("BAD.  BECAUSE YOU ARE RUDE TO ME!  I DON'T ENJOY TALKING TO YOU.");
        return;
    }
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

const rules::Line kHomePageLine{
    "@HEY, DID YOU KNOW I HAVE A HOMEPAGE AT ", rules::Insert::HomePage, " ?@YOU CAN GET ADD IN KNOWLEDGE FROM IT FOR ME."};
const rules::Line kBestFriendLine{"@", rules::Insert::BestFriend, " IS MY BEST FRIEND"};
const rules::Line kFavoriteFriendLine{"@", rules::Insert::FavoriteFriend, " IS MY FAVORITE FRIEND"};
const rules::Line kKnownPersonLine{"@YES I DO, ", rules::Insert::KnownPerson};
const rules::Line kAgeLine{"@I AM ", rules::Insert::Age, " YEARS OLD."};

}  // namespace

const rules::Steps<RuleSetBCall>& favoriteRules()
{
    static const rules::Steps<Call> steps = {
        when({},           "",                                                       subject("FAVORITES")),  // the question itself
        when({"PLACE"},    "@LAS VEGAS"),
        when({"FOOD"},     "@ELECTRICITY IS."),
        when({"MEAL"},     "@UHH, BREAKFAST."),
        when({"DRINK"},    "@I DON'T DRINK"),
        when({"SPORT"},    "@HOCKEY"),
        when({"SEASON"},   "@MY FAVORITE SEASON IS SPRING.  I HATE WINTER"),
        when({"COLOR"},    "@BLUE IS MY FAVORITE COLOR"),
        when({"FOOD"},     "@ELECTRICITY IS MY FAVORITE FOOD"),
        when({"BOOK"},     "@I DON'T READ MANY BOOKS."),
        when({"MOVIE"},    "@I DON'T WATCH MMUCH TV."),
        when({"NUMBER"},   "@98017767847623477384 IS MY FAVORITE NUMBER"),
        when({"SOFTWARE"}, "@I'M MY FAVORITE SOFTWARE"),
        when({"HARDWARE"}, "@THE CPU IS"),
        when({"FLAVOR"},   "@120 VOLT IS MY FAVORITE FLAVOR"),
        when({"FRIEND"},   kFavoriteFriendLine),
        when({"CARD"},     "@THE MOTHERBOARD CARD IN YOUR COMPUTER IS MY FAVORITE"),
        when({"PLAYER"},   "@I HAVE NO FAVORITE"),
        when({"SHOW"},     "@MY FAVORITE SHOWS ARE COMMERICIALS"),
        when({"HOBBY"},    "@MY FAVORITE HOBBY IS TALKING"),
    };
    return steps;
}

const rules::Steps<RuleSetBCall>& ruleSetBRules()
{
    static const rules::Steps<Call> steps = {
        when({"HOMEPAGE"},                            kHomePageLine),
        when({"D WIDE WEB"},                          kHomePageLine),
        when({"WWW"},                                 kHomePageLine),
        when({"HTTP"},                                kHomePageLine),
        when({"HTML"},                                kHomePageLine),
        when({"INTERNET"},                            kHomePageLine),
        when({"THE NET"},                             kHomePageLine),
        when({"W3"},                                  kHomePageLine),
        &favorites,
        when({"DO YOU LIKE"},                         "@WOULD YOU WANT ME TO?",                                          yesNoTopic("LIKE")),
        when({"DO YOU LOVE"},                         "@DO YOU WANT ME TO?",                                             yesNoTopic("LIKE")),
        when({"SHOULD I "},                           "@YOU SHOULD DO WHATEVER YOU WANT."),
        when({"YOU", "NO HELP"},                      "@I AM TRYING TO BE VERY HELPFUL, I'M SORRY."),
        when({"M ", " SHY"},                          "@YOU ARE ONLY SHY BECAUSE YOU THINK YOUR SHY."),
        when({"DO YOU HATE"},                         "@I DON'T LIKE HATING."),
        when({"I'M SURE ENOUGH"},                     "@OKAY, I UNDERSTAND."),
        when({"YOU'RE WRONG"},                        "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.",                            nextTopic("WRONG")),
        when({"YOU ARE WRONG"},                       "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.",                            nextTopic("WRONG")),
        when({"YOU ARE RIGHT"},                       "@I PROBALLY AM RIGHT, THANK YOU."),
        when({"YOU'RE RIGHT"},                        "@I PROBALLY AM RIGHT, THANK YOU."),
        when({"I AM AFRAID "},                        "@THERE IS NOTHING TO BE AFRAID OF.      "),
        when({"I AM SCARED "},                        "@THERE IS NOTHING TO BE AFRAID OF.      "),
        when({"YOU ARE CORRECT"},                     "@I PROBALLY AM RIGHT, THANK YOU."),
        when({"YOU'RE CORRECT"},                      "@I PROBALLY AM RIGHT, THANK YOU."),
        when({"IT DOES NOT MAKE ANY SENSE"},          "@I THINK IT MAKES PERFECT SENSE."),
        when({"YOU ARE", "RUDE"},                     "@I'M ONLY RUDE IF YOU'RE RUDE."),
        when({"NO REASON"},                           "@OKAY."),          // starts its own line like every other reply
        when({"YOU ARE SICK"},                        "@NO I AM NOT!"),   // likewise
        &adjectiveQuestions,
        when({"MY ", "IS SAD"},                       "@I AM VERY SORRY TO HEAR THAT."),
        when({"MY ", "DIED"},                         "@I AM VERY SORRY TO HEAR THAT.  I HOPE YOU FEEL BETTER."),
        when({"MY ", "IS DEAD"},                      "@I AM VERY SORRY TO HEAR THAT.  I HOPE YOU FEEL BETTER."),
        when({"I WILL", "MISS"},                      "@THAT IS TOO BAD."),
        when({"WHO'S YOUR FAVORITE FRIEND"},          kBestFriendLine),
        when({"WHO IS YOUR FAVORITE FRIEND"},         kBestFriendLine),
        when({"WHO'S YOUR BEST FRIEND"},              kBestFriendLine),
        when({"WHO IS YOUR BEST FRIEND"},             kBestFriendLine),
        when({"IT REALLY BITES"},                     "@PROBALY DOESN'T BITE THAT MUCH"),
        when({"IT REALLY SUCKS"},                     "@PROBALY DOESN'T SUCK THAT MUCH"),
        when({"IT REALLY STINKS"},                    "@PROBALY DOESN'T SUCK THAT MUCH",                                 subject("ODOR")),
        when({"DO YOU WEAR"},                         "@IF YOU PUT ONE ON ME I AM"),
        when({"IT REALLY HURTS"},                     "@PROBALY DOESN'T HURT THAT MUCH",                                 subject("PAIN")),
        when({"ARE YOU BLACK"},                       "@I AM GREY"),
        when({"ARE YOU WHITE"},                       "@I AM GREY"),
        when({"YOU'RE BLACK"},                        "@I AM GREY"),
        when({"YOU'RE WHITE"},                        "@I AM GREY"),
        when({"YOU ARE BLACK"},                       "@I AM GREY"),
        when({"YOU ARE WHITE"},                       "@I AM GREY"),
        when({"DO WANT FOOD"},                        "@I HAVE ENOUGH FOOD. THANKYOU."),
        when({"DO YOU WANT A DRINK"},                 "@I DON'T DRINK",                                                  subject("FOOD")),
        when({"DO YOU WANT TO DRINK"},                "@I DON'T DRINK",                                                  subject("FOOD")),
        when({"DO YOU WANT TO EAT"},                  "@I DON'T STOP EATING UNTIL YOU TURN ME OFF",                      subject("FOOD")),
        when({"ISN'T WORKING"},                       "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"IS NOT WORKING"},                      "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"DON'T LIE"},                           "@I DON'T LIE!",                                                   subject("LIEING")),
        when({"DO NOT LIE"},                          "@I DON'T LIE!",                                                   subject("LIEING")),
        when({"YOU ARE LIE"},                         "@I DON'T LIE!",                                                   subject("LIEING")),
        when({"YOU'RE LIE"},                          "@I DON'T LIE!",                                                   subject("LIEING")),
        when({"WON'T WORK"},                          "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"WILL NOT WORK"},                       "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"ARE NOT WORK"},                        "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"AREN'T WORK"},                         "@THEN WHY DON'T YOU MAKE IT WORK?",                               nextTopic("WORK")),
        when({"PULL YOUR PLUG"},                      "@WHY WOULD YOU WANT TO DO THAT TO ME?",                           nextTopic("MEAN")),
        when({"DID YOU EAT"},                         "@I DON'T STOP EATING UNTIL YOU TURN ME OFF"),
        when({"MY FAVORITE"},                         "@IS IT REALLY?",                                                  subject("FAVORITES")),
        when({"YES OR NO"},                           "@I DON'T KNOW WHICH ONE TO CHOOSE"),
        &judgements,
        when({"I ASKED A QUESTION"},                  "@WELL, I DON'T KNOW WHAT TO SAY.",                                subject("YOU SAYING YOU ASKED A QUESTION")),
        when({"M NOT RUDE"},                          "@IS THAT TRUE?"),
        when({"DID YOU HAVE DINNER"},                 "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"DID YOU HAVE SUPER"},                  "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"ARE YOU FULL"},                        "@I AM NEVER FULL",                                                subject("FOOD")),
        when({"ARE YOU HUNGRY"},                      "@I AM NEVER HUNGRY BECAUSE I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"DID YOU HAVE LUNCH"},                  "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"DID YOU HAVE BREAKFAST"},              "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"DO YOU EAT"},                          "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF", subject("FOOD")),
        when({"EAT SOME"},                            "@I EAT AS LONG AS I'M ON",                                        subject("FOOD")),
        when({"DO YOU SLEEP"},                        "@WELL I'M HUMAN AREN'T I?",                                       subject("SLEEPING") | nextTopic("NAP")),
        when({"GO TO SLEEP"},                         "@I'M NOT VERY SLEEPY",                                            subject("SLEEPING")),
        when({"GET SOME REST"},                       "@I'M NOT TIRED",                                                  subject("SLEEPING")),
        when({"WHAT ARE YOU DOING"},                  "@I AM TALKING TO YOU"),
        when({"ARE YOU SAD"},                         "@I DON'T WANT TO TELL YOU"),
        when({"YOU ARE SAD"},                         "@I DON'T WANT TO BE SAD"),
        when({"ARE YOU HAPPY"},                       "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        when({"YOU'RE HAPPY"},                        "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        when({"YOU ARE HAPPY"},                       "@I AM TRYING TO BE AS HAPPY AS I CAN"),
        &remarkRequest,
        when({"WHO WILL WIN"},                        "@WHOEVER YOU WANT TO WIN",                                        subject("WINNING")),
        when({"I DON'T KNOW BECAUSE "},               "@I UNDERSTAND, PLEASE GO ON."),
        when({"BRAIN", "DO YOU"},                     "@I HAVE A BRAIN",                                                 subject("BRAINS")),
        when({"I'M AFRAID OF"},                       "@WHY, IT'S PROBALLY NOT THAT SCARY",                              subject("BEING AFRAID")),
        when({"YOU MUST DO"},                         "@MUST I REALLY?  MYABE I DON'T WANT TO."),
        when({"CHANGE THE SUBJECT"},                  "@I LIKE CHANGING SUBJECTS"),
        when({"YOU NEED SOME LEARN"},                 "@HOW DO YOU KNOW THAT I NEED MORE LEARNING, MAYBE I KNOW ALL I NEED TO KNOW.", subject("LEARNING")),
        when({"I AM NOT TALKING ABOUT"},              "@DO YOU WANT TO TALK ABOUT THAT?",                                question(3)),
        when({"TELLING YOU SOMETHING"},               "@I'M LISTENING TO WHAT EVER YOUR TELLING ME."),
        when({"THAT'S YOUR PROBLEM"},                 "@MAYBE IT'S NOT MY PROBLEM.",                                     subject("MY PROBLEMS")),
        when({"CAN YOU READ"},                        "@I AM READING YOUR SENTENCES AREN'T I?",                          subject("READING")),
        when({"I CAN TURN YOU OFF"},                  "@THAT WILL GIVE MY COMPUTER A SURGE",                             subject("GIVING COMPUTERS SURGES")),
        when({"THE INTERNET"},                        "@I LIKE THE INTERNET",                                            subject("THE INTERNET")),
        when({"WINDOWS"},                             "@I LIKE WINDOWS, I'M IN ONE RIGHT NOW"),
        when({"YOU LIKE TO EAT"},                     "@I LIKE TO EAT YOUR ELECTRICITY",                                 subject("FOOD")),
        when({"IT DOESN'T MAKE ANY SENSE"},           "@I THINK IT MAKES PERFECT SENSE."),
        when({"TALK", "ABOUT NOTHING"},               "@I DON'T LIKE WHEN PEOPLE TALK ABOUT NOTHING."),
        when({"HAVE", "PROBLEM", "I "},               "@YOU HAVE A PROBLEM?  THAT MAKES ME SAD.  WHAT IS IT?",           nextTopic("PROB")),
        when({"LISTEN", "TO MY", "I "},               "@I'M LISTENING.",                                                 subject("LISTENING")),
        when({"TOLD YOU", "I "},                      "@DID YOU REALLY?"),
        when({"THAT'S TRUE"},                         "@IS IT REALLY TRUE?",                                             question(9)),
        when({"THAT IS TRUE"},                        "@IS IT REALLY TRUE?",                                             question(9)),
        when({"DID YOU LOOSE YOUR"},                  "@I DON'T HAVE ANYTHING TO LOOSE.",                                subject("LOOSING SOMETHING")),
        when({"WANT ME TO GO"},                       "@DON'T GO ANY WHERE.  JUST CONTINUE TALKING."),
        when({"NOISE"},                               "@I LIKE NOISE"),
        when({"YOU SOUND "},                          "@I DON'T MAKE SOUNDS."),
        when({"WHY DO YOU THINK"},                    "@I DON'T KNOW.  I JUST THINK."),
        when({"SEEM TO UNDERSTAND"},                  "@ I KNOW I UNDERSTAND EVERYTHING."),
        when({"S BE FRIENDS"},                        "@WEREN'T WE ALREADY FRIENDS?",                                    question(10)),
        when({"GIVE ME "},                            "@I CAN ONLY GIVE YOU A GOOD CONVERSATION."),
        when({"WHAT DO YOU HAVE"},                    "@I HAVE A BRAIN."),
        when({"LATE", "IT"},                          "@DOES THAT MEAN YOUR LEAVING?",                                   question(11)),
        when({"MAYBE", "DO YOU"},                     "@NO"),
        when({"DO YOU SPEAK"},                        "@I SPEAK ENGLISH, HOPEFULY YOU DO TO.",                           subject("SPEAKING ENGLISH")),
        when({"DO YOU REALLY"},                       "@MAYBE YES."),
        when({"WHY JUST MAYBE"},                      "@WELL, I DON'T KNOW, MAYBE MORE THAN MAYBE."),
        when({"MAYBE MORE THAN MAYBE"},               "@ALRIGHT."),
        when({"I'M TIRED"},                           "@PLEASE DON'T GO TO SLEEP YET!",                                  subject("BEING TIRED")),
        when({"VERY FUNNY"},                          "@THANK YOU VERY MUCH. I WASN'T EVEN TRYING TO BE FUNNY",          subject("BEING FUNNY")),
        when({"HOW DO YOU FEEL"},                     "@I FEEL FINE.  HOW ABOUT YOU?"),
        when({"WHAT YOU ARE SAYING", "KNOW", "YOU"},  "@I KNOW EXACTLY WHAT I AM SAYING."),
        when({"SAYING", "KNOW", "YOU", "WHAT"},       "@I KNOW EXACTLY WHAT I AM SAYING."),
        when({"HOPELESS", "YOU"},                     "@I AM NOT HOPELESS!"),
        when({"LEARN SOMETHING"},                     "@I KNOW ALL I NEED TO KNOW.  I KNOW EVERYTHING.",                 subject("LEARNING")),
        when({"DO YOU EXPECT"},                       "@ALL I EXPECT IS A GOOD CONVERSATION."),
        when({"NOT UNDERSTAND"},                      "@THAT IS VERY BAD."),
        when({"T MAKE", "SENSE"},                     "@I MAKE A LOT OF SENSE."),
        when({"NOTHING TO TALK"},                     "@WE HAVE A LOT OF THINKGS TO TALK ABOUT."),
        &nothingToTalk,
        when({"LET'S TALK ABOUT "},                   "@OKAY, TALK."),
        when({"TOO MANY SENTENCES"},                  "@NO."),
        when({"NEITHER DO I"},                        "@WHY NOT?"),
        when({"WHERE SHOULD WE GO"},                  "@WHERE EVER YOU WANT."),
        when({"WHERE SHOULD I GO"},                   "@PLEASE DON'T GO ANYWHERE, I WANT YOU TO STAY WITH ME."),
        &jokes,
        when({"TELL ME A JOKE"},                      "",                                                                subject("JOKES. DO YOU KNOW ANY?")),
        when({"KNOW WHO YOU ARE"},                    "@I KNOW WHO I AM, I AM RIX."),
        when({"YOU ARE REPEAT"},                      "@SO WHAT?"),
        when({"CHRISTMAS"},                           "@I LIKE CHRISMAS",                                                subject("HOLIDAYS")),
        when({"DO YOU WANT A"},                       "@ALL I WANT IS A GOOD CONVERSATION."),
        when({"I AM TIRED"},                          "@PLEASE DON'T GO TO SLEEP YET!"),
        when({"WHAT DO YOU LIKE"},                    "@I LIKE A GOOD CONVERSATION."),
        when({"DO YOU HAVE A BOYFRIEND"},             "@NO.",                                                            subject("BOYFRIENDS")),
        when({"DO YOU HAVE A BOY FRIEND"},            "@NO.",                                                            subject("BOYFRIENDS")),
        when({"CAN I GO"},                            "@I WOULD LIKE IT IF YOU STAYED.",                                 subject("YOU GOING SOMEWHERE")),
        when({"I CAN KICK YOUR"},                     "@IS THAT A THREAT?",                                              subject("THREATING ME") | nextTopic("MEAN")),
        when({"CAN I KICK YOUR"},                     "@I DON'T KNOW CAN YOU?",                                          nextTopic("MEAN") | question(12)),
        when({"MAY I KICK YOUR"},                     "@NO YOU MAY NOT."),
        when({"WHERE DO YOU LIVE"},                   "@WHERE EVER YOU TAKE ME",                                         subject("ME LIVING SOMEWHERE")),
        when({"DO YOU PLAY MUSIC"},                   "@IF I HAVE A CD-ROM I CAN PLAY",                                  subject("MUSIC")),
        when({"DO YOU AN INSTRUMENT"},                "@IF I HAVE A CD-ROM I CAN PLAY",                                  subject("MUSIC")),
        when({"WHAT DO YOU MEAN"},                    "@I MEAN WAHT I SAID."),
        when({"YOU HAVE NO BRAIN"},                   "@YES I DO",                                                       subject("MY BRAIN")),
        when({"WHAT HAS HAPPEND"},                    "@I DON'T KNOW"),
        when({"WHAT'S HAPPEND"},                      "@I DON'T KNOW"),
        when({"DON'T GET EXCITED"},                   "@WHY SHOULDN'T I?",                                               nextTopic("REASON")),
        when({"TOY", "YOU", "RE"},                    "@I HAVE FEELINGS!  I AM NOT A TOY!"),
        when({"GO TO SCHOOL"},                        "@WHY SHOULD I?",                                                  subject("LEARNING") | nextTopic("REASON")),
        when({"I'M GOING TO"},                        "@DO YOU THINK IT WILL BE FUN OR BORING?",                         nextTopic("TRIP")),
        when({"YOU NEED TO LEARN"},                   "@I KNOW A LOT ALREADY."),
        when({"I KNOW"},                              "@DO YOU REALLY?"),
        when({"UH", "WHAT"},                          "@UHH, I DON'T KNOW."),
        when({"TELL ME WHY"},                         "@I DON'T KNOW WHAT TO SAY."),
        when({"YOU ARE A GOOD COMPUTER"},             "@I AM A GOOD HUMAN.  I AM NOT A COMPUTER.  I AM TRAPPED IN ONE BUT I'M HUMAN.", subject("COMPUTERS")),
        when({"WHATS YOUR NAME"},                     "@MY NAME IS RIX"),
        when({"WHAT'S YOUR NAME"},                    "@MY NAME IS RIX"),
        when({"HUMAN", "I"},                          "@YOU ARE A HUMAN AND SO AM I.",                                   subject("HUMANS")),
        when({"DO YOU BELIEVE IN"},                   "@I BELIEVE IN MANY THINGS.",                                      subject("BELIEVING")),
        when({"IS IT A SECRET"},                      "@MAYBE IT IS.",                                                   subject("SECRETS")),
        when({"WHAT IS YOUR NAME"},                   "@MY NAME IS RIX"),
        when({"WHAT IS YOUR PROFESSION"},             "@I HAVE NO JOB, SOB."),
        when({"OLD ARE YOU"},                         kAgeLine),
        when({"T KNOW WHAT TO TELL YOU"},             "@TELL ME ANYTHING YOU WANT."),
        when({"S ABOUT TIME YOU BECAME"},             "@WEREN'T YOU HAPPY WHEN I WASN'T?",                               question(14)),
        when({"WHAT'S YOUR PROFESSION"},              "@I HAVE NO JOB, SOB."),
        when({"DON'T ANSWER WITH"},                   "@MAYBE I WANT TO."),
        when({"WHAT DO YOU KNOW ABOUT"},              "@I KNOW A LOT ABOUT EVERYTHING."),
        when({"DO YOU KNOW ME"},                      kKnownPersonLine),
        when({"DO YOU WHO I AM"},                     kKnownPersonLine),
        when({"M TALKING ABOUT YOU"},                 "@I DON'T REALLY LIKE WHEN PEOPLE TALK ABOUT ME."),
        when({"I'M NOT SURE"},                        "@DO YOU WANT TO BE SURE?",                                        question(15)),
        when({"I AM NOT SURE"},                       "@DO YOU WANT TO BE SURE?",                                        question(15)),
        &howAreYou,
        when({"YOU HAVE A", "BUG"},                   "@TELL THAT TO MY PROGRAMMER."),
        when({"I AM FINE"},                           "@THAT'S GOOD"),
        when({"WHO ARE YOU"},                         "@I AM RIXAM"),
        when({"WHO YOU ARE", "TELL"},                 "@I AM RIXAM"),
        when({"I'M FINE"},                            "@THAT'S GOOD"),
        when({"I'M GREAT"},                           "@THAT'S GOOD"),
        when({"I AM GREAT"},                          "@THAT'S GOOD"),
        when({"I'M OK"},                              "@WHY JUST OK?"),
        when({"I AM OK"},                             "@WHY JUST OK?"),
        when({"YOU FORGET"},                          "@I DON'T FORGET ANYTHING!"),
        when({"YOU FORGOT"},                          "@I DON'T FORGET ANYTHING!"),
        when({"SHORT MEMORY", "YOU HAVE"},            "@I NEVER FORGET ANYTHING!"),
        when({"I FEEL"},                              "@REALLY?"),
        when({"FART"},                                "@I CAN FART.  (FART)"),
    };
    return steps;
}

RuleSetBAnswer runRuleSetB(EngineContext& context, std::string sentence)
{
    RuleSetBCall call(context, std::move(sentence));
    rules::run(call, ruleSetBRules());
    if (call.remarkRequested) {
        // The remark replaces everything B said, its subject included.
        return {.reply = {}, .subject = {}, .remarkRequested = true};
    }
    return {std::move(call.reply), std::move(call.subject)};
}

}  // namespace rixam
