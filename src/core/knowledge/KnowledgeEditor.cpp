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

// A line of a file as its text reads: the file's own bytes when the whole
// file is UTF-8, else code page 1252 decoded.
std::string decodedLine(std::string_view raw, bool utf8)
{
    return utf8 ? std::string(raw) : textfile::decodeCp1252Part(raw);
}

Entry entryOf(const std::array<std::string, 3>& lines)
{
    return {lines[0] == kPhraseFlag, lines[1], lines[2]};
}

// What a rewrite writes decides the encoding of the whole new file, as
// textfile::encode decides it for the text: code page 1252 when every
// character fits and those bytes cannot read as UTF-8, else UTF-8, and
// plain ASCII either way when there is nothing else. Line ends are ASCII,
// so the file's bytes are valid UTF-8 just when every line's are.
struct OutputText {
    bool ascii = true;
    bool fits = true;          // every character has a code page 1252 byte
    bool cp1252IsUtf8 = true;  // and those bytes are valid UTF-8 too

    // Adds a line of text (UTF-8) that is to be written.
    void addText(std::string_view text)
    {
        if (textfile::isAscii(text)) {
            return;
        }
        ascii = false;
        const auto bytes = textfile::encodeCp1252(text);
        fits = fits && bytes.has_value();
        cp1252IsUtf8 = cp1252IsUtf8 && bytes && textfile::isValidUtf8(*bytes);
    }
    bool asCp1252() const { return !ascii && fits && !cp1252IsUtf8; }
};

// The kept lines of a file being rewritten, tallied for both ways the file
// may read, since which one holds is known only at its end.
struct KeptLines {
    OutputText ifUtf8;
    OutputText ifCp1252;

    void add(std::string_view raw)
    {
        if (textfile::isAscii(raw)) {
            return;
        }
        if (textfile::isValidUtf8(raw)) {
            ifUtf8.addText(raw);
        } else {
            ifUtf8.fits = false;  // the file is not UTF-8 then; this side is not used
        }
        // Read as code page 1252, every byte has its character and the bytes stay as they are.
        ifCp1252.ascii = false;
        ifCp1252.cp1252IsUtf8 = ifCp1252.cp1252IsUtf8 && textfile::isValidUtf8(raw);
    }
};

// The bytes to write for a line of a file read as `utf8` or not, in the
// encoding chosen for the new file.
void writeLine(textfile::AtomicReplacement& out, std::string_view raw, bool utf8, bool asCp1252)
{
    if (textfile::isAscii(raw) || utf8 != asCp1252) {
        out.write(raw);  // already in that encoding
    } else if (asCp1252) {
        out.write(*textfile::encodeCp1252(raw));
    } else {
        out.write(textfile::decodeCp1252Part(raw));
    }
    out.write(kLineEnd);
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

void KnowledgeEditor::holdScratch()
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
    if (::ftruncate(m_scratch, 0) != 0) {
        failWith(errno, scratchFile(), "cannot write");
    }
}

