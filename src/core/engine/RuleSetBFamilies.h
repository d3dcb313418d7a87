#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleTable.h"
#include "state/PersonProfile.h"
#include "util/Text.h"

#include <string>
#include <string_view>
#include <utility>

// The inside of rule set B, shared by its rows, its families and its tests:
// what one call works on, the families that stand at rows, and the rows in
// the order they are tested.
namespace rixam {

// One call of rule set B. It collects its own reply and subject and reads its
// own copies of the rudeness counts, which it never changes.
struct RuleSetBCall {
    RuleSetBCall(EngineContext& engine, std::string tested)
        : context(engine),
          sentence(std::move(tested)),
          userName(engine.conversation.profile.name),
          insultCount(engine.conversation.profile.counts.insultCount),
          swearCount(engine.conversation.profile.counts.swearCount),
          hateCount(engine.conversation.profile.counts.hateCount),
          putDownCount(engine.conversation.profile.counts.putDownCount)
    {
    }

    EngineContext& context;
    std::string sentence;
    std::string userName;  // stands in for an empty friend name in the settings
    Count insultCount;
    Count swearCount;
    Count hateCount;
    Count putDownCount;

    std::string reply;
    std::string subject;           // empty until a rule chooses one
    bool remarkRequested = false;  // ends the call: the pipeline makes a remark instead

    bool has(std::string_view keyword) const
    {
        return keyword.size() <= sentence.size() && text::containsKeyword(sentence, keyword);
    }
    bool rude() const { return insultCount > 1 || swearCount > 1 || hateCount > 1 || putDownCount > 1; }

    void append(std::string_view part) { reply += part; }
    void setSubject(std::string_view text) { subject = text; }
    PersonCounts* ruleCounts() { return nullptr; }
    bool stopped() const { return remarkRequested; }
};

// Rule set B in order, its families standing at their rows (RuleSetBRows.cpp).
const rules::Steps<RuleSetBCall>& ruleSetBRules();
// The rows the favorites family runs once a favorite question was asked.
const rules::Steps<RuleSetBCall>& favoriteRules();

// The families of rule set B given as code (RuleSetBFamilies.cpp).
namespace ruleSetB {

void favorites(RuleSetBCall& call);           // "WHAT'S YOUR FAVORITE": the favorite rows
void adjectiveQuestions(RuleSetBCall& call);  // "ARE YOU SMART?", "ARE YOU DUMB?": one draw
void judgements(RuleSetBCall& call);          // "THAT IS ...", "THAT'S ...": topics and subjects only
void remarkRequest(RuleSetBCall& call);       // "WHAT DO YOU WANT TO TALK": a remark answers instead
void nothingToTalk(RuleSetBCall& call);       // "NOTHING TO TALK": a remark replaces the reply so far
void jokes(RuleSetBCall& call);               // "TELL ME A JOKE"
void howAreYou(RuleSetBCall& call);           // "HOW ARE YOU": a drawn answer, unless rude

}  // namespace ruleSetB

}  // namespace rixam
