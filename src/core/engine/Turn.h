#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleSetAState.h"
#include "session/Dialogs.h"
#include "util/Text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rixam {

// Thrown by Turn::endProgram to leave the turn at once; the pipeline turns
// it into TurnResult::programEnded. Never escapes makeReply.
struct ProgramEnded {};

// The working values of one call of makeReply, shared by the pipeline and
// the families of rule set A. They live for one turn; what lasts is written
// back into the conversation when the turn ends.
struct Turn {
    // Starts a turn said by `speaker`: working copies of the profile and the
    // buffer as it is before anything answered.
    Turn(EngineContext& engine, Dialogs& turnDialogs, std::string_view speaker)
        : context(engine), dialogs(turnDialogs), userName(speaker)
    {
        const auto& profile = engine.conversation.profile;
        counts = profile.counts;
        sex = profile.sex;
        subject = profile.subject;
        if (!subject.empty()) {
            previousSubject = subject;
        }
        namedSubject = subject;
    }

    EngineContext& context;
    Dialogs& dialogs;

    std::string userName;  // the name the turn was called with; renames change it
    std::string fullInput; // upper case, trimmed, unchanged for the whole turn
    std::string sentence;  // the working sentence the rules test
    std::string buffer = "@";  // the reply buffer; every part begins with "@"

    // Working copies of the profile, loaded at the start and written back at the end.
    PersonCounts counts;
    std::string sex;
    std::string subject;
    std::string previousSubject;
    // The subject rule set B and the transforms named last in this turn (the
    // profile's subject until one does); the working subject follows it
    // after each of their calls.
    std::string namedSubject;

    bool nameMentioned = false;  // the persona's name was said: every later tier opens
    int insultGeneratorCalls = 0;
    RuleSetAState ruleA;

    // Set by a family that finishes the sentence: the remaining rules of the
    // sentence are skipped and the taught-reply lookup follows.
    bool sentenceDone = false;

    // Lines printed straight into the conversation display (the not-understood
    // answer prints there).
    std::vector<std::string> printed;

    Conversation& conversation() { return context.conversation; }

    bool has(std::string_view keyword) const
    {
        return keyword.size() <= sentence.size() && text::containsKeyword(sentence, keyword);
    }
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
    // What rule set B or a transform named, if anything, becomes the named
    // subject, and the working subject follows the named one.
    void followNamedSubject(std::string_view named)
    {
        if (!named.empty()) {
            namedSubject = named;
        }
        if (!namedSubject.empty()) {
            subject = namedSubject;
        }
    }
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
        dialogs.showMessage(message);
        throw ProgramEnded{};
    }
};

}  // namespace rixam
