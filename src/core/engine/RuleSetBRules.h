#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleTable.h"
#include "state/PersonProfile.h"
#include "util/Text.h"

#include <string>
#include <string_view>

// The inside of rule set B, open to its tests: what one call works on and
// its rules in the order they are tested.
namespace rixam {

// One call of rule set B. It collects its own reply and subject and reads its
// own copies of the rudeness counts, which it never changes.
struct RuleSetBCall {
    EngineContext& context;
    std::string sentence;
    std::string userName;  // stands in for an empty friend name in the settings
    Count insultCount = 0;
    Count swearCount = 0;
    Count hateCount = 0;
    Count putDownCount = 0;

    std::string reply;
    std::string subject;           // empty until a rule chooses one
    bool remarkRequested = false;  // ends the call: the pipeline makes a remark instead

    bool has(std::string_view keyword) const { return text::containsKeyword(sentence, keyword); }
    bool rude() const { return insultCount > 1 || swearCount > 1 || hateCount > 1 || putDownCount > 1; }

    void append(std::string_view part) { reply += part; }
    void setSubject(std::string_view text) { subject = text; }
    PersonCounts* ruleCounts() { return nullptr; }
    bool stopped() const { return remarkRequested; }
};

// Rule set B in order, its families standing at their rows.
const rules::Steps<RuleSetBCall>& ruleSetBRules();
// The rows the favorites family runs once a favorite question was asked.
const rules::Steps<RuleSetBCall>& favoriteRules();

}  // namespace rixam
