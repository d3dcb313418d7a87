/*
 * Both speaking calls end in speak, which runs the engine's open, say and close in that order.
 * Each step goes through guarded, because an exception leaving these noexcept methods would end
 * the program.
 */
#include "Voice.h"

#include "util/Text.h"

#include <string>
#include <utility>

namespace rixam::speech {
namespace {

// Runs one step of an utterance; whatever it throws ends that step only.
template <typename Step>
void guarded(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace

Voice::Voice(std::unique_ptr<SpeechEngine> engine) : m_engine(std::move(engine)) {}

void Voice::speakReply(std::string_view text, bool demoRunning) noexcept
{
    if (demoRunning) {
        return;
    }
    // The lower-casing runs inside the guard too, so if it throws, the reply is dropped before a
    // channel is opened.
    guarded([&] { speak(text::toLower(text)); });
}

void Voice::speakPhrase(std::string_view text) noexcept
{
    speak(text);
}

void Voice::waitUntilSpoken() noexcept
{
    if (m_engine) {
        guarded([&] { m_engine->waitUntilSpoken(); });
    }
}

void Voice::speak(std::string_view text) noexcept
{
    if (!m_engine) {
        return;
    }
    guarded([&] {
        // An empty result leaves m_handle untouched, which is 0 until an open succeeds.
        if (const auto channel = m_engine->open()) {
            m_handle = *channel;
        }
    });
    guarded([&] { m_engine->say(m_handle, text); });
    guarded([&] { m_engine->close(m_handle); });
}

}  // namespace rixam::speech
