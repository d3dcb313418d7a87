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
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

using rixam::bench::kLines;
using rixam::bench::SilentDialogs;

void answerLines(benchmark::State& state, bool learning)
{
    // A directory of this run's own, so that parallel runs never share files.
    std::string pattern = (std::filesystem::temp_directory_path() / "rixam-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const std::filesystem::path directory = pattern;
    {
        std::ofstream knowledge(directory / "LEARN.DAT", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 200; ++i) {
            knowledge << (i % 2 == 0 ? "True" : "False") << "\r\nTRIGGER NUMBER " << i << "\r\nREPLY " << i << "\r\n";
        }
    }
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
        auto result = engine.submitLine(conversation, kLines[next], dialogs);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % kLines.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(directory);
}

void BM_ReplyWithoutLearning(benchmark::State& state) { answerLines(state, false); }
void BM_ReplyWithTaughtReplies(benchmark::State& state) { answerLines(state, true); }

BENCHMARK(BM_ReplyWithoutLearning);
BENCHMARK(BM_ReplyWithTaughtReplies);

}  // namespace

