/*
 * Reads a WAV file into memory, checks its header against the one layout the tests accept, and
 * only then decodes the samples. The first mismatch ends the reading with a description in problem
 * and no samples. The level measures work on the decoded samples and give 0 when there are none.
 */
#include "WavReading.h"

#include "TestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace rixam::speech::test {
namespace {

// Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The cast
// to unsigned char stops bytes above 0x7F from being sign-extended. Access is unchecked, so
// callers must ensure that at + width lies within the bytes.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

int WavContents::peak() const
{
    int peak = 0;
    for (const std::int16_t sample : samples) {
        // Widened to int because the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(int{sample}));
    }
    return peak;
}

double WavContents::rms() const
{
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

WavContents readWav(const std::filesystem::path& file)
{
    WavContents wav;
    const std::string bytes = rixam::test::readFile(file);
    const std::string_view view(bytes);
    const auto fail = [&](std::string problem) {
        wav.problem = std::move(problem);
        return wav;
    };
    // Must come first, as the checks below read fixed offsets up to byte 43.
    if (view.size() < 44) {
        return fail("shorter than a header: " + std::to_string(view.size()) + " bytes");
    }
    if (view.substr(0, 4) != "RIFF" || view.substr(8, 4) != "WAVE" || view.substr(12, 4) != "fmt "
        || view.substr(36, 4) != "data") {
        return fail("not the RIFF/WAVE layout");
    }
    // The RIFF size leaves out its own field and the four letters before it, 8 bytes in all.
    if (littleEndian(view, 4, 4) != view.size() - 8) {
        return fail("RIFF size " + std::to_string(littleEndian(view, 4, 4)) + " for "
                    + std::to_string(view.size()) + " bytes");
    }
    if (littleEndian(view, 16, 4) != 16 || littleEndian(view, 20, 2) != 1 || littleEndian(view, 22, 2) != 1
        || littleEndian(view, 34, 2) != 16) {
        return fail("not mono 16-bit PCM");
    }
    wav.sampleRate = littleEndian(view, 24, 4);
    // One mono 16-bit sample is 2 bytes, so a rate of 22050 needs a byte rate of 44100.
    if (wav.sampleRate == 0 || littleEndian(view, 28, 4) != wav.sampleRate * 2 || littleEndian(view, 32, 2) != 2) {
        return fail("rate " + std::to_string(wav.sampleRate) + " does not match its byte rate and block size");
    }
    const std::uint32_t dataBytes = littleEndian(view, 40, 4);
    // An even length also keeps the loop below from reading half a sample.
    if (dataBytes != view.size() - 44 || dataBytes % 2 != 0) {
        return fail("data size " + std::to_string(dataBytes) + " for " + std::to_string(view.size() - 44)
                    + " bytes of samples");
    }
    for (std::size_t at = 44; at < view.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(littleEndian(view, at, 2)));
    }
    return wav;
}

}  // namespace rixam::speech::test
