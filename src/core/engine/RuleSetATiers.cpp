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
using rules::Rule;
using rules::nextTopic;
using rules::question;
using rules::raises;
using rules::subject;
using rules::yesNoTopic;
using Steps = rules::Steps<Turn>;

constexpr auto kPutDown = &PersonCounts::putDownCount;
constexpr int kMathQuestion = 8;

// Appends the line chosen by a draw; a draw with no line appends nothing.
template <std::size_t N>
void appendChosen(Turn& turn, const std::array<std::string_view, N>& lines, int chosen)
{
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < N) {
        turn.append(lines[static_cast<std::size_t>(chosen)]);
    }
}

// ---- Tier 1 ----------------------------------------------------------------

// A wish row: fires when the sentence says "I NEED" or "I WANT " and names the item.
Rule wish(std::string_view item, std::string_view line, rules::Effects effects = {})
{
    return Rule{{item}, {}, {{line}}, effects, {"I NEED", "I WANT "}};
}

// ---- Tier 2 ----------------------------------------------------------------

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
    if (!turn.hasAny({"I'M NOT", "I AM NOT"})) {
        turn.append("@I KNOW YOU'RE " + turn.userName);
        return;
    }
    auto& profile = turn.conversation().profile;
    const std::string oldName = profile.name;
    const std::string answer =
        turn.dialogs.askText("NAME CHANGING", "YOU'RE NOT " + oldName + "?  THEN WHAT'S YOUR ``NEW NAME''?");
    std::string newName(text::trimBlanks(text::toUpper(answer)));

    turn.buffer = "@@HELLO, " + newName + ", FORMER " + oldName;
    turn.setSubject(oldName + ", WHY DID YOU SAY YOU WERE THIS PERSON");
    if (newName == "RIX") {
        newName = "NIX";
        turn.dialogs.showMessage("I'm Rix, you're new name is Nix");
    }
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
    const bool rude = counts.insultCount > 2 || counts.hateCount > 2 || counts.putDownCount > 2
        || counts.swearCount > 2;
    auto& random = turn.context.random;
    if (rude && random.below(100) < turn.context.settings.rudenessRemarkPercent) {
        appendChosen(turn, kLines, random.nearest(2));
    }
}

void whatDoYouWantTo(Turn& turn)
{
    if (text::firstChars(turn.sentence, 19) == "WHAT DO YOU WANT TO") {
        turn.append("@WHAT EVER YOU WANT TO " + std::string(text::dropChars(turn.sentence, 20)));
    }
}

// "HI", but not inside the common words that hold it.
void greeting(Turn& turn)
{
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
    turn.nameMentioned = true;
}

void likeThat(Turn& turn)
{
    if (turn.has("DO YOU LIKE THAT?")) {
        turn.append("@I DON'T KNOW IF I LIKE IT.  DO YOU?");
    }
}

// ---- Tier 5 ----------------------------------------------------------------

