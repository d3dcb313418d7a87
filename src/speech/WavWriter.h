#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace rixam::speech {

// A mono 16-bit PCM WAV file that grows by whole blocks of samples. The
// header is brought up to date after every block, so the file is complete
// and playable between any two appends.
class WavWriter {
public:
    // Creates `file`, or empties it, holding no samples yet. Throws
    // std::runtime_error when it cannot be written.
    WavWriter(const std::filesystem::path& file, int sampleRate);

    // Adds `samples` at the end; throws std::runtime_error when the write
    // fails or the file would outgrow the format's 4 GiB.
    void append(std::span<const std::int16_t> samples);

    std::uint32_t sampleCount() const noexcept { return m_samples; }
    int sampleRate() const noexcept { return m_sampleRate; }

private:
    void writeHeader();

    std::ofstream m_out;
    int m_sampleRate;
    std::uint32_t m_samples = 0;
};

}  // namespace rixam::speech
