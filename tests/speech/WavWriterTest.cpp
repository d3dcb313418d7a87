/*
 * Writes samples with WavWriter and reads them back with readWav, whose empty problem means that
 * header and file length agree. Reading while the writer is still alive shows that the file is
 * complete without being closed first.
 */
#include "WavWriter.h"

#include "TestSupport.h"
#include "WavReading.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace rixam::speech {
namespace {

using Samples = std::vector<std::int16_t>;

TEST(WavWriter, IsACompleteFileBeforeAndAfterEveryAppend)
{
    rixam::test::TempDir dir;
    const auto file = dir / "out.wav";
    WavWriter writer(file, 22050);

    auto wav = test::readWav(file);
    EXPECT_EQ(wav.problem, "");
    EXPECT_EQ(wav.sampleRate, 22050u);
    EXPECT_TRUE(wav.samples.empty());

    // Extremes and signs survive the little-endian round trip.
    writer.append(Samples{0, 1, -1, 32767, -32768, 0x1234});
    // An empty append is allowed and changes nothing, so the total below is 6 + 0 + 2 = 8.
    writer.append(Samples{});
    writer.append(Samples{-300, 300});
    wav = test::readWav(file);
    EXPECT_EQ(wav.problem, "");
    EXPECT_EQ(wav.samples, (Samples{0, 1, -1, 32767, -32768, 0x1234, -300, 300}));
    EXPECT_EQ(writer.sampleCount(), 8u);
}

TEST(WavWriter, StartsTheFileAfreshAtItsOwnRate)
{
    rixam::test::TempDir dir;
    const auto file = dir / "out.wav";
    // The old content is longer than the 50 bytes of the new file (44 of header, 6 of samples), so
    // any remainder would upset the size check.
    rixam::test::writeFile(file, std::string(1000, 'x'));

    WavWriter writer(file, 16000);
    writer.append(Samples{7, 8, 9});
    const auto wav = test::readWav(file);
    EXPECT_EQ(wav.problem, "");
    EXPECT_EQ(wav.sampleRate, 16000u);
    EXPECT_EQ(wav.samples, (Samples{7, 8, 9}));
}

TEST(WavWriter, ThrowsWhenTheFileCannotBeWritten)
{
    rixam::test::TempDir dir;
    EXPECT_THROW(WavWriter(dir / "no-such-folder" / "out.wav", 22050), std::runtime_error);
    // A rate of zero is refused before the file is created.
    EXPECT_THROW(WavWriter(dir / "out.wav", 0), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.wav"));
}

}  // namespace
}  // namespace rixam::speech
