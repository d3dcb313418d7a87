// How long the persona takes to answer typical lines, with and without the
// taught-reply files being read.

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

using rixam::bench::kLines;
using rixam::bench::SilentDialogs;

// A directory of this run's own, so that parallel runs never share files,
// with `entries` taught replies, phrases and sentences by turns; nothing
// (and the run skipped) when it cannot be made.
std::optional<std::filesystem::path> knowledgeDirectory(benchmark::State& state, int entries)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "rixam-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return std::nullopt;
    }
    const std::filesystem::path directory = pattern;
    std::ofstream knowledge(directory / "LEARN.DAT", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < entries; ++i) {
        knowledge << (i % 2 == 0 ? "True" : "False") << "\r\nTRIGGER NUMBER " << i << "\r\nREPLY " << i << "\r\n";
    }
    return directory;
}

// Answers `lines` in turn, one each iteration, over `entries` taught replies.
template <typename Lines>
void answerLines(benchmark::State& state, int entries, bool learning, const Lines& lines)
{
    const auto made = knowledgeDirectory(state, entries);
    if (!made) {
        return;
    }
    const auto& directory = *made;
    rixam::Conversation conversation;
    conversation.profile.name = "JOHN";
    conversation.profile.sex = "M";
    conversation.learning = learning;
    rixam::SeededRandom random(1);
    const rixam::SystemClock clock;
    rixam::ReplyEngine engine(random, clock, {}, directory);
    SilentDialogs dialogs;

    std::size_t next = 0;
    for (auto _ : state) {
        conversation.profile.counts = {};  // never reach a limit that ends the program
        auto result = engine.submitLine(conversation, lines[next], dialogs);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(directory);
}

// Typed lines of 1 MiB in shapes that cost the pipeline most: a cycle for
// each of very many sentences, one sentence the rules search through, and
// texts the rules and the lookup find again and again; learning is on over
// 3,000 taught replies.
const std::array<std::string_view, 6> kLongLineParts = {
    "A. ", ".", "A? B! ", "ROVER ", "YOU ARE STUPID. I LOVE YOU! ", "\xC3\x89. ",
};
const std::array<const char*, 6> kLongLineShapes = {
    "short sentences", "only terminators", "other terminators", "one long sentence", "repeated keywords",
    "letters beyond ASCII",
};

void BM_LongLine(benchmark::State& state)
{
    const auto shape = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kLongLineShapes[shape]);
    std::string line;
    while (line.size() < (1U << 20)) {
        line += kLongLineParts[shape];
    }
    line.resize(1U << 20);

    answerLines(state, 3000, true, std::array<std::string, 1>{line});
}

void BM_ReplyWithoutLearning(benchmark::State& state) { answerLines(state, 200, false, kLines); }
void BM_ReplyWithTaughtReplies(benchmark::State& state) { answerLines(state, 200, true, kLines); }

BENCHMARK(BM_ReplyWithoutLearning);
BENCHMARK(BM_ReplyWithTaughtReplies);
BENCHMARK(BM_LongLine)->DenseRange(0, kLongLineShapes.size() - 1)->Unit(benchmark::kMillisecond);

}  // namespace

