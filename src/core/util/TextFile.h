#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>

// The knowledge and person files are Windows ANSI (code page 1252) text, as
// they always were; the program's text is UTF-8. Reading accepts both: a
// file that is valid UTF-8 is taken as UTF-8 (users edit these files in
// modern editors), anything else as code page 1252; a UTF-8 byte-order mark
// at the start is skipped. Writing uses code page 1252 whenever every
// character fits and the bytes cannot be mistaken for UTF-8, so old readers
// keep working, and UTF-8 otherwise, so that what is written always reads
// back as the same characters.
//
// The files the program writes are only ever regular files: a symbolic
// link, a device, a FIFO or a directory in their place is neither read nor
// written nor replaced. Writers hold an exclusive lock on the directory the
// file is in, readers a shared one.
namespace rixam::textfile {

enum class Encoding { Cp1252, Utf8 };

bool isValidUtf8(std::string_view bytes);
// How far `bytes` are valid UTF-8: where the first sequence that is not starts.
std::size_t utf8ValidLength(std::string_view bytes);
bool isAscii(std::string_view bytes);

// Length of a UTF-8 byte-order mark at the start of `bytes`: 3 or 0.
std::size_t byteOrderMarkLength(std::string_view bytes);

// File bytes as UTF-8 text; a byte-order mark at the start is dropped.
std::string decode(std::string_view bytes);
// File bytes read as code page 1252 whatever they are, as `decode` reads
// bytes that are not valid UTF-8; a byte-order mark at the start is dropped.
std::string decodeCp1252(std::string_view bytes);
// The same for bytes from within a file, past its start: a byte-order mark
// there is three characters like any other bytes.
std::string decodeCp1252Part(std::string_view bytes);
// The length of `bytes` decoded as decodeCp1252Part decodes them, and the
// decoding done within one block that has room for it: `length` bytes at
// `data` become `decodedLength` bytes there.
std::size_t decodedCp1252Length(std::string_view bytes);
void decodeCp1252InPlace(char* data, std::size_t length, std::size_t decodedLength);
// Code page 1252 bytes of `text`, or nothing when a character does not fit.
std::optional<std::string> encodeCp1252(std::string_view text);
// The bytes to store for `text` and the encoding they are in.
std::pair<std::string, Encoding> encode(std::string_view text);

// How the existing part of a file reads.
enum class FileText { Ascii, Utf8, Cp1252 };
FileText fileTextOf(std::string_view bytes);
// The bytes that, appended to a file of kind `file` that ends with a line
// end, read back as `text`; nothing when only rewriting the whole file as
// UTF-8 keeps every character.
std::optional<std::string> appendBytes(FileText file, std::string_view text);

// A line ends at CR LF, at a CR alone or at an LF alone: files come from
// old editors and converters as well as from this program, which writes CR LF.
struct LineEnd {
    std::size_t at = std::string_view::npos;  // npos when there is none
    std::size_t length = 0;                   // 2 for CR LF, else 1
    std::size_t after() const { return at + length; }
};
// The first line end at or after `from`.
LineEnd nextLineEnd(std::string_view text, std::size_t from = 0);
// Where the first CR or LF at or after `from` is, or npos.
std::size_t findLineEndByte(std::string_view text, std::size_t from = 0);

// The lines of a file's text without their line ends. A final line end
// starts no further line; text after the last line end is one more line.
std::vector<std::string_view> splitLines(std::string_view text);

// Whether the last part of a file's path may be a symbolic link.
enum class Links { Follow, Refuse };

// The error for a path that is not a regular file ("not a regular file"),
// for a symbolic link where none is followed, and for a file of another
// user where only the program's own is taken.
std::error_code notRegularFileError();
std::error_code symbolicLinkError();
std::error_code otherOwnerError();

// A file's decoded text, or why it could not be read.
struct ReadResult {
    std::string text;       // empty when `error` is set
    std::error_code error;  // the failing call's errno; EISDIR for a directory

