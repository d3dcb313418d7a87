#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rixam::speech {

// Names one speech channel of an engine.
using Handle = std::uint32_t;

// A text-to-speech component as the program uses it: one utterance opens a
// channel, says one text on it and closes it again. Any operation may fail,
// by throwing or, for open, by giving no handle; Voice skips a failed step
// and goes on with the next one.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // A new channel, or nothing when none can be opened.
    virtual std::optional<Handle> open() = 0;
    // Speaks UTF-8 `text` on `channel`.
    virtual void say(Handle channel, std::string_view text) = 0;
    // Releases `channel`.
    virtual void close(Handle channel) = 0;

    // Waits until everything said so far has been heard; an engine that
    // speaks before say returns has nothing to wait for.
    virtual void waitUntilSpoken() {}
};

// No speech at all: no channel ever opens and nothing is said.
class SilentEngine final : public SpeechEngine {
public:
    std::optional<Handle> open() override { return std::nullopt; }
    void say(Handle /*channel*/, std::string_view /*text*/) override {}
    void close(Handle /*channel*/) override {}
};

}  // namespace rixam::speech