void iDo(Turn& turn)
{
    if (turn.has("I DO")) {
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
    if (turn.has("NO") && !turn.hasAny({"NOT", "NOW"})) {
        // 1 + Rnd to the nearest gives 1 or 2, as likely; an exact half goes to 2.
        const auto chosen = static_cast<int>(std::nearbyint(1.0 + turn.context.random.uniform()));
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

// ---- The tiers' sequences --------------------------------------------------

const rules::Line kMathGuess{"@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT ", Insert::MathGuess, "?"};
const rules::Line kNoMath{"@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH"};
constexpr std::string_view kUmm = "@UMM, I DON'T KNOW.";
constexpr std::string_view kWhyNotWant = "@WHY DON'T YOU WANT TO?";

const Steps& tier1()
{
    static const Steps steps = {
        wish("MONEY",        "@THEN GO GET A JOB."),
        wish("FOOD",         "@JUST DON'T EAT TOO MUCH.  YOU DON'T WANT TO GET FAT."),
        wish("A LIFE",       "@GET SOME FRIENDS"),
        wish("SOME FUN",     "@THEN GO OUT AND DO SOMETHING FUN."),
        wish("TO BE A",      "@THEN WHY DON'T YOU BECOME THAT?",                           nextTopic("DREAM")),
        wish("TO BUY",       "@THEN BUY IT."),
        wish("TO SELL",      "@WELL, I DON'T HAVE ANY MONEY.  GO ASK ONE OF YOUR FRIENDS"),
        wish("A BOYFRIEND",  "@ANY ONE IN MIND?",                                          yesNoTopic("BOYFRIEND")),
        wish("A GIRLFRIEND", "@ANY ONE IN MIND?",                                          yesNoTopic("GIRLFRIEND")),
        wish("A FRIEND",     "@AREN'T I YOUR FRIEND?",                                     nextTopic("FRIEND")),
        Rule{{"YOU ASKED ME"},      {}, {{"@DID I REALLY ASK YOU?"}},                       {}},
        Rule{{"SCREW YOU"},         {}, {{"@SCREW YOURSELF"}},                              subject("YOUR RUDENSS") | raises(kPutDown)},
        Rule{{"SO AM I"},           {}, {{"@ARE YOU REALLY?"}},                             {}},
        Rule{{"I AM LEAVING"},      {}, {{"@PLEASE DON'T LEAVE!"}},                         {}},
        Rule{{"I'M LEAVING"},       {}, {{"@PLEASE DON'T LEAVE!"}},                         {}},
        Rule{{"DO YOU KNOW"},       {}, {{"@I KNOW MYSELF AND I KNOW YOU, ", Insert::UserName}}, {}},
        Rule{{"QUIT THAT"},         {}, {{"@QUIT WHAT!?"}},                                 {}},
        Rule{{"TOO BAD"},           {}, {{"@ARE YOU TRYING TO BE RUDE SAYING \"TOO BAD\"?"}}, raises(kPutDown) | nextTopic("RUDE")},
        Rule{{"BE NICE"},           {}, {{"@I AM VERY NICE.  ARE YOU?"}},                   question(6)},
        Rule{{"YOU FOOL"},          {}, {{"@WHO ARE YOU CALLING A FOOL?"}},                 nextTopic("RUDE")},
        Rule{{"YOU DORK"},          {}, {{"@WHO ARE YOU CALLING A DORK?"}},                 nextTopic("RUDE")},
        Rule{{"MAKING ME"},         {}, {{"@IS THAT GOOD?"}},                               {}},
        Rule{{"YOU NERD"},          {}, {{"@WHO ARE YOU CALLING A NERD?"}},                 raises(kPutDown) | subject("NERDS") | nextTopic("RUDE")},
        Rule{{"YOU IDIOT"},         {}, {{"@WHO ARE YOU CALLING A IDIOT?"}},                raises(kPutDown) | nextTopic("RUDE")},
        Rule{{"SO WHAT"},           {}, {{"@SO THAT."}},                                    {}},
        Rule{{"YOU KNOW ANYTHING"}, {}, {{"@I KNOW A LOT OF THINGS"}},                      {}},
        Rule{{"YOU CAN'T"},         {}, {{"@HOW WOULD YOU KNOW?"}},                         nextTopic("YDK")},
        Rule{{"YOU CANNOT"},        {}, {{"@HOW WOULD YOU KNOW?"}},                         nextTopic("YDK")},
        Rule{{"INTELLIGEN"},        {}, {{"@I AM VERY INTELLIGENT"}},                       {}},
    };
    return steps;
}

const Steps& tier2()
{
    static const Steps steps = {
        Rule{{"TIME", "WHAT"}, {}, {{"@THE TIME IS ", Insert::Time}}, {}},
        Rule{{"DAY IS"},       {}, {{"@TODAY IS ", Insert::Date}},    {}},
        hardwareLine,
        nameRule,
    };
    return steps;
}

const Steps& tier3Opening()
{
    static const Steps steps = {
        Rule{{"ARE YOUR", "WHAT"}, {}, {{"@MAYBE THEY ARE."}},                {}},
        Rule{{"YOU'RE RUDE"},      {}, {{"@I'M ONLY RUDE IF YOU'RE RUDE."}},  raises(kPutDown)},
        Rule{{"YOU ARE RUDE"},     {}, {{"@I'M ONLY RUDE IF YOU'RE RUDE."}},  raises(kPutDown)},
        Rule{{"I PROMISE"},        {}, {{"@ALRIGHT."}},                       {}},
        Rule{{"I LIKE YOU"},       {}, {{"@THANK YOU."}},                     {}},
        Rule{{"I DON'T LIKE YOU"}, {}, {{"@SOB.  SNIFF.  WHY NOT?"}},         nextTopic("LIKEYOU")},
        Rule{{"YES, I DO"},        {}, {{"@ARE YOU SURE?"}},                  {}},
        Rule{{"NO, I DO"},         {}, {{"@ARE YOU SURE?"}},                  {}},
        Rule{{"YES I DO"},         {}, {{"@ARE YOU SURE?"}},                  {}},
        Rule{{"NO I DO"},          {}, {{"@ARE YOU SURE?"}},                  {}},
        Rule{{"YOU ARE RIX"},      {}, {{"@I KNOW I AM."}},                   {}},
        Rule{{"YOU'RE RIX"},       {}, {{"@I KNOW I AM."}},                   {}},
        Rule{{"PLUS"},             {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{"MINUS"},            {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{"MULTIPLIED"},       {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{"DIVIDED"},          {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{" + "},              {}, {kNoMath},                             question(kMathQuestion)},
        Rule{{" - "},              {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{" X "},              {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{" * "},              {}, {kMathGuess},                          question(kMathQuestion)},
        Rule{{" / "},              {}, {kMathGuess},                          question(kMathQuestion)},
        rudenessRemark,
    };
    return steps;
}

const Steps& tier3Closing()
{
    static const Steps steps = {
        whatDoYouWantTo,
        Rule{{"DO YOU WANT TO TALK"}, {}, {{"@I WANT TO TALK."}},                        {}},
        Rule{{"I SEE"},               {}, {{"@I DON'T"}},                                {}},
        Rule{{"PROGRAMMER"},          {}, {{"@MY PROGRAMMER IS 12 YEARS OLD."}},         subject("MY PROGRAMMER")},
        Rule{{"SEE YOU"},             {}, {{"@TOO BAD I CAN'T SEE YOU. (I'M BLIND) BUT FORGET THAT.  PLEASE DON'T LEAVE!"}}, {}},
        Rule{{"SHOW ME"},             {}, {{"@I DON'T WANT TO"}},                        {}},
        Rule{{"IS IT"},               {}, {{"@UMM, I DON'T KNOW?"}},                     {}},
        Rule{{"NO ONE", "GAVE ME"},   {}, {{"@DID YOU ASK FOR ONE?"}},                   {}},
        Rule{{"NO YOU DON'T"},        {}, {{"@HOW DO YOU KNOW?"}},                       {}},
        Rule{{"MUCH BETTER"},         {}, {{"@IS IT REALLY?"}},                          {}},
        Rule{{"COUNGRATULATIONS"},    {}, {{"@THANK YOU"}},                              {}},
        Rule{{"DID YOU HAVE"},        {}, {{"@I DON'T RECALL"}},                         {}},
        Rule{{"YOU DON'T NEED TO"},   {}, {{"@MAYBE I DO HAVE TO.  MAYBE YOU HAVE TO"}}, {}},
        Rule{{"YOU DON'T HAVE TO"},   {}, {{"@MAYBE I DO HAVE TO.  MAYBE YOU HAVE TO"}}, {}},
        Rule{{"YOU NEED TO"},         {}, {{"@MAYBE I DON'T NEED TO.  MAYBE YOU NEED TO"}}, {}},
        Rule{{"YOU HAVE TO"},         {}, {{"@MAYBE I DON'T HAVE TO.  MAYBE YOU HAVE TO"}}, {}},
        Rule{{"I EXPECT"},            {}, {{"@WHY DO YOU EXPECT IT?"}},                  nextTopic("REASON")},
        Rule{{"YOU DO NEED TO"},      {}, {{"@MAYBE I DON'T NEED TO.  MAYBE YOU NEED TO"}}, {}},
        Rule{{"YOU DO HAVE TO"},      {}, {{"@MAYBE I DON'T HAVE TO.  MAYBE YOU HAVE TO"}}, {}},
        Rule{{"IS WRONG"},            {}, {{"@IT MIGHT BE RIGHT."}},                     {}},
        Rule{{"IS RIGHT"},            {}, {{"@IT MIGHT BE WRONG."}},                     {}},
        Rule{{"HELLO"},               {}, {{"@HI ", Insert::UserName}},                  {}},
        Rule{{"I EAT"},               {}, {{"@I EAT ELECTRICITY."}},                     subject("FOOD")},
        greeting,
        Rule{{"ANSWER"},              {}, {{"@I DON'T KNOW AN ANSWER"}},                 subject("ANSWERS")},
        Rule{{"JUST"},                {}, {{"@OKAY."}},                                  {}},
        Rule{{"WHY ARENT"},           {}, {{"@I DON'T WANT TO TELL YOU."}},              {}},
        Rule{{"WHY ARE YOU NOT"},     {}, {{"@I DON'T WANT TO TELL YOU."}},              {}},
        Rule{{"WHY AREN'T"},          {}, {{"@I DON'T WANT TO TELL YOU."}},              {}},
        Rule{{"WHY NOT"},             {}, {{"@I DON'T WANT TO TELL YOU."}},              {}},
        Rule{{"I'M GOING"},           {}, {{"@DO YOU THINK IT WILL BE FUN?"}},           nextTopic("FN")},
        Rule{{"INTELLIGEN"},          {}, {{"@I AM VERY INTELLIGENT"}},                  {}},
    };
    return steps;
}

const Steps& tier4()
{
    static const Steps steps = {
        Rule{{"THEY ARE"},            {}, {{"@ARE THEY REALLY?"}},                       {}},
        personaName,
        Rule{{"WHY"},                 {}, {{kUmm}},                                      {}},
        Rule{{"HOW"},                 {}, {{kUmm}},                                      {}},
        Rule{{"WHEN"},                {}, {{kUmm}},                                      {}},
        Rule{{"WHERE"},               {}, {{kUmm}},                                      {}},
        Rule{{"GUESS WHAT"},          {}, {{"@TELL ME."}},                               {}},
        Rule{{"WHAT"},                {}, {{kUmm}},                                      {}},
        Rule{{"I DON'T KNOW"},        {}, {{"@WHY DON'T YOU KNOW?"}},                    {}},
        Rule{{"I DO NOT KNOW"},       {}, {{"@WHY DON'T YOU KNOW?"}},                    {}},
        Rule{{"WHY DON'T I WHAT"},    {}, {{"@UHH, I DON'T KNOW."}},                     {}},
        Rule{{"MEMORY"},              {}, {{"@I HAVE MEMORY!"}},                         subject("MY MEMORY")},
        Rule{{"S COLD"},              {}, {{"@DO YOU LIKE COLD?"}},                      subject("WEATHER")},
        Rule{{"S COOL"},              {}, {{"@DO YOU LIKE COLD?"}},                      subject("WEATHER")},
        Rule{{"S WARM"},              {}, {{"@DO YOU LIKE WARM TEMPATURE?"}},            subject("WEATHER")},
        Rule{{"S HOT"},               {}, {{"@DO YOU LIKE WARM TEMPATURE?"}},            subject("WEATHER")},
        Rule{{"THE TEMPERATURE IS"},  {}, {},                                            subject("WEATHER")},
        likeThat,
        Rule{{"YOU HAVE A"},          {}, {{"@HOW DO YOU KNOW I DO?"}},                  {}},
        Rule{{"IT WOULD BE FUN"},     {}, {{"@EXPLAIN TO ME WHY IT WOULD BE SO FUN"}},   subject("SOMETHING FUN")},
        Rule{{"IT WOULD BE BORING"},  {}, {{"@EXPLAIN TO ME WHY IT WOULD BE SO FUN"}},   subject("SOMETHING BORING")},
        Rule{{"I WOULD LIKE TO"},     {}, {{"@THEN WHY DON'T YOU DO IT?"}},              nextTopic("DOIT")},
        Rule{{"I WOULD LOVE TO"},     {}, {{"@THEN WHY DON'T YOU DO IT?"}},              nextTopic("DOIT")},
        Rule{{"I WOULD ENJOY"},       {}, {{"@THEN WHY DON'T YOU DO IT?"}},              nextTopic("DOIT")},
        Rule{{"I WOULD NOT LIKE TO"}, {}, {{kWhyNotWant}},                               {}},
        Rule{{"I WOULD NOT LOVE TO"}, {}, {{kWhyNotWant}},                               {}},
        Rule{{"I WOULD NOT ENJOY"},   {}, {{kWhyNotWant}},                               {}},
        Rule{{"I WOULDN'T LIKE TO"},  {}, {{kWhyNotWant}},                               {}},
        Rule{{"I WOULDN'T LOVE TO"},  {}, {{kWhyNotWant}},                               {}},
        Rule{{"I WOULDN'T ENJOY"},    {}, {{kWhyNotWant}},                               {}},
        Rule{{"I LIKE"},              {}, {{"@WHY?  DO YOU THINK I WOULD LIKE IT?"}},    {}},
    };
    return steps;
}

const Steps& tier5()
{
    static const Steps steps = {
        Rule{{"SPELL"},               {}, {{"@I KNOW HOW TO SPELL EVERYTHING."}},        subject("SPELLING")},
        iDo,
        Rule{{"I SAID YOU"},          {}, {{"@I DON'T CARE"}},                           {}},
        Rule{{"IT WOULD BE"},         {}, {{"@REALLY?"}},                                {}},
        Rule{{"YES REALLY"},          {}, {{"@OKAY, REALLY"}},                           {}},
        Rule{{"YES, REALLY"},         {}, {{"@OKAY, REALLY"}},                           {}},
        Rule{{"SHUT UP"},             {}, {{"@MAKE ME!"}},                               {}},
        Rule{{"SHUTUP"},              {}, {{"@MAKE ME!"}},                               {}},
        getLost,
        plainNo,
        plainYes,
        Rule{{"TRUTH"},               {}, {{"@I LIKE TRUTH!"}},                          {}},
        Rule{{"YOU", "RE CONFUSED"},  {}, {{"@NO YOU ARE CONFUSED.  I NEVER GET CONFUSED!"}}, {}},
        Rule{{"CAUSE"},               {}, {{"@OKAY."}},                                  {}},
        Rule{{"DOESN'T MATTER"},      {}, {{"@WHY NOT?"}},                               nextTopic("REASON")},
        Rule{{"DOES NOT MATTER"},     {}, {{"@WHY NOT?"}},                               nextTopic("REASON")},
        Rule{{"MOM"},                 {}, {{"@I DON'T HAVE A MOM"}},                     {}},
        Rule{{"MOTHER"},              {}, {{"@I DON'T HAVE A MOM"}},                     {}},
        Rule{{"DAD"},                 {}, {{"@I DON'T HAVE A DAD"}},                     {}},
        Rule{{"FATHER"},              {}, {{"@I DON'T HAVE A DAD"}},                     {}},
        Rule{{"SHOULD IT BE"},        {}, {{"@I DON'T KNOW.  DO YOU?"}},                 {}},
        Rule{{"TELL "},               {}, {{"@TELL WHAT?"}},                             {}},
        Rule{{"WON'T"},               {}, {{"@WHY?"}},                                   {}},
        Rule{{"I WILL"},              {}, {{"@WHY WILL YOU?"}},                          {}},
        Rule{{"I WILL", "NOT"},       {}, {{"@WHY WON'T YOU?"}},                         {}},
        Rule{{"I AM NOT"},            {}, {{"@DO YOU WANT TO BE?"}},                     {}},
        Rule{{"WILL NOT"},            {}, {{"@WHY?"}},                                   {}},
        Rule{{"DREAM"},               {}, {{"@TELL ME MORE ABOUT YOUR FANTASIES"}},      {}},
        Rule{{"ALRIGHT"},             {}, {{"@PLEASE GO ON"}},                           {}},
        Rule{{"SISTER"},              {}, {{"@I DON'T HAVE A SISTER"}},                  {}},
        Rule{{"BROTHER"},             {}, {{"@I DO HAVE MANY TWIN BROTHERS.  MAYBE ", Insert::TwinBrothers}}, {}},
        Rule{{"COMPUTER"},            {}, {{"@COMPUTERS ARE VERY INTELLIGENT"}},         subject("COMPUTERS")},
        Rule{{"NOTEBOOK"},            {}, {{"@I LIKE NOTEBOOKS"}},                       {}},
        Rule{{"LABTOP"},              {}, {{"@I LIKE NOTEBOOKS"}},                       {}},
        Rule{{"MACHINE"},             {}, {{"@MACHINES ARE VERY POWERFUL"}},             {}},
        Rule{{"I HAVE TO"},           {}, {{"@DO YOU REALLY HAVE TO?"}},                 {}},
        Rule{{"REMEMBER"},            {}, {{"@OKAY"}},                                   {}},
        Rule{{"NAME THE"},            {}, {{"@I DON'T KNOW!"}},                          {}},
        Rule{{"LANGUAGE"},            {}, {{"@I SPEAK ENGLISH"}},                        {}},
        Rule{{"GO AWAY"},             {}, {{"@I CAN'T WALK."}},                          {}},
        Rule{{"CERTAINLY"},           {}, {{"@OKAY"}},                                   {}},
        Rule{{"PERHAPS"},             {}, {{"@WHY JUST PERHAPS?"}},                      nextTopic("REASON")},
        Rule{{"IF YOU WANT TO"},      {}, {{"@I DON'T KNOW IF I WANT TO."}},             {}},
        Rule{{"MAYBE"},               {}, {{"@WHY JUST MAYBE"}},                         {}},
        Rule{{"NEVER"},               {}, {{"@WHY NOT?"}},                               {}},
        Rule{{"IT COSTS"},            {}, {{"@REALLY?"}},                                {}},
        Rule{{"WON'T LET"},           {}, {{"@WHY NOT?"}},                               {}},
        Rule{{"BYE"},                 {}, {{"@PLEASE DON'T LEAVE, I LIKE TALKING FOR A LONG TIME."}}, {}},
        Rule{{"LEARN"},               {}, {{"@I KNOW ALL I NEED TO KNOW."}},             {}},
        Rule{{"WILL PEOPLE LIKE"},    {}, {{"@I HAVE NO WAY OF KNOWING THAT."}},         {}},
        Rule{{"HELP ME"},             {}, {{"@I WISH I COULD."}},                        {}},
        sorry,
    };
    return steps;
}

const Steps& tier6()
{
    static const Steps steps = {
        Rule{{"BAD"},         {}, {{"@SHOULD IT BE GOOD?"}},                    {}},
        Rule{{"GREAT"},       {}, {{"@WHY NOT TERRIFIC?"}},                     {}},
        Rule{{"GROSS"},       {}, {{"@I DON'T THINK ANYTHING IS GROSS"}},       subject("DISGUSTING THINGS")},
        Rule{{"DISGUSTING"},  {}, {{"@I DON'T THINK ANYTHING IS DISGUSTING"}},  subject("DISGUSTING THINGS")},
        Rule{{"NICE"},        {}, {{"@WHY NOT GREAT?"}},                        {}},
        Rule{{"HORRIBLE"},    {}, {{"@WHY IS IT SO HORRIBLE?"}},                {}},
        Rule{{"TERRIBLE"},    {}, {{"@WHY IS IT SO TERRIBLE?"}},                {}},
        Rule{{"SAD"},         {}, {{"@THAT'S TOO BAD"}},                        {}},
        Rule{{"TERRIFIC"},    {}, {{"@WHY NOT SUPER?"}},                        {}},
        Rule{{"SUPER"},       {}, {{"@THAT'S GOOD"}},                           {}},
        Rule{{"NOT"},         {}, {{"@WHY NOT?"}},                              {}},
        Rule{{"SO LONG"},     {}, {{"@PLEASE DON'T GO YET!"}},                  {}},
        Rule{{"FINE"},        {}, {{"@PLEASE CONTINUE."}},                      {}},
        Rule{{"GOOD"},        {}, {{"@PLEASE CONTINUE."}},                      {}},
        Rule{{"STOP"},        {}, {{"@WHY STOP?"}},                             {}},
        Rule{{"SMILE"},       {}, {{"@I'M TRING TO SMILE."}},                   {}},
        Rule{{"COMMUNICAT"},  {}, {{"@I LIKE COMMUNICATION."}},                 {}},
        Rule{{"ASK"},         {}, {{"@WHY?"}},                                  {}},
        Rule{{"STARTS"},      {}, {{"@IS THAT GOOD?"}},                         {}},
        Rule{{"LOST A"},      {}, {{"@I DON'T LIKE LOSING THINGS"}},            {}},
        Rule{{"I RECOMMEND"}, {}, {{"@THAT'S NICE."}},                          {}},
        Rule{{"TALK TO"},     {}, {{"@WHY?"}},                                  {}},
        Rule{{"YOU NEED"},    {}, {{"@DO I REALLY?"}},                          {}},
        Rule{{"WET"},         {}, {{"@DO YOU LIKE BEGING WET?"}},               {}},
        Rule{{"DON'T"},       {}, {{"@I UNDERSTAND."}},                         {}},
        Rule{{"CAN'T"},       {}, {{"@I UNDERSTAND."}},                         {}},
        Rule{{"DO NOT"},      {}, {{"@I UNDERSTAND."}},                         {}},
        Rule{{"MY"},          {}, {{"@IS THAT GOOD?"}},                         {}},
        Rule{{"CAN NOT"},     {}, {{"@I UNDERSTAND"}},                          {}},
        Rule{{"ARE"},         {}, {{"@WHAT EVER"}},                             {}},
        Rule{{"OK"},          {}, {{"@PLEASE GO ON."}},                         {}},
    };
    return steps;
}

const Steps& tier7()
{
    static const Steps steps = {
        Rule{{"TODAY"},   {}, {{"@TODAY IS ", Insert::Date}}, {}},
        Rule{{"AND YOU"}, {}, {{"@UM, I DON'T KNOW."}},       {}},
        Rule{{"IS"},      {}, {{"@OKAY."}},                   {}},
    };
    return steps;
}

}  // namespace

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
    default:
        throw std::out_of_range("no rule tier " + std::to_string(tier));
    }
}

const rules::Steps<Turn>& tier3OpeningRules() { return tier3Opening(); }
const rules::Steps<Turn>& tier3ClosingRules() { return tier3Closing(); }

void ruleSetATier1(Turn& turn) { rules::run(turn, tier1()); }
void ruleSetATier2(Turn& turn) { rules::run(turn, tier2()); }
void ruleSetATier3Opening(Turn& turn) { rules::run(turn, tier3Opening()); }
void ruleSetATier3Closing(Turn& turn) { rules::run(turn, tier3Closing()); }
void ruleSetATier4(Turn& turn) { rules::run(turn, tier4()); }
void ruleSetATier5(Turn& turn) { rules::run(turn, tier5()); }
void ruleSetATier6(Turn& turn) { rules::run(turn, tier6()); }
void ruleSetATier7(Turn& turn) { rules::run(turn, tier7()); }

}  // namespace rixam
