/*
 * Turns samples into bytes, writes them at the end of the stream and then rewrites the 44-byte
 * header at the front from m_samples. The constructor writes a header for zero samples first, so
 * the first block lands behind it. Failures are thrown as std::runtime_error.
 */
#include "WavWriter.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace rixam::speech {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;

// Little-endian, as the format stores every number.
void putLittleEndian(std::vector<char>& bytes, std::uint32_t value, int width)
{
    // Lowest byte first: 0x1234 with width 2 gives 0x34, then 0x12.
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// The array size admits four characters and the terminating null, which is not copied.
void putTag(std::vector<char>& bytes, const char (&tag)[5])
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

// Checked before the file is touched.
int positiveRate(int sampleRate)
{
    if (sampleRate <= 0) {
        throw std::runtime_error("no sample rate for the sound file");
    }
    return sampleRate;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate)
    : m_sampleRate(positiveRate(sampleRate))
{
    m_out.open(file, std::ios::binary | std::ios::trunc);
    if (!m_out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    writeHeader();
}

void WavWriter::append(std::span<const std::int16_t> samples)
{
    // Summed in 64 bits so that the check itself cannot wrap. The limit is the 32-bit RIFF size,
    // 36 plus two bytes a sample, so 2147483629 samples still fit.
    const std::uint64_t total = std::uint64_t{m_samples} + samples.size();
    if (kHeaderBytes - 8 + total * kBytesPerSample > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("the sound file is full");
    }
    std::vector<char> bytes;
    bytes.reserve(samples.size() * kBytesPerSample);
    for (const std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), kBytesPerSample);
    }
    // Writing the header left the position at byte 44, where this block would overwrite the first
    // samples.
    m_out.seekp(0, std::ios::end);
    m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!m_out) {
        throw std::runtime_error("cannot write the sound file");
    }
    // Counted only once the block is written, so the header never claims samples whose write
    // failed.
    m_samples = static_cast<std::uint32_t>(total);
    writeHeader();
}

void WavWriter::writeHeader()
{
    // Cannot overflow, as append has checked the total.
    const std::uint32_t dataBytes = m_samples * kBytesPerSample;
    const auto rate = static_cast<std::uint32_t>(m_sampleRate);
    std::vector<char> header;
    header.reserve(kHeaderBytes);
    putTag(header, "RIFF");
    // The RIFF size leaves out its own tag and size field: 100 samples make 200 data bytes and 236
    // here.
    putLittleEndian(header, kHeaderBytes - 8 + dataBytes, 4);
    putTag(header, "WAVE");
    putTag(header, "fmt ");
    putLittleEndian(header, 16, 4);                      // size of the format chunk
    putLittleEndian(header, 1, 2);                       // PCM
    putLittleEndian(header, 1, 2);                       // mono
    putLittleEndian(header, rate, 4);
    putLittleEndian(header, rate * kBytesPerSample, 4);  // bytes a second
    putLittleEndian(header, kBytesPerSample, 2);         // bytes a frame
    putLittleEndian(header, 8 * kBytesPerSample, 2);     // bits a sample
    putTag(header, "data");
    putLittleEndian(header, dataBytes, 4);

    m_out.seekp(0);
    m_out.write(header.data(), static_cast<std::streamsize>(header.size()));
    // Flushed before the test, so that an error in handing over buffered bytes is noticed here.
    m_out.flush();
    if (!m_out) {
        throw std::runtime_error("cannot write the sound file");
    }
}

}  // namespace rixam::speech