void KnowledgeEditor::refillScratch(int from)
{
    textfile::copyContent(from, m_scratch, scratchFile());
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

void KnowledgeEditor::requireHeldScratch(const textfile::InputFile& copy) const
{
    if (copy.error()) {
        throw std::system_error(copy.error(), "cannot read " + scratchFile().string());
    }
    struct stat held {};
    if (m_scratch < 0 || ::fstat(m_scratch, &held) != 0 || !sameInode(held, copy.status())) {
        failWith(ENOENT, scratchFile(), "cannot read");
    }
}

KnowledgeEditor::CopiedEntry KnowledgeEditor::scratchEntry(std::size_t index) const
{
    const textfile::InputFile copy(scratchFile());
    requireHeldScratch(copy);
    textfile::LineScanner lines(copy.descriptor(), scratchFile());
    std::array<std::string, 3> raw;
    bool whole = false;
    bool ascii = true;
    std::string_view line;
    // Past the entry, the rest is read only as far as it takes to know how the copy reads.
    while (!(whole && (ascii || !lines.utf8())) && lines.next(line)) {
        const auto number = lines.count() - 1;
        if (number / 3 == index) {
            raw[number % 3] = line;
            ascii = ascii && textfile::isAscii(line);
            whole = number % 3 == 2;
        }
    }
    CopiedEntry found;
    found.lineCount = lines.count();
    if (whole) {
        for (auto& text : raw) {
            text = decodedLine(text, lines.utf8());
        }
        found.lines = std::move(raw);
    }
    return found;
}

EditorResult KnowledgeEditor::load()
{
    m_changed = false;
    // Checks the user file before waiting for the scratch copy, and again
    // once it is held: it may have changed meanwhile.
    for (bool held = false;; held = true) {
        std::error_code error;
        bool enough = false;
        {
            const DirectoryLock lock(m_directory, DirectoryLock::Kind::Shared);
            const textfile::InputFile learn(learnFile());
            error = learn.error();
            if (!error) {
                try {
                    // At least three lines: the first entry.
                    textfile::LineScanner lines(learn.descriptor(), learnFile());
                    std::string_view line;
                    while (lines.count() < 3 && lines.next(line)) {
                    }
                    enough = lines.count() >= 3;
                } catch (const std::system_error& e) {
                    error = e.code();
                }
            }
            if (!error && held && enough) {
                try {
                    refillScratch(learn.descriptor());
                } catch (const std::system_error& e) {
                    return close(readErrorMessage(errors::errorNumber(e.code())), true, e.what());
                }
                break;
            }
        }
        if (error) {
            // A missing file has nothing taught yet; any other failure is one.
            const bool missing = error == std::errc::no_such_file_or_directory;
            return close(std::string(kMissingFileMessage), !missing,
                         missing ? std::string() : "cannot read " + learnFile().string() + ": " + error.message());
        }
        if (!enough) {
            return close(std::string(kEmptyFileMessage), false);
        }
        try {
            holdScratch();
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
        const textfile::InputFile copy(scratchFile());
        requireHeldScratch(copy);
        textfile::LineScanner lines(copy.descriptor(), scratchFile());
        std::array<std::string, 3> raw;
        std::string_view line;
        while (lines.next(line)) {
            raw[(lines.count() - 1) % 3] = line;
            if (lines.count() % 3 == 0) {
                complete.push_back(entryOf(raw));
            }
        }
        if (!lines.utf8()) {
            for (auto& entry : complete) {
                entry.trigger = textfile::decodeCp1252Part(entry.trigger);
                entry.reply = textfile::decodeCp1252Part(entry.reply);
            }
        }
    } catch (const std::system_error&) {
        complete.clear();  // no copy, no entries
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
    CopiedEntry copied;
    try {
        copied = scratchEntry(static_cast<std::size_t>(number - 1));
    } catch (const std::system_error& e) {
        return close(readErrorMessage(errors::errorNumber(e.code())), true, e.what());
    }
    if (!copied.lines) {
        if (backwards && copied.lineCount % 3 != 1) {
            return close(readErrorMessage(errors::kInputPastEnd), true);
        }
        return beep();
    }
    show(entryOf(*copied.lines), number);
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
    try {
        const DirectoryLock lock(m_directory, DirectoryLock::Kind::Exclusive);
        const textfile::InputFile current(learnFile());
        if (current.error()) {
            throw std::system_error(current.error(), "cannot read " + learnFile().string());
        }
        const auto shown = static_cast<std::size_t>(m_entryNumber - 1);
        // First the whole file is read through once: its lines, how it
        // reads, the shown entry, and what the kept lines need of the new
        // file's encoding. A file of plain ASCII whose lines all end in
        // CR LF, as the program writes them, keeps its bytes: it is only
        // counted, and then copied around the shown entry.
        std::size_t lineCount = 0;
        bool utf8 = true;
        std::array<std::string, 3> shownLines;
        KeptLines kept;
        const auto counted = textfile::countLineEnds(current.descriptor(), learnFile(), 3, {3 * shown, 3 * shown + 3});
        const bool copiesBytes = counted.ascii && counted.crLfOnly && !counted.unended;
        const auto shownStart = shown == 0 ? static_cast<std::int64_t>(counted.mark) : counted.after[0];
        const auto shownEnd = counted.after[1];
        if (copiesBytes) {
            lineCount = counted.count;
            if (shownEnd >= 0) {
                std::string bytes(static_cast<std::size_t>(shownEnd - shownStart), '\0');
                if (::pread(current.descriptor(), bytes.data(), bytes.size(), static_cast<off_t>(shownStart))
                    != static_cast<ssize_t>(bytes.size())) {
                    failWith(errno == 0 ? EIO : errno, learnFile(), "cannot read");
                }
                const auto split = textfile::splitLines(bytes);
                for (std::size_t i = 0; i < 3 && i < split.size(); ++i) {
                    shownLines[i] = split[i];
                }
            }
        } else {
            textfile::LineScanner lines(current.descriptor(), learnFile());
            std::array<std::string_view, 3> entry;
            std::array<std::string, 3> entryCopy;
            std::string_view line;
            while (lines.next(line)) {
                const auto number = lines.count() - 1;
                const auto place = number % 3;
                if (number / 3 == shown) {
                    shownLines[place] = line;
                } else if (!textfile::isAscii(line)) {
                    // Counted once the entry is whole: a leftover is not kept.
                    entryCopy[place] = line;
                    entry[place] = entryCopy[place];
                } else {
                    entry[place] = {};
                    entryCopy[place].clear();
                }
                if (place == 2 && number / 3 != shown) {
                    for (const auto text : entry) {
                        kept.add(text);
                    }
                }
            }
            lineCount = lines.count();
            utf8 = lines.utf8();
        }
        const auto copied = scratchEntry(shown);
        const bool shownWhole = lineCount >= 3 * (shown + 1);
        if (shownWhole) {
            for (auto& text : shownLines) {
                text = decodedLine(text, utf8);
            }
        }
        if (!shownWhole || !copied.lines || *copied.lines != shownLines) {
            failWith(ESTALE, learnFile(), "another program changed the entry in");
        }
        // A one-line leftover is dropped; a two-line one too by a delete,
        // while a replace cannot read the reply it lacks.
        if (kind == Rewrite::Replace && lineCount % 3 == 2) {
            throw EntryCutShort{};
        }
        const auto entries = lineCount / 3;
        if (kind == Rewrite::Delete && entries == 1) {
            textfile::removeRegularFile(learnFile());
            releaseScratch();
            return close(std::string(kNowEmptyMessage), false);
        }
        std::array<std::string, 3> replacement;
        OutputText output = utf8 ? kept.ifUtf8 : kept.ifCp1252;
        if (kind == Rewrite::Replace) {
            replacement = {std::string(m_current.phrase ? kPhraseFlag : kSentenceFlag), m_current.trigger,
                           m_current.reply};
            for (const auto& text : replacement) {
                output.addText(text);
            }
        }
        const bool asCp1252 = output.asCp1252();
        textfile::AtomicReplacement out(learnFile(), lock);
        if (copiesBytes) {
            out.copyFrom(current.descriptor(), static_cast<std::int64_t>(counted.mark),
                         shownStart - static_cast<std::int64_t>(counted.mark));
            if (kind == Rewrite::Replace) {
                for (const auto& text : replacement) {
                    out.write(asCp1252 ? *textfile::encodeCp1252(text) : text);
                    out.write(kLineEnd);
                }
            }
            out.copyFrom(current.descriptor(), shownEnd, counted.afterEvery - shownEnd);
            out.commit();
            refillScratch(out.descriptor());
            return step(1, false);
        }
        textfile::LineScanner lines(current.descriptor(), learnFile());
        std::string_view line;
        while (lines.count() < 3 * entries && lines.next(line)) {
            if ((lines.count() - 1) / 3 != shown) {
                writeLine(out, line, utf8, asCp1252);
            } else if (kind == Rewrite::Replace) {
                const auto& text = replacement[(lines.count() - 1) % 3];
                out.write(asCp1252 ? *textfile::encodeCp1252(text) : text);
                out.write(kLineEnd);
            }
        }
        out.commit();
        refillScratch(out.descriptor());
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
