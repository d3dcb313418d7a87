/*
 * Saves a conversation's plain text as a new file that its owner alone may read and write.
 * keepConversation tries names built from the start time until one is free, then writes the text
 * through a raw descriptor; a failure comes back as a message in the result, with no file named.
 * conversationKeeper wraps this in a callback that passes the message on.
 */
#include "ConversationArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace rixam::presentation {

namespace {

// Names tried before giving up: the same second cannot start more.
constexpr int kMostNamesPerSecond = 1000;

// Number 1 adds no suffix, so the second try is the first to carry one, -2.
std::string fileName(const LocalTime& started, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "conversation-%04d%02d%02d-%02d%02d%02d", started.year, started.month,
                  started.day, started.hour, started.minute, started.second);
    std::string result(name);
    if (number > 1) {
        result += "-" + std::to_string(number);
    }
    return result + ".txt";
}

bool writeAll(int fd, std::string_view bytes)
{
    // write may take fewer bytes than it was given, so each round drops what was taken and goes on
    // with the rest.
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

KeptConversation keepConversation(const ConversationHistory& history, const std::filesystem::path& directory)
{
    KeptConversation kept;
    const auto folder = directory / kConversationsFolder;
    std::error_code failure;
    // With an error_code this reports a failure instead of throwing; a folder that already exists
    // is no failure.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        kept.error = "cannot create " + folder.string() + ": " + failure.message();
        return kept;
    }
    for (int number = 1; number <= kMostNamesPerSecond; ++number) {
        const auto file = folder / fileName(history.started(), number);
        // Created new, never through a link or over a file that is there.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // O_EXCL checks and creates in one step, so two processes cannot both get a name; a
            // taken one leads to the next number.
            if (errno == EEXIST) {
                continue;
            }
            kept.error = "cannot create " + file.string() + ": " + std::strerror(errno);
            return kept;
        }
        const bool written = writeAll(fd, history.text());
        // close may change errno, so the write's error is saved first.
        const int writeError = errno;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            kept.error = "cannot write " + file.string() + ": " + std::strerror(written ? errno : writeError);
            // No half-written file stays behind. The outcome of the removal is ignored, as the
            // error to report is already set.
            std::filesystem::remove(file, failure);
            return kept;
        }
        kept.file = file;
        return kept;
    }
    kept.error = "too many conversations started in the same second in " + folder.string();
    return kept;
}

std::function<void(const ConversationHistory&)> conversationKeeper(std::filesystem::path directory,
                                                                   std::function<void(const std::string&)> failed)
{
    return [directory = std::move(directory), failed = std::move(failed)](const ConversationHistory& history) {
        const auto kept = keepConversation(history, directory);
        if (!kept.error.empty() && failed) {
            failed(kept.error);
        }
    };
}

}  // namespace rixam::presentation
