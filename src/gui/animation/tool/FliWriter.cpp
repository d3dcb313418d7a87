#include "FliWriter.h"

#include <algorithm>
#include <stdexcept>

namespace rixam::gui {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::uint16_t kFlcMagic = 0xAF12;
constexpr std::uint16_t kFrameMagic = 0xF1FA;
constexpr std::uint16_t kColor256Chunk = 4;
constexpr std::uint16_t kDeltaFlcChunk = 7;
constexpr std::uint16_t kByteRunChunk = 15;
constexpr int kMaxSide = 4096;     // what players accept
constexpr std::size_t kMaxPacketRun = 127;  // a packet's count is a signed byte
constexpr std::size_t kMaxSkipWords = 127;  // a packet skips at most 254 pixels

void putU16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFU));
}

void putU32(std::vector<std::uint8_t>& out, std::size_t value)
{
    putU16(out, static_cast<unsigned>(value & 0xFFFFU));
    putU16(out, static_cast<unsigned>((value >> 16) & 0xFFFFU));
}

void patchU16(std::vector<std::uint8_t>& out, std::size_t at, unsigned value)
{
    out[at] = static_cast<std::uint8_t>(value & 0xFFU);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFFU);
}

// A signed packet count as its byte.
std::uint8_t countByte(int count)
{
    return static_cast<std::uint8_t>(count & 0xFF);
}

// Appends a chunk: its size, its type and its data, padded to an even size.
void putChunk(std::vector<std::uint8_t>& out, std::uint16_t type, const std::vector<std::uint8_t>& data)
{
    const std::size_t size = 6 + data.size() + (data.size() % 2);
    putU32(out, size);
    putU16(out, type);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2 != 0) {
        out.push_back(0);
    }
}

// Appends a frame chunk holding the given chunks.
void putFrame(std::vector<std::uint8_t>& out, std::uint16_t chunkCount, const std::vector<std::uint8_t>& chunks)
{
    putU32(out, 16 + chunks.size());
    putU16(out, kFrameMagic);
    putU16(out, chunkCount);
    // The frame's own delay, a reserved word and the size of a thumbnail:
    // none of them is used.
    out.insert(out.end(), 8, 0);
    out.insert(out.end(), chunks.begin(), chunks.end());
}

template <typename T>
std::size_t runLength(std::span<const T> items, std::size_t from, std::size_t most)
{
    std::size_t end = from + 1;
    while (end < items.size() && end - from < most && items[end] == items[from]) {
        ++end;
    }
    return end - from;
}

// One row in BRUN packets: a count > 0 repeats the next byte, a count < 0
// copies that many bytes.
void putByteRunLine(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> row)
{
    const std::size_t countAt = out.size();
    out.push_back(0);
    int packets = 0;
    std::size_t x = 0;
    while (x < row.size()) {
        const std::size_t run = runLength(row, x, kMaxPacketRun);
        if (run >= 2) {
            out.push_back(countByte(static_cast<int>(run)));
            out.push_back(row[x]);
            x += run;
        } else {
            const std::size_t start = x;
            while (x < row.size() && x - start < kMaxPacketRun && runLength(row, x, 3) < 3) {
                ++x;
            }
            out.push_back(countByte(-static_cast<int>(x - start)));
            out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(start),
                       row.begin() + static_cast<std::ptrdiff_t>(x));
        }
        ++packets;
    }
    // Players go by the width; the count is a hint that fits in a byte.
    out[countAt] = packets < 256 ? static_cast<std::uint8_t>(packets) : 0;
}

// A row as pairs of pixels, the unit of the word-oriented delta.
using Word = std::uint16_t;

std::vector<Word> wordsOf(std::span<const std::uint8_t> row)
{
    std::vector<Word> words(row.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = static_cast<Word>(row[2 * i] | (row[2 * i + 1] << 8));
    }
    return words;
}

// One changed row in DELTA_FLC packets: each skips a number of pixels, then
// copies count > 0 words or repeats one word -count times.
void putDeltaLine(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> before,
                  std::span<const std::uint8_t> after)
{
    const std::vector<Word> old = wordsOf(before);
    const std::vector<Word> now = wordsOf(after);
    const auto changed = [&](std::size_t i) { return old[i] != now[i]; };

    const std::size_t countAt = out.size();
    putU16(out, 0);
    unsigned packets = 0;
    std::size_t done = 0;  // words up to here are written or skipped
    while (true) {
        std::size_t first = done;
        while (first < now.size() && !changed(first)) {
            ++first;
        }
        if (first == now.size()) {
            break;
        }
        std::size_t gap = first - done;
        while (gap > kMaxSkipWords) {
            // An empty packet only skips.
            out.push_back(static_cast<std::uint8_t>(2 * kMaxSkipWords));
            out.push_back(0);
            ++packets;
            gap -= kMaxSkipWords;
        }
        // Take single unchanged words between changes along: copying one
        // costs what a new packet costs.
        std::size_t end = first + 1;
        while (end < now.size() && (changed(end) || (end + 1 < now.size() && changed(end + 1)))) {
            ++end;
        }
        std::size_t k = first;
        while (k < end) {
            out.push_back(static_cast<std::uint8_t>(2 * gap));
            gap = 0;
            const std::span<const Word> region(now.data(), end);
            const std::size_t run = runLength(region, k, kMaxPacketRun);
            if (run >= 2) {
                out.push_back(countByte(-static_cast<int>(run)));
                putU16(out, now[k]);
                k += run;
            } else {
                const std::size_t start = k;
                while (k < end && k - start < kMaxPacketRun && runLength(region, k, 3) < 3) {
                    ++k;
                }
                out.push_back(countByte(static_cast<int>(k - start)));
                for (std::size_t i = start; i < k; ++i) {
                    putU16(out, now[i]);
                }
            }
            ++packets;
        }
        done = end;
    }
    patchU16(out, countAt, packets);
}

}  // namespace

