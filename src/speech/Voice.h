#pragma once

#include "SpeechEngine.h"

#include <memory>
#include <string_view>

namespace rixam::speech {

// The persona's voice: speaks through one engine and keeps the handle of the
// last channel it opened. Each utterance opens, says and closes, every step
// on its own: a step that fails is skipped, the next one still runs, and no
// failure ever reaches the caller. When an open fails the previous handle
// stays and say and close are made with it.
class Voice {
public:
    // No engine: nothing is spoken.
    Voice() = default;
    explicit Voice(std::unique_ptr<SpeechEngine> engine);

    // A finished reply: lower-cased (the replies are written in capitals),
    // and not spoken at all while the demo runs, whose personas stay silent.
    void speakReply(std::string_view text, bool demoRunning) noexcept;
    // A fixed phrase of the main menu, spoken as it is written.
    void speakPhrase(std::string_view text) noexcept;

    // Waits until what was said has been heard, e.g. before the program ends.
    void waitUntilSpoken() noexcept;

    // The handle of the last channel opened; 0 before the first.
    Handle lastHandle() const noexcept { return m_handle; }

private:
    void speak(std::string_view text) noexcept;

    std::unique_ptr<SpeechEngine> m_engine;
    Handle m_handle = 0;
};

}  // namespace rixam::speech
