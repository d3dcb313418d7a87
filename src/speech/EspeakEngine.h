#pragma once

#include "SpeechEngine.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rixam::speech {

class WavWriter;

// How espeak-ng is found and how the persona sounds.
struct EspeakSettings {
    // The shared library, looked up the dynamic loader's usual way.
    std::string library = "libespeak-ng.so.1";
    // A voice and its variant; "en" stands in when the library lacks it.
    std::string voice = "en-us+m3";
    int wordsPerMinute = 170;  // 80 to 450
    int pitch = 45;            // 0 to 100; 50 is the voice's own
};

// Speech through espeak-ng, loaded at run time so that the program runs
// (silently) where it is not installed. The library is loaded and set up at
// the first open, and given back when the engine goes. It keeps one state
// per process, so one engine at a time drives it: an engine made while
// another one has the library stays silent.
//
// espeak-ng has a single voice: every channel speaks on it, and close has
// nothing to release. Nothing here throws; whatever fails leaves the engine
// silent.
class EspeakEngine final : public SpeechEngine {
public:
    // Speaks through the sound card. say returns at once, the speech plays
    // in espeak-ng's own thread, and the next say cuts off what is still
    // playing. Going away cuts it off too.
    explicit EspeakEngine(EspeakSettings settings = {});
    // Writes what would be spoken into `wavFile` instead, nothing to the
    // sound card: say returns when the utterance is in the file. The file is
    // started afresh at the first open and every utterance of the run is
    // added to its end, the header kept up to date after each one.
    explicit EspeakEngine(std::filesystem::path wavFile, EspeakSettings settings = {});
    ~EspeakEngine() override;

    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    std::optional<Handle> open() override;
    void say(Handle channel, std::string_view text) override;
    void close(Handle channel) override;
    void waitUntilSpoken() override;

    // Why the engine is silent (empty while it is not): the library could
    // not be loaded, lacks an entry, would not start, or the file failed.
    const std::string& silenceReason() const noexcept { return m_silenceReason; }

private:
    class Library;
    enum class State { NotStarted, Ready, Silent };

    void start() noexcept;
    void fallSilent(std::string reason) noexcept;

    EspeakSettings m_settings;
    std::optional<std::filesystem::path> m_wavFile;
    State m_state = State::NotStarted;
    std::string m_silenceReason;
    std::unique_ptr<Library> m_library;
    std::unique_ptr<WavWriter> m_wav;
    Handle m_lastHandle = 0;
};

}  // namespace rixam::speech
