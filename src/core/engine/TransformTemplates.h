#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleTable.h"

#include <string>
#include <string_view>
#include <utility>

// The inside of the sentence transforms, shared by their rows
// (TransformTemplates.cpp) and their code (Transforms.cpp).
namespace rixam::transforms {

// The working state of one run through the templates or the patterns, as the
// rule runner expects it.
struct TransformCall {
    TransformCall(EngineContext& engine, std::string tested) : context(engine), sentence(std::move(tested)) {}

    EngineContext& context;
    std::string sentence;
    std::string_view userName;  // no template or pattern names the person
    std::string reply;
    std::string subject;        // empty: the template names none
    bool answered = false;      // a template given as code matched: the chain ends

    void append(std::string_view part) { reply += part; }
    void setSubject(std::string_view text) { subject = text; }
    PersonCounts* ruleCounts() { return nullptr; }
    bool stopped() const { return answered; }
};

// The further tests of templates 1 and 35.
bool endsWithBlankMe(std::string_view sentence);
bool firstIStartsAWord(std::string_view sentence);

// The templates given as code; each ends the chain when it matched.
void youThenMe(TransformCall& call);  // 4: "YOU " ... "ME"
void youAre(TransformCall& call);     // 6: "YOU ARE" or "YOU'RE"
void iAm(TransformCall& call);        // 27: "I'M" or "I AM"
void iThenYou(TransformCall& call);   // 33: "I " ... "YOU"

// The first sentence pattern, "WHAT IF ": a drawn remark and a fixed one.
void whatIf(TransformCall& call);

// The 41 templates in the order they are tried; the first that matches ends
// the chain: a row whose keyword occurs (its lines quote T), or a template
// given as code.
const rules::Steps<TransformCall>& templates();
// The five sentence patterns; every one that matches adds its part.
const rules::Steps<TransformCall>& sentencePatterns();

}  // namespace rixam::transforms