    friend bool operator==(const ReadResult&, const ReadResult&) = default;
};

// Reads the whole of `file` and decodes it. Only a regular file is read,
// opened without blocking; anything else gives an error.
ReadResult read(const std::filesystem::path& file, Links links = Links::Refuse);

// The raw bytes of `file`, read as `read` does, undecoded.
ReadResult readRaw(const std::filesystem::path& file, Links links = Links::Refuse);

// A file open for reading as `read` opens it, for reading it in pieces.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& file, Links links = Links::Refuse);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Why the file could not be opened; `read` gives the same error.
    std::error_code error() const { return m_error; }
    int descriptor() const { return m_fd; }
    // The file's status when it was opened.
    const struct stat& status() const { return m_status; }

private:
    int m_fd = -1;
    std::error_code m_error;
    struct stat m_status {};
};

// The lines of an open file read in pieces from its start, as splitLines
// splits its decoded text (a line ends at CR LF, CR or LF): a byte-order mark at the start is skipped, and
// the lines are the file's raw bytes without their line ends. Since line
// ends are plain ASCII bytes, the file is valid UTF-8 just when every line
// is. Throws std::system_error when a read fails, and for a file larger
// than `read` reads.
class LineScanner {
public:
    // `tally` keeps count of how the lines read (utf8(), ascii()).
    LineScanner(int fd, std::filesystem::path file, bool tally = true);

    // The next line; false at the end of the file. The view lasts until the next call.
    bool next(std::string_view& line);
    // Lines returned so far.
    std::size_t count() const { return m_count; }
    // Whether every line so far is valid UTF-8, and plain ASCII.
    bool utf8() const { return m_utf8; }
    bool ascii() const { return m_ascii; }
    // The offset in the file just after the last line returned and its line end.
    std::int64_t offset() const;
    // The length of the byte-order mark skipped at the start, once a line was asked for.
    std::size_t markLength() const { return m_mark; }
    // Whether that line had a line end, and whether it was a CR alone.
    bool ended() const { return m_ended; }
    bool endedByCrAlone() const { return m_lastEndIsCr; }

private:
    bool fill();

    int m_fd;
    std::filesystem::path m_file;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::int64_t m_offset = 0;  // of the file, just after m_buffer's bytes
    bool m_atEnd = false;
    bool m_started = false;
    std::size_t m_mark = 0;
    std::size_t m_count = 0;
    bool m_tally;
    bool m_utf8 = true;
    bool m_ascii = true;
    bool m_ended = false;
    bool m_lastEndIsCr = false;
};

// The line ends of an open file, counted in pieces without splitting it
// into lines (a line ends at CR LF, CR or LF, as splitLines has it), and
// where the last line end whose number is a multiple of `every` is.
// Throws std::system_error as LineScanner does.
struct LineEndCount {
    std::size_t mark = 0;         // the byte-order mark's length
    std::int64_t size = 0;        // the bytes read
    std::size_t count = 0;        // line ends after the mark
    std::int64_t afterEvery = -1; // just after line end number every * k, the last one; -1 for none
    bool unended = false;         // bytes follow the last line end
    char lastByte = 0;            // the file's last byte after the mark; 0 also for none
    bool crLfOnly = true;         // every line end is CR LF
    bool ascii = true;            // every byte after the mark is plain ASCII
    std::vector<std::int64_t> after;  // just after each line end of `numbers` (from 1); -1 past the last
};
LineEndCount countLineEnds(int fd, const std::filesystem::path& file, std::size_t every,
                           const std::vector<std::size_t>& numbers = {});

// Copies everything of the open file `from` into the open file `to` from
// its start; the bytes need not pass through the program. Throws
// std::system_error, naming `file`.
void copyContent(int from, int to, const std::filesystem::path& file);

