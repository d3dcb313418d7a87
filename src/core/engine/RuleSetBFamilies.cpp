// Rule set B's families given as code, in the order they stand in the table
// of RuleSetBRows.cpp, and the call that runs the table.

#include "engine/RuleSetB.h"

#include "engine/RuleSetBFamilies.h"
#include "engine/SpontaneousRemarks.h"

#include <array>
#include <utility>

namespace rixam {

namespace ruleSetB {

namespace {

using Call = RuleSetBCall;
using rules::nextTopic;
using rules::row;
using rules::subject;
using rules::yesNoTopic;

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

// "THAT IS ..." and "THAT'S ...": judgements of what the person said. They
// only steer the conversation; they have no lines of their own.
const rules::Steps<Call>& judgementRules()
{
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

}  // namespace

// "WHAT'S YOUR FAVORITE ..." and "WHAT IS YOUR FAVORITE ...".
void favorites(Call& call)
{
    if (call.has("WHAT'S YOUR FAVORITE") || call.has("WHAT IS YOUR FAVORITE")) {
        rules::run(call, favoriteRules());
    }
}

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

}  // namespace ruleSetB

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
