#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleSetAState.h"
#include "engine/TurnHost.h"
#include "util/Text.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace rixam {

// Thrown by Turn::endProgram to leave the turn at once; the pipeline turns
// it into TurnResult::programEnded. Never escapes makeReply.
struct ProgramEnded {};

// The working values of one call of makeReply, shared by the pipeline and
// the families of rule set A.
struct Turn {
    Turn(EngineContext& engine, TurnHost& turnHost) : context(engine), host(turnHost) {}

    EngineContext& context;
    TurnHost& host;

    std::string userName;  // the name the turn was called with; renames change it
    std::string fullInput; // upper case, trimmed, unchanged for the whole turn
    std::string sentence;  // the working sentence the rules test
    std::string buffer;    // the reply buffer; every part begins with "@"

    // Working copies of the profile, loaded at the start and written back at the end.
    PersonCounts counts;
    std::string sex;
    std::string subject;
    std::string previousSubject;

    bool nameMentioned = false;  // the persona's name was said: every later tier opens
    int insultGeneratorCalls = 0;
    RuleSetAState ruleA;

    // Set by a family that finishes the sentence: the remaining rules of the
    // sentence are skipped and the taught-reply lookup follows.
    bool sentenceDone = false;

    // Text printed straight into the conversation display (the not-understood
    // answer prints there); '\n' ends a line.
    std::string display;

    Conversation& conversation() { return context.conversation; }

    bool has(std::string_view keyword) const { return text::containsKeyword(sentence, keyword); }
    bool hasAny(std::initializer_list<std::string_view> keywords) const
    {
        for (const auto keyword : keywords) {
            if (has(keyword)) {
                return true;
            }
        }
        return false;
    }
    void append(std::string_view part) { buffer += part; }
    void setSubject(std::string_view text) { subject = text; }
    PersonCounts* ruleCounts() { return &counts; }
    bool stopped() const { return sentenceDone; }

    // The three tests of "nothing has answered yet".
    bool bufferIsEmpty() const { return buffer == "@" || buffer.empty() || buffer == "@ "; }
    bool bufferIsSingleChar() const { return text::charCount(buffer) == 1; }
    bool bufferIsShort() const { return text::charCount(buffer) < 3; }

    // Shows `message` and ends the program: the rest of the turn is skipped
    // and the person is not saved.
    [[noreturn]] void endProgram(std::string_view message)
    {
        host.showMessage(message);
        throw ProgramEnded{};
    }
};

}  // namespace rixam
