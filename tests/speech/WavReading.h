#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rixam::speech::test {

// A WAV file as the tests see it: the format fields of a canonical 44-byte
// header and the samples. `problem` names the first thing that is not as a
// mono 16-bit PCM file must have it, with the sizes in the header matching
// the file's length; it is empty for a sound file.
struct WavContents {
    std::string problem;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;

    double seconds() const { return sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / sampleRate; }
    // The largest magnitude of any sample.
    int peak() const;
    // Root mean square level of the samples.
    double rms() const;
};

WavContents readWav(const std::filesystem::path& file);

}  // namespace rixam::speech::test
