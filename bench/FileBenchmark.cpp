// What the operations on a large LEARN.DAT cost against what the file
// itself allows: each operation runs in a fresh process, several times per
// size, and is compared with reading the file once and copying it once,
// measured the same way in the same run. The peak memory of each process is
// its largest resident set (getrusage's ru_maxrss), taken by wait4.
//
//   rixam_file_bench [--sizes 0,10000,...] [--runs N] [--cli RIXAM_CLI] [--dir DIR]
//                    [--operations read,teach,...]   (the floor "read" always runs first)
//   rixam_file_bench --write ENTRIES FILE    (writes the generated file)

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ReplyEngine.h"
#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"

#include "BenchFiles.h"
#include "BenchSupport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace knowledge = rixam::knowledge;

// Serves twice: passed to submitLine by the "answer" child, and written with a newline to the
// input file that rixam-cli chat reads, so both rows answer the same line.
constexpr std::string_view kTypedLine = "HELLO. HOW ARE YOU?";

// Prints errno's text, so call it straight after the failing call, before another call can change
// errno. Status 2 in a child counts as a failed run in runProcess.
[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "rixam_file_bench: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(2);
}

// The buffer gets its full size once, from fstat, so it never grows while reading and the "read"
// floor's peak holds one copy of the file.
std::string readWhole(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        die("cannot open " + file.string());
    }
    struct stat info {};
    ::fstat(fd, &info);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    // read may return fewer bytes than asked for, so each pass goes on at `done`. An empty file
    // never enters the loop.
    for (std::size_t done = 0; done < bytes.size();) {
        const auto count = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (count <= 0) {
            die("cannot read " + file.string());
        }
        done += static_cast<std::size_t>(count);
    }
    ::close(fd);
    return bytes;
}

