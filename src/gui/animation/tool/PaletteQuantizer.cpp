/*
 * Reduces the colours of many images to one 256-entry palette and turns each image into indices
 * into it. The constructor does the whole palette: it counts colours, cuts them into boxes, moves
 * the box means by k-means and writes the rounded results behind the fixed colours. indices() then
 * looks up pixels in that finished palette and remembers each answer in m_nearest. The remembered
 * answers stay right only as long as the palette and m_entries do not change after construction.
 */
#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rixam::gui {

namespace {

using Rgb = std::array<double, 3>;

// A colour of the frames and how many pixels have it.
struct Sample {
    Rgb rgb;
    // A weight rather than a plain count: the constructor stores the square root of the number of
    // pixels, so 10000 pixels weigh 100 and 100 pixels weigh 10.
    double count;
};

// The eye is most sensitive to green and least to blue.
constexpr Rgb kWeights = {3, 4, 2};

Rgb channels(QRgb color)
{
    return {static_cast<double>(qRed(color)), static_cast<double>(qGreen(color)),
            static_cast<double>(qBlue(color))};
}

// The index of the colour nearest to `rgb`.
std::size_t nearestOf(const Rgb& rgb, const std::vector<Rgb>& colors)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        double d = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const double delta = rgb[c] - colors[i][c];
            d += kWeights[c] * delta * delta;
        }
        // Strictly less, so on a tie the lowest index wins. Padding entries that repeat entry 0
        // are therefore never chosen. An empty list gives 0.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

PaletteColor paletteColor(const Rgb& rgb)
{
    // Adding 0.5 before the cast truncates rounds to nearest: 127.6 becomes 128.1, then 128. The
    // clamp keeps 255.5 from leaving the range of a byte.
    const auto channel = [](double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}

// A box of the median cut: a range of the samples.
struct Box {
    // The range is half open, and the boxes of one cut never overlap.
    std::size_t begin;
    std::size_t end;
    Rgb mean{};
    Rgb spread{};  // the weighted squared error per channel

    double error() const { return spread[0] + spread[1] + spread[2]; }
};

// The range must not be empty, as the mean divides by its total weight. The spread needs the
// finished mean, hence the second pass. Two samples of weight 1 with green 10 and 20 have mean 15
// and a green spread of 4 * (25 + 25) = 200.
Box makeBox(const std::vector<Sample>& samples, std::size_t begin, std::size_t end)
{
    Box box{begin, end};
    double total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        total += samples[i].count;
        for (std::size_t c = 0; c < 3; ++c) {
            box.mean[c] += samples[i].count * samples[i].rgb[c];
        }
    }
    for (double& channel : box.mean) {
        channel /= total;
    }
    for (std::size_t i = begin; i < end; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            const double d = samples[i].rgb[c] - box.mean[c];
            box.spread[c] += kWeights[c] * samples[i].count * d * d;
        }
    }
    return box;
}

// Splits the box at the weighted median of its widest channel.
std::pair<Box, Box> split(std::vector<Sample>& samples, const Box& box)
{
    const auto widest = static_cast<std::size_t>(std::max_element(box.spread.begin(), box.spread.end()) - box.spread.begin());
    const auto first = samples.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = samples.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Only this box's part of the vector is reordered, so the index ranges of the other boxes stay
    // valid.
    std::sort(first, last, [widest](const Sample& a, const Sample& b) { return a.rgb[widest] < b.rgb[widest]; });
    double half = 0;
    for (auto it = first; it != last; ++it) {
        half += it->count / 2;
    }
    // Both halves must get at least one sample. Weights 1, 1, 5 have half 3.5; the loop stops at
    // the last sample and gives {1, 1} and {5}. Weights 5, 1, 1 stop it at once, and the maximum
    // below moves the cut on by one, giving {5} and {1, 1}.
    std::size_t cut = box.begin;
    for (double sum = 0; cut < box.end - 1 && sum + samples[cut].count <= half; ++cut) {
        sum += samples[cut].count;
    }
    cut = std::max(cut, box.begin + 1);
    return {makeBox(samples, box.begin, cut), makeBox(samples, cut, box.end)};
}

