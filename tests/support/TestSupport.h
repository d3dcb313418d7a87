#pragma once

// Doubles for the engine's seams: scripted chance, a fixed clock, dialogs
// that record what was shown and answer from a script.

#include "engine/Clock.h"
#include "engine/EngineContext.h"
#include "engine/Random.h"
#include "session/Dialogs.h"
#include "state/Conversation.h"
#include "state/Settings.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace rixam::test {

// Returns the scripted numbers in order; once they run out, every further
// draw returns `fallback` (0 unless set).
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : m_values(values) {}

    double uniform() override
    {
        ++m_draws;
        if (m_values.empty()) {
            return m_fallback;
        }
        const double value = m_values.front();
        m_values.pop_front();
        return value;
    }

    void push(double value) { m_values.push_back(value); }
    // The number that makes nearest(n) give k.
    void pushNearest(int k, int n) { push(k == n ? (n - 0.25) / n : static_cast<double>(k) / n); }
    // The number that makes below(n) give k.
    void pushBelow(int k, int n) { push((k + 0.5) / n); }
    void setFallback(double value) { m_fallback = value; }

    int draws() const { return m_draws; }
    bool exhausted() const { return m_values.empty(); }

private:
    std::deque<double> m_values;
    double m_fallback = 0.0;
    int m_draws = 0;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time = {2026, 12, 22, 9, 15, 30}) : m_time(time) {}
    LocalTime now() const override { return m_time; }
    void set(LocalTime time) { m_time = time; }

private:
    LocalTime m_time;
};

// Records every message box, input box and file dialog; questions take the
// scripted choices, input boxes the scripted answers and file dialogs the
// scripted files, in order. Unscripted, a question is cancelled, an input
// box answers the empty text and a file dialog is cancelled.
class RecordingDialogs final : public Dialogs {
public:
    struct Shown {
        std::string text;
        std::string title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };

    Answer show(const Message& message) override
    {
        messages.emplace_back(message.text);
        shown.push_back({std::string(message.text), std::string(message.title), message.buttons, message.icon});
        if (message.buttons == Buttons::Ok) {
            return Answer::Ok;
        }
        return take(choices, Answer::Cancel);
    }
    std::string askText(std::string_view title, std::string_view prompt) override
    {
        prompts.push_back(std::string(title) + "|" + std::string(prompt));
        return take(answers, std::string{});
    }
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override
    {
        fileRequests.emplace_back(request.title);
        return take(files, std::optional<std::filesystem::path>{});
    }

    std::vector<std::string> messages;  // the texts of `shown`
    std::vector<Shown> shown;
    std::vector<std::string> prompts;   // "title|prompt"
    std::vector<std::string> fileRequests;

    std::deque<Answer> choices;
    std::deque<std::string> answers;
    std::deque<std::optional<std::filesystem::path>> files;

private:
    template <typename T>
    static T take(std::deque<T>& script, T unscripted)
    {
        if (script.empty()) {
            return unscripted;
        }
        T next = std::move(script.front());
        script.pop_front();
        return next;
    }
};

// A conversation with everything a test needs around it.
struct EngineFixture {
    Conversation conversation;
    ScriptedRandom random;
    FixedClock clock;
    Settings settings;
    EngineContext context{conversation, random, clock, settings};
};

// A fresh empty directory under the system's temporary directory, removed
// again when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Whole-file helpers for fixtures.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace rixam::test