// Creates the file or empties an existing one. `sync` decides whether the wait for the disk falls
// within the caller's time.
void writeWhole(const fs::path& file, std::string_view bytes, bool sync)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        die("cannot create " + file.string());
    }
    // A write may be partial too; the view shrinks from the front by what was taken until nothing
    // is left.
    while (!bytes.empty()) {
        const auto count = ::write(fd, bytes.data(), bytes.size());
        if (count <= 0) {
            die("cannot write " + file.string());
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Without fsync the bytes may still be only in the page cache when the process ends, which is
    // the difference between "copy" and "copy-unsynced".
    if (sync && ::fsync(fd) != 0) {
        die("cannot flush " + file.string());
    }
    ::close(fd);
}

// The operations, each run by a process of its own.
int runChild(std::string_view operation, const fs::path& directory)
{
    const auto learn = directory / knowledge::kLearnFile;
    if (operation == "read") {
        const auto bytes = readWhole(learn);
        // A size of 0 entries gives an empty file, so empty bytes count as a failure only when the
        // file has some.
        return bytes.empty() && fs::file_size(learn) != 0 ? 1 : 0;
    }
    if (operation == "copy" || operation == "copy-unsynced") {
        // The whole file is held in memory while it is written, so the copy's peak includes it.
        writeWhole(directory / "COPY.TMP", readWhole(learn), operation == "copy");
        return 0;
    }
    if (operation == "open") {
        knowledge::KnowledgeEditor editor(directory);
        // An empty file closes the editor at once, which is what opening it costs then.
        const auto result = editor.load();
        editor.finish();
        return result.failed ? 1 : 0;
    }
    if (operation == "delete" || operation == "replace") {
        // As rixam-cli knowledge delete 1 and replace 1, and the desktop editor's buttons.
        knowledge::KnowledgeEditor editor(directory);
        // Tested before goTo, which needs an open editor. With 0 entries the row therefore shows
        // only the cost of the load, and the child still exits with 0.
        if (const auto loaded = editor.load(); loaded.closed) {
            return loaded.failed ? 1 : 0;  // an empty file has no entry 1
        }
        if (editor.goTo(1).closed) {
            return 1;
        }
        knowledge::EditorResult result;
        if (operation == "delete") {
            result = editor.deleteEntry();
        } else {
            // The same trigger and reply as argvOf passes to cli-replace, so that the two rows
            // compare the same change. Keep them in step.
            editor.edit({false, "A REPLACED TRIGGER", "A REPLACED REPLY"});
            result = editor.accept();
        }
        editor.finish();
        knowledge::removeScratchCopy(directory);
        return result.failed ? 1 : 0;
    }
    if (operation == "teach") {
        // The last argument, false, teaches a sentence rather than a phrase. The texts are those
        // of cli-teach.
        knowledge::teach(directory, "A NEW TRIGGER", "A NEW REPLY", false);
        return 0;
    }
    if (operation == "load") {
        // The index lives in this process alone, so each run loads it from nothing, and its
        // destruction is timed as well.
        knowledge::KnowledgeIndex index(directory);
        index.refresh();
        return 0;
    }
    if (operation == "answer") {
        // The first turn with learning on, which reads the knowledge in.
        rixam::Conversation conversation;
        // Name, sex, learning and the seed below repeat the options argvOf gives to cli-answer.
        conversation.profile.name = "JOHN";
        conversation.profile.sex = "M";
        conversation.learning = true;
        rixam::SeededRandom random(1);
        rixam::SystemClock clock;
        rixam::ReplyEngine engine(random, clock, {}, directory);
        rixam::bench::SilentDialogs dialogs;
        const auto result = engine.submitLine(conversation, kTypedLine, dialogs);
        return result.display.empty() ? 1 : 0;
    }
    // A string_view need not end in a null character, hence the explicit length for %.*s.
    std::fprintf(stderr, "rixam_file_bench: no operation %.*s\n", static_cast<int>(operation.size()), operation.data());
    return 2;
}

struct Sample {
    double seconds = 0;
    double peakBytes = 0;
};

// Runs `argv` in a new process with `input` as its standard input; its time and peak resident set.
Sample runProcess(const std::vector<std::string>& argv, const fs::path& input, bool mayFail)
{
    // These pointers lead into the strings of `argv`, which must stay unchanged until execv. The
    // list is built before the fork, and its closing null pointer is what execv requires.
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    // The time runs from before the fork until the child is reaped, so starting and ending a
    // process is part of every row, the floors included.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        die("cannot fork");
    }
    // Only standard input and output are replaced. Standard error stays the parent's, so a child's
    // message still reaches the terminal.
    if (child == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        const int out = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::execv(args[0], args.data());
        // Reached only if execv fails. _Exit skips the exit handlers and static destructors that
        // the child inherited from the parent.
        std::_Exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 reports the usage of this one child. RUSAGE_CHILDREN would give the largest peak of
    // all children so far, and a small run after a big one would show the big one's.
    if (::wait4(child, &status, 0, &usage) != child) {
        die("cannot wait");
    }
    const auto end = std::chrono::steady_clock::now();
    // `mayFail` excuses only a non-zero exit status; a child ended by a signal stops the benchmark
    // in either case.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !mayFail)) {
        std::fprintf(stderr, "rixam_file_bench: %s %s failed (%d)\n", argv[0].c_str(), argv.size() > 1 ? argv[1].c_str() : "",
                     status);
        std::exit(1);
    }
    // Linux gives ru_maxrss in KiB: 51200 becomes 52,428,800 bytes, which main prints as 52.4 MB.
    return {std::chrono::duration<double>(end - start).count(), static_cast<double>(usage.ru_maxrss) * 1024.0};
}