FliWriter::FliWriter(int width, int height, std::chrono::milliseconds frameDelay, const Palette& palette)
    : m_width(width), m_height(height), m_frameDelay(frameDelay), m_palette(palette)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width % 2 != 0) {
        throw std::invalid_argument("FliWriter: the size must be even in width and at most 4096 square");
    }
    if (frameDelay.count() <= 0 || frameDelay.count() > 0xFFFF) {
        throw std::invalid_argument("FliWriter: the frame delay must be 1 to 65535 ms");
    }
}

void FliWriter::addFrame(std::span<const std::uint8_t> pixels)
{
    if (pixels.size() != static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {
        throw std::invalid_argument("FliWriter: a frame must have width x height pixels");
    }
    if (m_frameCount == 0xFFFF) {
        throw std::length_error("FliWriter: at most 65535 frames");
    }
    const std::vector<std::uint8_t> frame = m_frameCount == 0 ? encodeFirstFrame(pixels) : encodeLaterFrame(pixels);
    if (m_frameCount == 0) {
        m_firstFrameSize = frame.size();
    }
    m_frames.insert(m_frames.end(), frame.begin(), frame.end());
    m_previous.assign(pixels.begin(), pixels.end());
    ++m_frameCount;
}

std::vector<std::uint8_t> FliWriter::encodeFirstFrame(std::span<const std::uint8_t> pixels) const
{
    std::vector<std::uint8_t> colors;
    putU16(colors, 1);  // one packet: skip none, change all 256
    colors.push_back(0);
    colors.push_back(0);
    for (const PaletteColor& color : m_palette) {
        colors.push_back(color.red);
        colors.push_back(color.green);
        colors.push_back(color.blue);
    }
    std::vector<std::uint8_t> byteRun;
    const auto width = static_cast<std::size_t>(m_width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_height); ++y) {
        putByteRunLine(byteRun, pixels.subspan(y * width, width));
    }
    std::vector<std::uint8_t> chunks;
    putChunk(chunks, kColor256Chunk, colors);
    putChunk(chunks, kByteRunChunk, byteRun);
    std::vector<std::uint8_t> frame;
    putFrame(frame, 2, chunks);
    return frame;
}

std::vector<std::uint8_t> FliWriter::encodeLaterFrame(std::span<const std::uint8_t> pixels) const
{
    const auto width = static_cast<std::size_t>(m_width);
    const std::span<const std::uint8_t> previous(m_previous);
    std::vector<std::uint8_t> delta;
    putU16(delta, 0);
    unsigned lines = 0;
    unsigned skipped = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_height); ++y) {
        const auto before = previous.subspan(y * width, width);
        const auto after = pixels.subspan(y * width, width);
        if (std::equal(before.begin(), before.end(), after.begin())) {
            ++skipped;
            continue;
        }
        if (skipped > 0) {
            putU16(delta, 0x10000U - skipped);  // a negative word skips lines
            skipped = 0;
        }
        putDeltaLine(delta, before, after);
        ++lines;
    }
    std::vector<std::uint8_t> frame;
    if (lines == 0) {
        putFrame(frame, 0, {});
        return frame;
    }
    patchU16(delta, 0, lines);

    std::vector<std::uint8_t> byteRun;
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_height); ++y) {
        putByteRunLine(byteRun, pixels.subspan(y * width, width));
    }
    std::vector<std::uint8_t> chunks;
    if (delta.size() <= byteRun.size()) {
        putChunk(chunks, kDeltaFlcChunk, delta);
    } else {
        putChunk(chunks, kByteRunChunk, byteRun);
    }
    putFrame(frame, 1, chunks);
    return frame;
}

std::vector<std::uint8_t> FliWriter::fileBytes() const
{
    std::vector<std::uint8_t> file;
    file.reserve(kHeaderSize + m_frames.size());
    putU32(file, kHeaderSize + m_frames.size());
    putU16(file, kFlcMagic);
    putU16(file, static_cast<unsigned>(m_frameCount));
    putU16(file, static_cast<unsigned>(m_width));
    putU16(file, static_cast<unsigned>(m_height));
    putU16(file, 8);  // bits per pixel
    putU16(file, 0);  // flags: 3 would claim a ring frame
    putU32(file, static_cast<std::size_t>(m_frameDelay.count()));  // ms a frame
    file.resize(38, 0);  // a reserved word, the creation and update stamps
    putU16(file, 1);     // square pixels
    putU16(file, 1);
    file.resize(0x50, 0);
    putU32(file, kHeaderSize);  // where frame 1 and frame 2 start
    putU32(file, kHeaderSize + m_firstFrameSize);
    file.resize(kHeaderSize, 0);
    file.insert(file.end(), m_frames.begin(), m_frames.end());
    return file;
}

}  // namespace rixam::gui
