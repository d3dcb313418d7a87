/*
 * Speaks text with espeak-ng, which is loaded at run time, either aloud or into a WAV file. The
 * first open() loads and sets up the library; say() then plays the text or collects its samples
 * and appends them to the file. An error on the way, in starting or in speaking, drops the
 * library, keeps the reason and leaves the engine silent, and open() does not try again. As the
 * library's state belongs to the process, one engine at a time can hold it.
 */
#include "EspeakEngine.h"

#include "WavWriter.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rixam::speech {
namespace {

// espeak-ng's state is the process's; this marks it taken by one engine.
std::atomic<bool> libraryInUse{false};

class ProcessClaim {
public:
    ProcessClaim()
    {
        // The exchange tests and sets in one step, so two threads cannot both win. When it throws,
        // the destructor does not run, and the flag stays with the engine that holds it.
        if (libraryInUse.exchange(true)) {
            throw std::runtime_error("espeak-ng is in use by another speech engine");
        }
    }
    ~ProcessClaim() { libraryInUse = false; }
    ProcessClaim(const ProcessClaim&) = delete;
    ProcessClaim& operator=(const ProcessClaim&) = delete;
};

class SharedLibrary {
public:
    // RTLD_NOW makes missing symbols fail here rather than at a later call; RTLD_LOCAL keeps the
    // library's symbols from being used by libraries loaded later.
    explicit SharedLibrary(const std::string& file) : m_handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        if (m_handle == nullptr) {
            // Asked for once and kept, as dlerror() clears the message it returns.
            const char* error = dlerror();
            throw std::runtime_error(error != nullptr ? error : "cannot load " + file);
        }
    }
    ~SharedLibrary() { dlclose(m_handle); }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The type comes from the pointer passed in, so the cast follows the declaration in
    // espeak-ng's headers.
    template <typename Function>
    void resolve(const char* name, Function& entry) const
    {
        entry = reinterpret_cast<Function>(dlsym(m_handle, name));
        if (entry == nullptr) {
            throw std::runtime_error(std::string("espeak-ng has no entry ") + name);
        }
    }

private:
    void* m_handle;
};

// Hands the samples of a synchronous synthesis to the vector passed as the
// utterance's user data.
int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    // A null `samples` marks the end of the synthesis, so there is nothing to add. Returning 0
    // lets the library go on.
    if (samples == nullptr || count <= 0 || events == nullptr || events->user_data == nullptr) {
        return 0;
    }
    // An exception, such as a failed allocation, must not pass through the library's C code.
    try {
        auto& sink = *static_cast<std::vector<std::int16_t>*>(events->user_data);
        sink.insert(sink.end(), samples, samples + count);
        return 0;
    } catch (...) {
        return 1;  // stops the synthesis
    }
}

}  // namespace

// The loaded library, initialised for one kind of output, with the entries
// the engine calls.
class EspeakEngine::Library {
public:
    Library(const EspeakSettings& settings, bool toFile);
    // Terminating comes first, while the code is still loaded. The members then go in reverse
    // order: the library is unloaded, and after that the claim is released.
    ~Library()
    {
        if (!m_toFile) {
            m_cancel();  // stops what is still playing
        }
        m_terminate();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    int sampleRate() const { return m_getSampleRate(); }
    // Queues `text` (played in espeak-ng's thread), or with output to a file
    // synthesises it before returning, its samples going to `samples`.
    void synthesize(const std::string& text, std::vector<std::int16_t>* samples)
    {
        constexpr auto flags = static_cast<unsigned int>(espeakCHARS_UTF8 | espeakENDPAUSE);
        // The size includes the closing zero byte. `samples` travels as user data and comes back
        // to collectSamples in the events; it is null when playing aloud.
        m_synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, samples);
    }
    void cancel() { m_cancel(); }
    void synchronize() { m_synchronize(); }

private:
    void initialize();
    void configure(const EspeakSettings& settings);

    bool m_toFile;
    // Declared before m_library so that the claim is taken before loading and given up after
    // unloading.
    ProcessClaim m_claim;
    SharedLibrary m_library;
    decltype(&espeak_ng_InitializePath) m_initializePath = nullptr;
    decltype(&espeak_ng_Initialize) m_initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) m_initializeOutput = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) m_statusMessage = nullptr;
    decltype(&espeak_ng_ClearErrorContext) m_clearErrorContext = nullptr;
    decltype(&espeak_ng_GetSampleRate) m_getSampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) m_setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) m_setParameter = nullptr;
    decltype(&espeak_SetSynthCallback) m_setSynthCallback = nullptr;
    decltype(&espeak_ng_Synthesize) m_synthesize = nullptr;
    decltype(&espeak_ng_Cancel) m_cancel = nullptr;
    decltype(&espeak_ng_Synchronize) m_synchronize = nullptr;
    decltype(&espeak_ng_Terminate) m_terminate = nullptr;
};

