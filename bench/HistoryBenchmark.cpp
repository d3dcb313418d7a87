// The conversation's history at 10,000 turns: opening the history window
// (the model's lines into the view's text) and finding a text in it, each
// beside its floor, a bare text view given the same text and a plain
// substring search over it.

#include "HistoryWindow.h"

#include "ConversationHistory.h"
#include "QtDialogs.h"
#include "SessionHistory.h"

#include "engine/Clock.h"
#include "engine/Random.h"

#include "BenchApplication.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using rixam::bench::application;
using rixam::bench::kLines;
using rixam::bench::SilentDialogs;

// A conversation of `turns` turns of the typical lines, answered by the
// persona, kept for the whole run.
rixam::presentation::ConversationHistory& historyOf(int turns)
{
    static const rixam::SystemClock clock;
    static std::unique_ptr<rixam::presentation::ConversationHistory> history;
    static int made = -1;
    if (made != turns) {
        history = std::make_unique<rixam::presentation::ConversationHistory>(clock);
        const auto directory = std::filesystem::temp_directory_path() / "rixam-history-bench";
        std::filesystem::create_directories(directory);
        SilentDialogs dialogs;
        rixam::Session session({directory, {}, std::make_unique<rixam::SeededRandom>(1),
                                std::make_unique<rixam::SystemClock>()},
                               dialogs);
        session.conversation().profile.name = "JOHN";
        session.conversation().profile.sex = "M";
        session.setLearning(false);
        rixam::presentation::startConversation(*history, true);
        for (int turn = 0; turn < turns; ++turn) {
            session.conversation().profile.counts = {};  // never reach a limit that ends the program
            rixam::presentation::submitLine(session, *history, kLines[static_cast<std::size_t>(turn) % kLines.size()]);
        }
        std::filesystem::remove_all(directory);
        made = turns;
    }
    return *history;
}

void counters(benchmark::State& state, const rixam::presentation::ConversationHistory& history)
{
    state.counters["lines"] = static_cast<double>(history.lines().size());
    state.counters["bytes"] = static_cast<double>(history.text().size());
}

void BM_HistoryWindowOpen(benchmark::State& state)
{
    application();
    auto& history = historyOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rixam::gui::HistoryWindow window(history);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.winId());
    }
    counters(state, history);
}

// The floor: a bare text view shown with the same text, made beforehand.
void BM_HistoryViewFloor(benchmark::State& state)
{
    application();
    const auto& history = historyOf(static_cast<int>(state.range(0)));
    std::string all = history.text();
    all.pop_back();
    const QString text = rixam::gui::toQString(all);
    for (auto _ : state) {
        QPlainTextEdit view;
        view.setReadOnly(true);
        view.setPlainText(text);
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.winId());
    }
    counters(state, history);
}

// Previous from the only match, the heading: the search goes round the
// whole history from its end back to where it started.
void BM_HistoryFind(benchmark::State& state)
{
    const auto& history = historyOf(static_cast<int>(state.range(0)));
    const rixam::presentation::HistoryMatch heading{0, 0, 17};
    for (auto _ : state) {
        auto match = history.find("conversation with", heading, false);
        benchmark::DoNotOptimize(match);
    }
    counters(state, history);
}

// A text that is nowhere: every line is searched.
void BM_HistoryFindNothing(benchmark::State& state)
{
    const auto& history = historyOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto match = history.find("zebra crossing", std::nullopt, true);
        benchmark::DoNotOptimize(match);
    }
    counters(state, history);
}

// The floor: one substring search through the whole text, in small
// letters beforehand as the history keeps it for searching.
void BM_HistoryFindFloor(benchmark::State& state)
{
    const auto& history = historyOf(static_cast<int>(state.range(0)));
    std::string all = history.text();
    std::transform(all.begin(), all.end(), all.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (auto _ : state) {
        auto at = all.find("zebra crossing");
        benchmark::DoNotOptimize(at);
    }
    counters(state, history);
}

}  // namespace

BENCHMARK(BM_HistoryWindowOpen)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryViewFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryFind)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryFindNothing)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryFindFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