// Puts the generated file back as LEARN.DAT, flushed and dated back, with
// nothing else in the directory, so that every run starts alike. The file
// is copied from `original` rather than held: a process started from this
// one would count this one's memory as its own until it runs its program.
void restore(const fs::path& directory, const fs::path& original)
{
    // What an earlier operation may have left. A file that isn't there is no error for fs::remove.
    for (const auto& name : {"LEARNTMP.TMP", "COPY.TMP"}) {
        std::error_code ignored;
        fs::remove(directory / name, ignored);
    }
    const auto learn = directory / knowledge::kLearnFile;
    fs::copy_file(original, learn, fs::copy_options::overwrite_existing);
    // Flushed here, outside the timed part, or the write-back of this copy could slow the run that
    // follows.
    const int fd = ::open(learn.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        die("cannot flush " + learn.string());
    }
    ::close(fd);
    // Must come after the copy, since writing the file sets its time to the present.
    fs::last_write_time(learn, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// `name` is the key for --operations, argvOf, runChild and the medians; `what` is the text of the
// row. `cli` marks the rows run by rixam-cli, which may exit with an error on an empty file.
struct Operation {
    std::string name;
    std::string what;
    bool cli = false;
};

// The order matters: "read" comes first because every row is divided by its median, and "copy"
// comes before the rows that are compared with it.
const std::vector<Operation>& operations()
{
    static const std::vector<Operation> list = {
        {"read", "read the file once (floor)"},
        {"copy", "copy the file once, flushed to disk (floor)"},
        {"copy-unsynced", "copy the file once, not flushed"},
        {"open", "open the editor on entry 1"},
        {"delete", "editor: delete entry 1"},
        {"replace", "editor: replace entry 1"},
        {"cli-delete", "rixam-cli knowledge delete 1", true},
        {"cli-replace", "rixam-cli knowledge replace 1", true},
        {"teach", "knowledge::teach, one entry"},
        {"cli-teach", "rixam-cli teach", true},
        {"load", "load the index"},
        {"answer", "load and answer the first line"},
        {"cli-answer", "rixam-cli chat, one line", true},
    };
    return list;
}

// A name without a branch here becomes a --child call of this program. A new rixam-cli operation
// needs its own branch, or runChild refuses it with status 2.
std::vector<std::string> argvOf(const Operation& op, const std::string& self, const std::string& cli,
                                const fs::path& directory)
{
    const auto dir = directory.string();
    if (op.name == "cli-delete") {
        return {cli, "knowledge", "--dir", dir, "delete", "1"};
    }
    if (op.name == "cli-replace") {
        return {cli, "knowledge", "--dir", dir, "replace", "1", "--sentence", "A REPLACED TRIGGER", "A REPLACED REPLY"};
    }
    if (op.name == "cli-teach") {
        return {cli, "teach", "--dir", dir, "A NEW TRIGGER", "A NEW REPLY"};
    }
    // The typed line is not among the arguments; it comes on standard input, which ends after that
    // one line.
    if (op.name == "cli-answer") {
        return {cli, "chat", "--dir", dir, "--seed", "1", "--name", "JOHN", "--sex", "M", "--on-exit", "none",
                "--learning", "on"};
    }
    return {self, "--child", op.name, dir};
}

// Sorts its own copy. {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5. `values` must not be empty,
// which main ensures with at least one run.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "0,10000" gives 0 and 10000. An item that doesn't start with a number, or is empty, makes
// std::stoll throw.
std::vector<std::int64_t> parseSizes(const std::string& list)
{
    std::vector<std::int64_t> sizes;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        sizes.push_back(std::stoll(item));
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Tested before all other setup, because whatever comes earlier would be added to each child's
    // time.
    if (args.size() == 3 && args[0] == "--child") {
        return runChild(args[1], args[2]);
    }
    if (args.size() == 3 && args[0] == "--write") {
        // Not flushed here, as restore flushes each copy made from it.
        writeWhole(args[2], rixam::bench::knowledgeText(std::stoll(args[1])), false);
        return 0;
    }
    // execv searches no PATH, so the children need the full path of the running program, whatever
    // name it was started by.
    const auto self = fs::canonical("/proc/self/exe").string();
    // Two levels up from the program: /build/bench/rixam_file_bench leads to
    // /build/src/cli/rixam-cli.
    std::string cli = (fs::path(self).parent_path().parent_path() / "src/cli/rixam-cli").string();
    std::vector<std::int64_t> sizes = {0, 10'000, 100'000, 1'000'000};
    int runs = 5;
    fs::path base = fs::temp_directory_path();
    std::vector<std::string> chosen;
    // Options come in pairs of name and value, hence the step of two.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sizes") {
            sizes = parseSizes(args[i + 1]);
        } else if (args[i] == "--runs") {
            runs = std::max(1, std::stoi(args[i + 1]));
        } else if (args[i] == "--cli") {
            cli = args[i + 1];
        } else if (args[i] == "--dir") {
            base = args[i + 1];
        } else if (args[i] == "--operations") {
            std::stringstream in(args[i + 1]);
            for (std::string name; std::getline(in, name, ',');) {
                chosen.push_back(name);
            }
        } else {
            std::fprintf(stderr, "usage: rixam_file_bench [--sizes N,...] [--runs N] [--cli RIXAM_CLI] [--dir DIR]"
                                 " [--operations NAME,...]\n");
            return 2;
        }
    }
    // Checked before any directory or file is made, so a mistyped name ends the run with nothing
    // to clean up.
    for (const auto& name : chosen) {
        if (std::none_of(operations().begin(), operations().end(), [&](const Operation& op) { return op.name == name; })) {
            std::fprintf(stderr, "rixam_file_bench: no operation %s\n", name.c_str());
            return 2;
        }
    }
    std::string pattern = (base / "rixam-file-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so `pattern` holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        die("cannot create a directory in " + base.string());
    }
    const fs::path directory = pattern;
    // Beside the directory, not in it, as each run must find only LEARN.DAT there. The same goes
    // for `original` below.
    const auto input = directory.parent_path() / (directory.filename().string() + ".input");
    writeWhole(input, std::string(kTypedLine) + "\n", false);

    std::printf("median of %d runs each; peak = largest resident set of the process\n", runs);
    for (const auto size : sizes) {
        const auto original = directory.parent_path() / (directory.filename().string() + ".original");
        // Written by a process of its own, so that this one stays small.
        runProcess({self, "--write", std::to_string(size), original.string()}, input, false);
        const auto fileBytes = static_cast<double>(fs::file_size(original));
        std::printf("\n%lld entries, %.1f MB\n", static_cast<long long>(size), fileBytes / 1e6);
        std::printf("| %-38s | %10s | %10s | %9s | %9s | %9s |\n", "operation", "median ms", "fastest ms", "x read",
                    "x copy", "peak MB");
        std::map<std::string, double> medians;
        for (const auto& op : operations()) {
            // "read" runs even when not chosen, as the "x read" column needs its median. With
            // nothing chosen, every operation runs.
            if (op.name != "read" && !chosen.empty() && std::find(chosen.begin(), chosen.end(), op.name) == chosen.end()) {
                continue;
            }
            std::vector<double> times;
            double peak = 0;
            for (int run = 0; run < runs; ++run) {
                restore(directory, original);
                // An empty file has no entry 1 for rixam-cli to delete or replace, so at size 0
                // its error status is accepted.
                const auto sample = runProcess(argvOf(op, self, cli, directory), input, op.cli && size == 0);
                times.push_back(sample.seconds);
                // The largest peak of all runs, not the median.
                peak = std::max(peak, sample.peakBytes);
            }
            medians[op.name] = median(times);
            const double read = medians["read"];
            // Looked up with count so that a missing "copy" isn't added to the map. It is missing
            // in the "read" row and when --operations leaves it out; 0 then leaves the column
            // blank.
            const double copy = medians.count("copy") ? medians["copy"] : 0;
            // The copy ratio is cut to five characters, not rounded: 2.345678 prints as 2.345 and
            // 12.345678 as 12.34.
            std::printf("| %-38s | %10.2f | %10.2f | %9.2f | %9s | %9.1f |", op.what.c_str(), medians[op.name] * 1e3,
                        *std::min_element(times.begin(), times.end()) * 1e3, medians[op.name] / read,
                        copy > 0 ? std::to_string(medians[op.name] / copy).substr(0, 5).c_str() : "", peak / 1e6);
            // Also keeps an empty file from causing a division by zero.
            if (fileBytes > 0) {
                std::printf(" %.2fx the file", peak / fileBytes);
            }
            std::printf("\n");
            // Shows each row as soon as it is measured, even when the output goes to a pipe or a
            // file.
            std::fflush(stdout);
        }
        // Removed after each size, so only one generated original takes up disk space at a time.
        fs::remove(original);
    }
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    fs::remove(input, ignored);
    return 0;
}