EspeakEngine::Library::Library(const EspeakSettings& settings, bool toFile)
    : m_toFile(toFile), m_library(settings.library)
{
    m_library.resolve("espeak_ng_InitializePath", m_initializePath);
    m_library.resolve("espeak_ng_Initialize", m_initialize);
    m_library.resolve("espeak_ng_InitializeOutput", m_initializeOutput);
    m_library.resolve("espeak_ng_GetStatusCodeMessage", m_statusMessage);
    m_library.resolve("espeak_ng_ClearErrorContext", m_clearErrorContext);
    m_library.resolve("espeak_ng_GetSampleRate", m_getSampleRate);
    m_library.resolve("espeak_ng_SetVoiceByName", m_setVoiceByName);
    m_library.resolve("espeak_ng_SetParameter", m_setParameter);
    m_library.resolve("espeak_SetSynthCallback", m_setSynthCallback);
    m_library.resolve("espeak_ng_Synthesize", m_synthesize);
    m_library.resolve("espeak_ng_Cancel", m_cancel);
    m_library.resolve("espeak_ng_Synchronize", m_synchronize);
    m_library.resolve("espeak_ng_Terminate", m_terminate);

    initialize();
    try {
        configure(settings);
    } catch (...) {
        // A constructor that throws does not run the destructor, so the started library has to be
        // terminated here.
        m_terminate();
        throw;
    }
}

void EspeakEngine::Library::initialize()
{
    // espeak-ng switches the character type locale to UTF-8 for itself; the
    // host's setting is put back, as text reaches the library marked UTF-8.
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    // Copied, as the next setlocale call may overwrite the string behind the pointer.
    const std::string hostLocale = locale != nullptr ? locale : "C";

    // A null path lets espeak-ng look for its data in the default places.
    m_initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = m_initialize(&context);
    // Done before the status is checked, so that a failed start restores the locale too.
    std::setlocale(LC_CTYPE, hostLocale.c_str());
    m_clearErrorContext(&context);
    if (status != ENS_OK) {
        std::array<char, 256> message{};
        m_statusMessage(status, message.data(), message.size());
        throw std::runtime_error(std::string("espeak-ng does not start: ") + message.data());
    }
}

void EspeakEngine::Library::configure(const EspeakSettings& settings)
{
    // Synchronous mode returns the samples through the callback before the call ends; the other
    // mode plays them on the sound device.
    const auto mode = m_toFile ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO;
    if (m_initializeOutput(mode, 0, nullptr) != ENS_OK) {
        throw std::runtime_error("espeak-ng has no sound output");
    }
    if (m_toFile) {
        m_setSynthCallback(collectSamples);
    }
    // English is tried only if the chosen voice is refused.
    if (m_setVoiceByName(settings.voice.c_str()) != ENS_OK && m_setVoiceByName("en") != ENS_OK) {
        throw std::runtime_error("espeak-ng has neither the voice " + settings.voice + " nor en");
    }
    // The closing 0 makes the value absolute rather than relative to the current one.
    m_setParameter(espeakRATE, settings.wordsPerMinute, 0);
    m_setParameter(espeakPITCH, settings.pitch, 0);
}

EspeakEngine::EspeakEngine(EspeakSettings settings) : m_settings(std::move(settings)) {}

EspeakEngine::EspeakEngine(std::filesystem::path wavFile, EspeakSettings settings)
    : m_settings(std::move(settings)), m_wavFile(std::move(wavFile))
{
}

// Defined here because destroying the pointer to Library needs the complete class.
EspeakEngine::~EspeakEngine() = default;

void EspeakEngine::start() noexcept
{
    try {
        // The library comes before the WAV writer, which needs its sample rate. Ready is set last,
        // after everything that can throw.
        m_library = std::make_unique<Library>(m_settings, m_wavFile.has_value());
        if (m_wavFile) {
            m_wav = std::make_unique<WavWriter>(*m_wavFile, m_library->sampleRate());
        }
        m_state = State::Ready;
    } catch (const std::exception& error) {
        fallSilent(error.what());
    } catch (...) {
        fallSilent("espeak-ng failed to start");
    }
}

void EspeakEngine::fallSilent(std::string reason) noexcept
{
    m_silenceReason = std::move(reason);
    m_wav.reset();
    // This also releases the claim on the process, so another engine may start.
    m_library.reset();
    m_state = State::Silent;
}

std::optional<Handle> EspeakEngine::open()
{
    if (m_state == State::NotStarted) {
        start();
    }
    if (m_state != State::Ready) {
        return std::nullopt;
    }
    // Handle 0 is never given out: a counter that wraps to 0 moves on to 1.
    if (++m_lastHandle == 0) {
        ++m_lastHandle;
    }
    return m_lastHandle;
}

// The handle is ignored, as all channels share one voice.
void EspeakEngine::say(Handle /*channel*/, std::string_view text)
{
    if (m_state != State::Ready) {
        return;
    }
    try {
        if (!m_wav) {
            // New text cuts off what is still playing instead of waiting behind it.
            m_library->cancel();
            m_library->synthesize(std::string(text), nullptr);
            return;
        }
        std::vector<std::int16_t> samples;
        m_library->synthesize(std::string(text), &samples);
        m_wav->append(samples);
    } catch (const std::exception& error) {
        fallSilent(error.what());
    } catch (...) {
        fallSilent("espeak-ng failed to speak");
    }
}

// Nothing is stopped or unloaded: speech under way plays on, and the next open() finds the engine
// ready.
void EspeakEngine::close(Handle /*channel*/) {}

void EspeakEngine::waitUntilSpoken()
{
    // With a WAV file there is nothing to wait for, as say() returns only after the synthesis.
    if (m_state == State::Ready && !m_wav) {
        m_library->synchronize();
    }
}

}  // namespace rixam::speech
