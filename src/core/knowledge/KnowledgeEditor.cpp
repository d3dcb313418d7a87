#include "knowledge/KnowledgeEditor.h"

#include "util/ErrorNumbers.h"
#include "util/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace rixam::knowledge {

namespace {

EditorResult beep()
{
    EditorResult result;
    result.beep = true;
    return result;
}

// A read that ran past the end of the file inside an entry.
struct EntryCutShort {};

using textfile::DirectoryLock;

std::vector<std::string> linesOf(std::string_view bytes)
{
    const auto text = textfile::decode(bytes);
    std::vector<std::string> lines;
    for (const auto line : textfile::splitLines(text)) {
        lines.emplace_back(line);
    }
    return lines;
}

// Entry `index` (from 0) of `lines`, which must hold it whole.
Entry entryAt(const std::vector<std::string>& lines, std::size_t index)
{
    const std::size_t first = 3 * index;
    return {lines[first] == kPhraseFlag, lines[first + 1], lines[first + 2]};
}

bool sameEntryLines(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t index)
{
    const std::size_t end = 3 * (index + 1);
    return a.size() >= end && b.size() >= end && std::equal(a.begin() + static_cast<std::ptrdiff_t>(end - 3),
                                                             a.begin() + static_cast<std::ptrdiff_t>(end),
                                                             b.begin() + static_cast<std::ptrdiff_t>(end - 3));
}

[[noreturn]] void failWith(int error, const std::filesystem::path& file, const char* what)
{
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + file.string());
}

bool sameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the scratch copy without blocking, never through a link, and only
// when it is a regular file of at most one name; -1 and `error` otherwise.
int openScratch(const std::filesystem::path& file, int flags, struct stat& info, std::error_code& error)
{
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ELOOP ? textfile::symbolicLinkError() : std::error_code(errno, std::generic_category());
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(info.st_mode) || info.st_nlink > 1) {  // none: another editor just removed it
        error = textfile::notRegularFileError();
    }
    if (error) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A name killed writers leave: "." + LEARN.DAT or a person file's name + "." + six letters or digits.
bool isStaleTemporaryName(std::string_view name)
{
    constexpr std::size_t kSuffix = 7;
    if (name.size() <= kSuffix + 1 || !name.starts_with('.')) {
        return false;
    }
    const auto fileName = name.substr(1, name.size() - 1 - kSuffix);
    const bool ours = fileName == kLearnFile || (fileName.size() > 4 && fileName.ends_with(".PSN"));
    return ours && textfile::isTemporaryNameOf(name, fileName);
}

void removeScratchIfUnheld(const std::filesystem::path& directory)
{
    const auto file = directory / kScratchFile;
    struct stat info {};
    std::error_code ignored;
    const int fd = openScratch(file, O_RDONLY, info, ignored);
    if (fd < 0) {
        return;
    }
    // An open editor holds the copy locked; a copy nobody holds is left from
    // a killed one. Another user's is theirs to remove.
    if (info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat now {};
        if (::lstat(file.c_str(), &now) == 0 && sameInode(now, info)) {
            ::unlink(file.c_str());
        }
    }
    ::close(fd);
}

}  // namespace

std::string readErrorMessage(int number)
{
    return "ERROR NUMBER " + std::to_string(number) + " HAS OCCURED, SORRY";
}

std::string changeErrorMessage(int number)
{
    return "AN UNEXPECTED ERROR HAS OCCURED (NUMBER " + std::to_string(number) + ") SORRY";
}

KnowledgeEditor::KnowledgeEditor(std::filesystem::path directory) : m_directory(std::move(directory)) {}

KnowledgeEditor::~KnowledgeEditor()
{
    releaseScratch();
}

