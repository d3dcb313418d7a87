// How the taught-reply lookup scales with the size of the knowledge files:
// the program's index against the straight scan that reads both files on
// every lookup, loading and indexing, teaching one more entry, and a very
// long typed line.

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "knowledge/KnowledgeTable.h"
#include "knowledge/TaughtReplies.h"

#include "BenchFiles.h"
#include "BenchApplication.h"
#include "BenchSupport.h"
#include "KnowledgeBrowserWindow.h"

#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rixam::knowledge::KnowledgeIndex;

using rixam::bench::kLines;
using rixam::bench::SilentDialogs;

// A directory of this run's own, removed when it goes.
class BenchDir {
public:
    BenchDir()
    {
        std::string pattern = (fs::temp_directory_path() / "rixam-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~BenchDir()
    {
        if (!m_path.empty()) {
            std::error_code ignored;
            fs::remove_all(m_path, ignored);
        }
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

using rixam::bench::kWords;
using rixam::bench::knowledgeText;

void writeKnowledge(const fs::path& directory, std::int64_t count)
{
    const std::string text = knowledgeText(count);
    std::ofstream(directory / rixam::knowledge::kLearnFile, std::ios::binary | std::ios::trunc) << text;
    // Dated back, as a file taught long ago: a change just made is checked
    // more closely for a moment.
    fs::last_write_time(directory / rixam::knowledge::kLearnFile,
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The change of the file's status time is just as recent; let it age
    // past the two seconds in which the index checks a change closely.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}

// One generated file per size, shared by the benchmarks that only read it.
const fs::path& sharedKnowledge(std::int64_t count)
{
    static std::map<std::int64_t, std::unique_ptr<BenchDir>> directories;
    auto& directory = directories[count];
    if (!directory) {
        directory = std::make_unique<BenchDir>();
        writeKnowledge(directory->path(), count);
    }
    return directory->path();
}

std::int64_t fileBytes(const fs::path& directory)
{
    return static_cast<std::int64_t>(fs::file_size(directory / rixam::knowledge::kLearnFile));
}

// Resident set of the process in bytes.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The normalised lines the pipeline looks up.
std::array<std::string, kLines.size()> lookupTexts()
{
    std::array<std::string, kLines.size()> texts;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        texts[i] = rixam::knowledge::normalise(kLines[i]);
    }
    return texts;
}

struct Persona {
    explicit Persona(const fs::path& directory, bool learning) : engine(random, clock, {}, directory)
    {
        conversation.profile.name = "JOHN";
        conversation.profile.sex = "M";
        conversation.learning = learning;
    }
    rixam::TurnResult say(std::string_view line)
    {
        conversation.profile.counts = {};  // never reach a limit that ends the program
        return engine.submitLine(conversation, line, dialogs);
    }

    rixam::Conversation conversation;
    rixam::SeededRandom random{1};
    rixam::SystemClock clock;
    rixam::ReplyEngine engine;
    SilentDialogs dialogs;
};

void turns(benchmark::State& state, const fs::path& directory, bool learning)
{
    Persona persona(directory, learning);
    persona.say(kLines[0]);  // the first turn with learning on loads the index
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = persona.say(kLines[next]);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % kLines.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TurnWithoutLearning(benchmark::State& state) { turns(state, sharedKnowledge(0), false); }

void BM_TurnWithLearning(benchmark::State& state) { turns(state, sharedKnowledge(state.range(0)), true); }

void BM_LookupStraightScan(benchmark::State& state)
{
    const auto& directory = sharedKnowledge(state.range(0));
    const auto texts = lookupTexts();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string buffer = "@";
        rixam::knowledge::lookupTaughtReply(directory, texts[next], buffer);
        benchmark::DoNotOptimize(buffer);
        next = (next + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LookupIndex(benchmark::State& state)
{
    const auto& directory = sharedKnowledge(state.range(0));
    const auto texts = lookupTexts();
    KnowledgeIndex index(directory);
    index.refresh();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string buffer = "@";
        index.lookup(texts[next], buffer);
        benchmark::DoNotOptimize(buffer);
        next = (next + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LoadIndex(benchmark::State& state)
{
    const auto& directory = sharedKnowledge(state.range(0));
    double indexBytes = 0;
    double residentGrowth = 0;
    for (auto _ : state) {
        const double before = residentBytes();
        KnowledgeIndex index(directory);
        index.refresh();
        residentGrowth = residentBytes() - before;
        indexBytes = static_cast<double>(index.memoryBytes());
        benchmark::DoNotOptimize(index);
    }
    const auto bytes = static_cast<double>(fileBytes(directory));
    state.counters["file_bytes"] = bytes;
    state.counters["index_bytes"] = indexBytes;
    state.counters["resident_growth"] = residentGrowth;
    state.counters["index_per_file_byte"] = bytes > 0 ? indexBytes / bytes : 0;
    state.SetBytesProcessed(state.iterations() * fileBytes(directory));
}

// Teaches one more entry, either through the index, which takes it in at
// once, or with knowledge::teach, which reads the whole file to learn its
// encoding, after which the index takes the entry in as the next turn does.
void teachOneEntry(benchmark::State& state, bool throughIndex)
{
    BenchDir directory;
    writeKnowledge(directory.path(), state.range(0));
    KnowledgeIndex index(directory.path());
    index.refresh();
    std::int64_t taught = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool phrase = taught % 2 == 0;
        const auto* trigger = phrase ? "NEW PHRASE " : "A NEW SENTENCE TAUGHT";
        const auto reply = "REPLY " + std::to_string(taught++);
        if (throughIndex) {
            index.teach(trigger, reply, phrase);
        } else {
            rixam::knowledge::teach(directory.path(), trigger, reply, phrase);
            index.refresh();
        }
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["entries"] = static_cast<double>(index.entryCount());
    state.counters["slowest_s"] = slowest;
}

void BM_TeachOneEntry(benchmark::State& state) { teachOneEntry(state, true); }
void BM_TeachOneEntryByFile(benchmark::State& state) { teachOneEntry(state, false); }

// A typed line of 1 MiB, one sentence of ordinary words, answered with
// learning on. (A line of many sentences costs the pipeline time for every
// sentence in proportion to the whole line, lookup or not.)
void BM_LongLineWithLearning(benchmark::State& state)
{
    std::string line;
    for (std::size_t i = 0; line.size() < (1U << 20); i = (i * 7 + 3) % kWords.size()) {
        line += kWords[i];
        line += ' ';
    }
    line.resize(1U << 20);
    Persona persona(sharedKnowledge(state.range(0)), true);
    persona.say(kLines[0]);
    for (auto _ : state) {
        auto result = persona.say(line);
        benchmark::DoNotOptimize(result);
    }
}

// The lookup alone on the same 1 MiB line.
void BM_LongLineLookupIndex(benchmark::State& state)
{
    const std::string text = rixam::knowledge::normalise(std::string(1U << 20, 'A') + " DOG");
    KnowledgeIndex index(sharedKnowledge(state.range(0)));
    index.refresh();
    for (auto _ : state) {
        std::string buffer = "@";
        index.lookup(text, buffer);
        benchmark::DoNotOptimize(buffer);
    }
}

// The knowledge browser's search as the user types: each iteration is one
// keystroke of a script that types words letter by letter (in small
// letters), deletes them again and types others, as the browser's box sends
// them. `slowest_s` is the slowest keystroke.
void BM_SearchKeystroke(benchmark::State& state)
{
    const auto read = rixam::knowledge::readLearnTable(sharedKnowledge(state.range(0)));
    rixam::knowledge::KnowledgeSearch search(read.table);
    std::vector<std::string> keystrokes;
    for (const std::string_view word : {"rainy day", "good friend", "xylophone", "my dog", "e", "#12345"}) {
        for (std::size_t length = 1; length <= word.size(); ++length) {
            keystrokes.emplace_back(word.substr(0, length));
        }
        for (std::size_t length = word.size(); length-- > 0;) {
            keystrokes.emplace_back(word.substr(0, length));
        }
    }
    std::size_t next = 0;
    double slowest = 0;
    std::size_t matches = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        matches += search.find(keystrokes[next]).size();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % keystrokes.size();
    }
    benchmark::DoNotOptimize(matches);
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["slowest_s"] = slowest;
}

// The program's windows go nowhere in the benchmarks.
class NoShell final : public rixam::gui::Shell {
public:
    void showMainMenu() override {}
    void showStartWindow() override {}
    void showConversation(rixam::presentation::StartNext /*next*/) override {}
    void showHelpWindow() override {}
    void showAboutBox() override {}
    bool openHelpDocument() override { return false; }
    void quit() override {}
};

// The same keystrokes typed into the desktop program's knowledge browser:
// the search box's text set, the model reset and the table's rows in view
// painted, which asks the model for those rows only.
void BM_BrowserWindowKeystroke(benchmark::State& state)
{
    rixam::bench::application();
    SilentDialogs dialogs;
    rixam::Session session({sharedKnowledge(state.range(0)), {}, std::make_unique<rixam::SeededRandom>(1),
                            std::make_unique<rixam::SystemClock>()},
                           dialogs);
    NoShell shell;
    rixam::speech::Voice voice;
    rixam::SeededRandom random(1);
    rixam::gui::GuiContext context{session, dialogs, shell, voice, random};
    rixam::gui::KnowledgeBrowserWindow window(context);
    window.show();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    auto* table = window.findChild<QTableView*>(QStringLiteral("entryTable"));
    std::vector<QString> keystrokes;
    for (const QString& word : {QStringLiteral("rainy day"), QStringLiteral("xylophone"), QStringLiteral("e")}) {
        for (qsizetype length = 1; length <= word.size(); ++length) {
            keystrokes.push_back(word.left(length));
        }
        for (qsizetype length = word.size(); length-- > 0;) {
            keystrokes.push_back(word.left(length));
        }
    }
    std::size_t next = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        search->setText(keystrokes[next]);
        table->viewport()->repaint();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % keystrokes.size();
    }
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["slowest_s"] = slowest;
}

// The keystrokes that cost the most: a text that narrows no earlier one, so
// the whole text is searched, alternately one that matches nothing and one
// letter that nearly every entry holds.
void BM_SearchWholeText(benchmark::State& state)
{
    const auto read = rixam::knowledge::readLearnTable(sharedKnowledge(state.range(0)));
    rixam::knowledge::KnowledgeSearch search(read.table);
    const std::array<std::string_view, 4> texts{"qzx", "a", "zqx", "e"};
    std::size_t next = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(search.find(texts[next]).size());
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % texts.size();
    }
    state.counters["slowest_s"] = slowest;
}

// The floor for a search of the whole text: one memchr pass over the
// decoded text for a byte it does not hold, the least any search that reads
// every entry costs.
void BM_SearchFloor(benchmark::State& state)
{
    const auto read = rixam::knowledge::readLearnTable(sharedKnowledge(state.range(0)));
    const auto& text = read.table.text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memchr(text.data(), '\x01', text.size()));
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

// Opening the browser: reading the file into its table and building the
// search's upper-case copy.
void BM_BrowserLoad(benchmark::State& state)
{
    const auto& directory = sharedKnowledge(state.range(0));
    for (auto _ : state) {
        const auto read = rixam::knowledge::readLearnTable(directory);
        rixam::knowledge::KnowledgeSearch search(read.table);
        benchmark::DoNotOptimize(search.matches().size());
    }
}

constexpr std::int64_t kSizes[] = {0, 10'000, 100'000, 1'000'000};

void everySize(benchmark::internal::Benchmark* benchmark)
{
    for (const auto size : kSizes) {
        benchmark->Arg(size);
    }
}

BENCHMARK(BM_TurnWithoutLearning);
BENCHMARK(BM_TurnWithLearning)->Apply(everySize);
BENCHMARK(BM_LookupStraightScan)->Apply(everySize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupIndex)->Apply(everySize);
BENCHMARK(BM_LoadIndex)->Apply(everySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeachOneEntry)->Arg(0)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeachOneEntryByFile)->Arg(0)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongLineWithLearning)->Arg(0)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLineLookupIndex)->Arg(0)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Apply(everySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserWindowKeystroke)->Apply(everySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeText)->Apply(everySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFloor)->Apply(everySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserLoad)->Apply(everySize)->Unit(benchmark::kMillisecond);

}  // namespace