std::vector<Rgb> medianCut(std::vector<Sample>& samples, std::size_t wanted)
{
    std::vector<Box> boxes;
    if (!samples.empty()) {
        boxes.push_back(makeBox(samples, 0, samples.size()));
    }
    while (boxes.size() < wanted) {
        const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            // A box of one sample cannot be split, so it ranks below every box that can.
            return (a.end - a.begin > 1 ? a.error() : -1.0) < (b.end - b.begin > 1 ? b.error() : -1.0);
        });
        // With no box, or only boxes of one sample, the result has fewer colours than wanted.
        if (worst == boxes.end() || worst->end - worst->begin < 2) {
            break;
        }
        const auto [low, high] = split(samples, *worst);
        *worst = low;
        // This comes after the write through `worst`, as growing the vector may invalidate that
        // iterator.
        boxes.push_back(high);
    }
    std::vector<Rgb> colors;
    for (const Box& box : boxes) {
        colors.push_back(box.mean);
    }
    return colors;
}

}  // namespace

PaletteQuantizer::PaletteQuantizer(const std::vector<QImage>& frames, const std::vector<QRgb>& fixed)
{
    std::unordered_map<QRgb, double> histogram;
    for (const QImage& frame : frames) {
        // RGB32 has one 32-bit QRgb per pixel, which the cast of the scan line below relies on.
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                histogram[line[x] | 0xFF000000U] += 1;
            }
        }
    }
    std::vector<Sample> samples;
    for (const auto& [color, count] : histogram) {
        // Fixed colours get exact entries of their own, so they must not pull the other centres.
        // They match only if their alpha is 0xFF, like the keys of the histogram.
        if (std::find(fixed.begin(), fixed.end(), color) == fixed.end()) {
            samples.push_back({channels(color), std::sqrt(count)});
        }
    }
    // The hash map's order is not fixed; the palette must be.
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.rgb < b.rgb; });

    // One fixed colour leaves 255 entries. `fixed` must hold fewer than 256 colours.
    const std::size_t free = m_palette.size() - fixed.size();
    std::vector<Rgb> centres = medianCut(samples, free);

    // k-means: move each centre to the mean of the samples nearest to it.
    for (int round = 0; round < 4 && !centres.empty(); ++round) {
        // Three weighted channel sums and, in the last place, the total weight.
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Sample& sample : samples) {
            const std::size_t best = nearestOf(sample.rgb, centres);
            for (std::size_t c = 0; c < 3; ++c) {
                sums[best][c] += sample.count * sample.rgb[c];
            }
            sums[best][3] += sample.count;
        }
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // A centre that no sample chose stays where it is, which also avoids dividing by zero.
            if (sums[i][3] > 0) {
                centres[i] = {sums[i][0] / sums[i][3], sums[i][1] / sums[i][3], sums[i][2] / sums[i][3]};
            }
        }
    }

    std::size_t entry = 0;
    for (const QRgb color : fixed) {
        m_palette[entry++] = {static_cast<std::uint8_t>(qRed(color)), static_cast<std::uint8_t>(qGreen(color)),
                              static_cast<std::uint8_t>(qBlue(color))};
    }
    for (const auto& centre : centres) {
        m_palette[entry++] = paletteColor(centre);
    }
    // Unused entries repeat the first colour rather than add black.
    for (; entry < m_palette.size(); ++entry) {
        m_palette[entry] = m_palette[0];
    }
    // The search uses the rounded bytes, not the exact centres, so it measures against the colours
    // that are really shown.
    for (const PaletteColor& color : m_palette) {
        m_entries.push_back({static_cast<double>(color.red), static_cast<double>(color.green),
                             static_cast<double>(color.blue)});
    }
}

std::vector<std::uint8_t> PaletteQuantizer::indices(const QImage& frame)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint8_t> result;
    result.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb color = line[x] | 0xFF000000U;
            // Frames repeat few colours many times, so the search through 256 entries runs once
            // per distinct colour.
            auto found = m_nearest.find(color);
            if (found == m_nearest.end()) {
                found = m_nearest.emplace(color, static_cast<std::uint8_t>(nearestOf(channels(color), m_entries))).first;
            }
            result.push_back(found->second);
        }
    }
    return result;
}

}  // namespace rixam::gui