void KnowledgeEditor::holdScratch(std::string_view bytes)
{
    const auto file = scratchFile();
    // The copy is no more readable than the user file, from its first byte on.
    struct stat learn {};
    const mode_t mode = ::lstat(learnFile().c_str(), &learn) == 0 ? (learn.st_mode & 0666) : 0600;
    while (m_scratch < 0) {
        int held = -1;
        {
            // Under the directory's lock a copy is made and locked at once,
            // so a copy that nobody holds there was left behind.
            const DirectoryLock lock(m_directory, DirectoryLock::Kind::Exclusive);
            const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (made >= 0) {
                // Nobody else opens it while the directory's lock is held.
                if (::flock(made, LOCK_EX | LOCK_NB) != 0) {
                    const int lockError = errno;
                    ::close(made);
                    ::unlink(file.c_str());
                    failWith(lockError, file, "cannot lock");
                }
                m_scratch = made;
                break;
            }
            if (errno != EEXIST) {
                failWith(errno, file, "cannot create");
            }
            // Only a copy that this program made is ever written: another
            // user's is refused, as a planted link is.
            struct stat info {};
            std::error_code error;
            held = openScratch(file, O_RDONLY, info, error);
            if (held < 0 && error == std::errc::no_such_file_or_directory) {
                continue;  // the editor before has just removed it
            }
            if (held < 0) {
                throw std::system_error(error, "cannot create " + file.string());
            }
            if (info.st_uid != ::geteuid()) {
                ::close(held);
                throw std::system_error(textfile::otherOwnerError(), "cannot create " + file.string());
            }
            if (::flock(held, LOCK_EX | LOCK_NB) == 0) {
                // Nobody holds it: left by a killed editor, or not the program's at all.
                struct stat now {};
                if (::lstat(file.c_str(), &now) == 0 && sameInode(now, info) && ::unlink(file.c_str()) != 0) {
                    const int unlinkError = errno;
                    ::close(held);
                    failWith(unlinkError, file, "cannot remove the old");
                }
                ::close(held);
                continue;
            }
        }
        // A running editor holds it and removes it when it closes.
        while (::flock(held, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int lockError = errno;
                ::close(held);
                failWith(lockError, file, "cannot lock");
            }
        }
        ::close(held);
    }
    refillScratch(bytes);
}