// An advisory lock (flock) on a directory, held while the object lives:
// exclusive for any change to a file in it, shared for reading one. Locks
// are per open directory, so one program takes a directory's lock only
// once at a time.
// A directory held open, so that locking it often costs no open and close.
class OpenDirectory {
public:
    explicit OpenDirectory(std::filesystem::path directory) : m_path(std::move(directory)) {}
    ~OpenDirectory();
    OpenDirectory(const OpenDirectory&) = delete;
    OpenDirectory& operator=(const OpenDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The open directory, opened on first use; -1 while it cannot be.
    int descriptor() const;

private:
    std::filesystem::path m_path;
    mutable int m_fd = -1;
};

class DirectoryLock {
public:
    // ExclusiveIfFree takes the exclusive lock only when nobody holds any.
    enum class Kind { Shared, Exclusive, ExclusiveIfFree };
    DirectoryLock(const std::filesystem::path& directory, Kind kind);
    // Locks through `directory`, kept open by the caller for many locks.
    DirectoryLock(const OpenDirectory& directory, Kind kind);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // False when the lock was not taken (a free lock was busy, or there is
    // no directory).
    bool held() const { return m_fd >= 0; }

private:
    void lock(Kind kind);

    int m_fd = -1;
    bool m_owned = true;
};

// Replaces `file` by `text` atomically: the bytes go to a new file beside
// it, are flushed to disk and then renamed over it, so `file` is always
// either the old or the new complete file. Refuses to replace anything but
// a regular file, a file without any write permission and one this program
// may not write (another user's). The caller
// holds the directory's exclusive lock. Throws std::system_error.
void writeAtomically(const std::filesystem::path& file, std::string_view text, const DirectoryLock& held);

// The same in pieces: bytes written as they come, already encoded, go to
// the new file beside `file`; commit() puts it in place. A replacement
// never committed is removed. Throws std::system_error.
class AtomicReplacement {
public:
    AtomicReplacement(const std::filesystem::path& file, const DirectoryLock& held);
    ~AtomicReplacement();
    AtomicReplacement(const AtomicReplacement&) = delete;
    AtomicReplacement& operator=(const AtomicReplacement&) = delete;

    void write(std::string_view bytes);
    // Writes `length` bytes of the open file `from` from `offset` on, the
    // kernel copying them where it can.
    void copyFrom(int from, std::int64_t offset, std::int64_t length);
    // Flushes the new file to disk and renames it over `file`; the new
    // file stays open for reading at descriptor().
    void commit();
    int descriptor() const { return m_fd; }

private:
    void flush();

    std::filesystem::path m_file;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    std::string m_pending;
    std::int64_t m_written = 0;
    bool m_committed = false;
};
// The same, taking the lock itself.
void writeAtomically(const std::filesystem::path& file, std::string_view text);

// A regular file open for reading and writing, never through a symbolic
// link, created (0666 less the umask) when missing. Throws std::system_error
// for anything else in its place and for a file without write permission.
class UpdateFile {
public:
    explicit UpdateFile(const std::filesystem::path& file);
    ~UpdateFile();
    UpdateFile(const UpdateFile&) = delete;
    UpdateFile& operator=(const UpdateFile&) = delete;

    std::int64_t size() const;
    int descriptor() const { return m_fd; }
    const std::filesystem::path& path() const { return m_file; }
    // The whole content; throws std::system_error.
    std::string readAll() const;
    // Replaces everything from `keep` on by `bytes`, all or nothing: when the
    // write fails the file gets back its old end and the error is thrown.
    void replaceEnd(std::int64_t keep, std::string_view bytes);

private:
    std::filesystem::path m_file;
    int m_fd = -1;
};

// The name pattern of the temporary files writeAtomically leaves behind
// when killed: "." + the file's name + "." + six letters or digits.
bool isTemporaryNameOf(std::string_view name, std::string_view fileName);

// Makes a write past the file size limit (ulimit -f) fail with EFBIG rather
// than kill the program with SIGXFSZ, so that a failed write is rolled back
// and reported like any other. Every program that writes files calls it
// before anything else.
void letWritesFailPastTheFileSizeLimit();

// Removes `file` when it is a regular file (a missing file is no error).
// Throws std::system_error for anything else in its place, for a file
// without any write permission and for one this program may not write.
void removeRegularFile(const std::filesystem::path& file);

}  // namespace rixam::textfile