void KnowledgeEditor::refillScratch(std::string_view bytes)
{
    if (::ftruncate(m_scratch, 0) != 0) {
        failWith(errno, scratchFile(), "cannot write");
    }
    for (off_t at = 0; !bytes.empty();) {
        const auto written = ::pwrite(m_scratch, bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            failWith(errno, scratchFile(), "cannot write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += static_cast<off_t>(written);
    }
}

void KnowledgeEditor::releaseScratch()
{
    if (m_scratch < 0) {
        return;
    }
    struct stat held {};
    struct stat now {};
    if (::fstat(m_scratch, &held) == 0 && ::lstat(scratchFile().c_str(), &now) == 0 && sameInode(held, now)) {
        ::unlink(scratchFile().c_str());
    }
    ::close(m_scratch);
    m_scratch = -1;
}

// The lines of the scratch copy, read by its name as the editor always did;
// throws std::system_error when it is gone or another file took its place.
std::vector<std::string> KnowledgeEditor::scratchLines() const
{
    const auto content = textfile::readRaw(scratchFile());
    if (content.error) {
        throw std::system_error(content.error, "cannot read " + scratchFile().string());
    }
    struct stat held {};
    struct stat now {};
    if (m_scratch < 0 || ::fstat(m_scratch, &held) != 0 || ::lstat(scratchFile().c_str(), &now) != 0
        || !sameInode(held, now)) {
        failWith(ENOENT, scratchFile(), "cannot read");
    }
    return linesOf(content.text);
}

EditorResult KnowledgeEditor::load()
{
    m_changed = false;
    // Checks the user file before waiting for the scratch copy, and again
    // once it is held: it may have changed meanwhile.
    for (bool held = false;; held = true) {
        textfile::ReadResult content;
        {
            const DirectoryLock lock(m_directory, DirectoryLock::Kind::Shared);
            content = textfile::readRaw(learnFile());
            if (!content.error && held) {
                if (textfile::splitLines(textfile::decode(content.text)).size() >= 3) {
                    try {
                        refillScratch(content.text);
                    } catch (const std::system_error& e) {
                        return close(readErrorMessage(errors::errorNumber(e.code())), true, e.what());
                    }
                    break;
                }
            }
        }
        if (content.error) {
            // A missing file has nothing taught yet; any other failure is one.
            const bool missing = content.error == std::errc::no_such_file_or_directory;
            return close(std::string(kMissingFileMessage), !missing,
                         missing ? std::string() : "cannot read " + learnFile().string() + ": " + content.error.message());
        }
        if (textfile::splitLines(textfile::decode(content.text)).size() < 3) {
            return close(std::string(kEmptyFileMessage), false);
        }
        try {
            holdScratch({});
        } catch (const std::system_error& e) {
            return close(readErrorMessage(errors::errorNumber(e.code())), true, e.what());
        }
    }
    m_open = true;
    return step(1, false);
}

void KnowledgeEditor::edit(const Entry& typed)
{
    // Typed bytes are decoded as file bytes are.
    const Entry entry{typed.phrase, textfile::decode(typed.trigger), textfile::decode(typed.reply)};
    if (entry != m_current) {
        m_current = entry;
        m_changed = true;
    }
}

EditorResult KnowledgeEditor::previous()
{
    if (!m_open) {
        return {};
    }
    if (m_entryNumber - 1 <= 0) {
        return beep();
    }
    return step(m_entryNumber - 1, true);
}

EditorResult KnowledgeEditor::next()
{
    if (!m_open) {
        return {};
    }
    m_changed = false;
    return step(m_entryNumber + 1, false);
}

EditorResult KnowledgeEditor::goTo(int number)
{
    if (!m_open) {
        return {};
    }
    if (number <= 0) {
        return beep();
    }
    return step(number, false);
}

EditorResult KnowledgeEditor::accept()
{
    if (!m_open || !m_changed) {
        return {};
    }
    entryLines(m_current);  // refuses a line break before anything is written
    m_changed = false;
    auto result = rewrite(Rewrite::Replace);
    m_changed = false;
    return result;
}

EditorResult KnowledgeEditor::deleteEntry()
{
    if (!m_open) {
        return {};
    }
    m_changed = false;
    return rewrite(Rewrite::Delete);
}

EditorResult KnowledgeEditor::deleteAll()
{
    m_changed = false;
    try {
        const DirectoryLock lock(m_directory, DirectoryLock::Kind::Exclusive);
        textfile::removeRegularFile(learnFile());
        releaseScratch();
        removeScratchIfUnheld(m_directory);
    } catch (const std::system_error& e) {
        return close(changeErrorMessage(errors::errorNumber(e.code())), true, e.what());
    }
    return close(std::string(kEverythingGoneMessage), false);
}

void KnowledgeEditor::finish()
{
    m_changed = false;
    m_open = false;
    releaseScratch();
}

std::vector<Entry> KnowledgeEditor::entries() const
{
    std::vector<Entry> complete;
    try {
        const auto lines = scratchLines();
        for (std::size_t i = 0; 3 * (i + 1) <= lines.size(); ++i) {
            complete.push_back(entryAt(lines, i));
        }
    } catch (const std::system_error&) {
        // No copy, no entries.
    }
    return complete;
}

void KnowledgeEditor::show(const Entry& entry, int number)
{
    // Filling the boxes and the kind counts as a change, as typing does.
    edit(entry);
    m_entryNumber = number;
}

// Reads entry `number` from the copy and shows it. When the copy ends
// before that entry is whole, the shown entry stays and the editor beeps;
// going back, only a file that ends right after a flag line beeps and any
// other cut-short entry is an error.
EditorResult KnowledgeEditor::step(int number, bool backwards)
{
    std::vector<std::string> lines;
    try {
        lines = scratchLines();
    } catch (const std::system_error& e) {
        return close(readErrorMessage(errors::errorNumber(e.code())), true, e.what());
    }
    const auto index = static_cast<std::size_t>(number - 1);
    if (lines.size() < 3 * (index + 1)) {
        if (backwards && lines.size() % 3 != 1) {
            return close(readErrorMessage(errors::kInputPastEnd), true);
        }
        return beep();
    }
    show(entryAt(lines, index), number);
    return {};
}

// Rewrites the user file with the shown entry replaced or left out,
// replacing the file atomically so that it is always either the old or the
// new complete file; then refreshes the copy and shows entry 1. The user
// file is taken as it is now, under the directory's lock, so that entries
// taught since the copy was made stay; the shown entry must still be the
// one the copy holds at its place. A one-line leftover is dropped; a
// two-line leftover is dropped by a delete and makes a replace fail.
EditorResult KnowledgeEditor::rewrite(Rewrite kind)
{
    std::string out;
    int kept = 0;
    try {
        const DirectoryLock lock(m_directory, DirectoryLock::Kind::Exclusive);
        const auto current = textfile::readRaw(learnFile());
        if (current.error) {
            throw std::system_error(current.error, "cannot read " + learnFile().string());
        }
        const auto lines = linesOf(current.text);
        const auto shown = static_cast<std::size_t>(m_entryNumber - 1);
        if (!sameEntryLines(lines, scratchLines(), shown)) {
            failWith(ESTALE, learnFile(), "another program changed the entry in");
        }
        int number = 0;
        for (std::size_t i = 0; i < lines.size();) {
            ++number;
            const auto& flag = lines[i++];
            if (i == lines.size()) {
                break;
            }
            const auto& trigger = lines[i++];
            if (i == lines.size()) {
                if (kind == Rewrite::Replace) {
                    throw EntryCutShort{};
                }
                break;
            }
            const auto& reply = lines[i++];
            if (number != m_entryNumber) {
                appendEntryLines(out, flag, trigger, reply);  // the flag line as read
                ++kept;
            } else if (kind == Rewrite::Replace) {
                out += entryLines(m_current);
                ++kept;
            }
        }
        if (kept == 0) {
            textfile::removeRegularFile(learnFile());
            releaseScratch();
            return close(std::string(kNowEmptyMessage), false);
        }
        textfile::writeAtomically(learnFile(), out, lock);
        const auto written = textfile::readRaw(learnFile());
        if (written.error) {
            throw std::system_error(written.error, "cannot read " + learnFile().string());
        }
        refillScratch(written.text);
    } catch (const EntryCutShort&) {
        return close(changeErrorMessage(errors::kInputPastEnd), true);
    } catch (const std::system_error& e) {
        return close(changeErrorMessage(errors::errorNumber(e.code())), true, e.what());
    }
    return step(1, false);
}

EditorResult KnowledgeEditor::close(std::string message, bool failed, std::string reason)
{
    m_open = false;
    releaseScratch();
    EditorResult result;
    result.closed = true;
    result.failed = failed;
    result.message = std::move(message);
    result.reason = std::move(reason);
    return result;
}

void removeScratchCopy(const std::filesystem::path& directory)
{
    // An editor makes and locks its copy under this lock, so the one seen here is not one just made.
    const DirectoryLock lock(directory, DirectoryLock::Kind::Exclusive);
    removeScratchIfUnheld(directory);
}

void removeStaleFiles(const std::filesystem::path& directory)
{
    // A directory in use is cleaned up at a later start: no waiting here.
    const DirectoryLock lock(directory, DirectoryLock::Kind::ExclusiveIfFree);
    if (!lock.held()) {
        return;
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const auto name = it->path().filename().string();
        if (!isStaleTemporaryName(name)) {
            continue;
        }
        // Every writer holds the lock while its temporary file exists, so
        // one seen under the lock is left from a killed writer.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
    removeScratchIfUnheld(directory);
}

}  // namespace rixam::knowledge
