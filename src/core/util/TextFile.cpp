#include "util/TextFile.h"

#include "util/LineEnds.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rixam::textfile {

namespace {

// Code points of the bytes 0x80-0x9F; the five bytes the code page leaves
// undefined map to the control characters of the same number, so that any
// byte survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Throws what errno holds, so it has to directly follow the failing call; where no call failed,
// the caller sets errno first.
[[noreturn]] void fail(const std::filesystem::path& file, const char* what)
{
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + file.string());
}

[[noreturn]] void fail(const std::filesystem::path& file, const char* what, std::error_code code)
{
    throw std::system_error(code, std::string(what) + " " + file.string());
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Files larger than this are not read: no taught file comes near it, and a
// read must end even on a file that keeps growing.
constexpr std::int64_t kMaxFileBytes = std::int64_t{1} << 31;

class FileErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "rixam file"; }
    std::string message(int value) const override
    {
        switch (value) {
        case 1:
            return "not a regular file";
        case 2:
            return "a symbolic link, which is not followed";
        default:
            return "a file of another user, which is not taken";
        }
    }
};

// Error codes compare their categories by address, so there has to be one single object for them
// to share.
const FileErrorCategory& fileErrors()
{
    static const FileErrorCategory category;
    return category;
}

// The error for what `info` describes when it is not a regular file.
std::error_code kindError(const struct stat& info)
{
    if (S_ISREG(info.st_mode)) {
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    return notRegularFileError();
}

// Opens `file` without blocking (a FIFO or a device must not hang the
// program) and checks that it is a regular file.
int openRegular(const std::filesystem::path& file, int flags, Links links, std::error_code& error,
                struct stat& info, mode_t mode = 0)
{
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0),
                          mode);
    if (fd < 0) {
        error = errno == ELOOP && links == Links::Refuse ? symbolicLinkError() : lastError();
        return -1;
    }
    // Checks the descriptor, not the path, so the result describes the very file that was opened,
    // even if the name has passed to another file meanwhile.
    if (::fstat(fd, &info) != 0) {
        error = lastError();
    } else {
        error = kindError(info);
    }
    if (error) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A file whose owner took away every write permission is not changed,
// root's writes included.
bool isWriteProtected(const struct stat& info)
{
    // Tests the bits of owner, group and others together: 0444 is protected, 0464 is not, because
    // the group may write.
    return (info.st_mode & 0222) == 0;
}

// A file this program may not write, such as another user's in the user's
// own directory, is not replaced or removed either, though the directory
// would allow it: writing it in place would fail.
void requireWriteAccess(const std::filesystem::path& file, const char* what)
{
    if (::access(file.c_str(), W_OK) != 0) {
        fail(file, what);
    }
}

void writeAllAt(int fd, std::string_view bytes, off_t offset, const std::filesystem::path& file)
{
    while (!bytes.empty()) {
        // pwrite may store fewer bytes than asked. After 4096 of 10000 bytes, the next round
        // writes the remaining 5904 at an offset 4096 higher.
        const auto written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(file, "cannot write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<off_t>(written);
    }
}

// Reads all of the open file `fd`, bounded by kMaxFileBytes.
std::error_code readAllOf(int fd, std::string& bytes, std::int64_t sizeHint)
{
    // The hint only reserves room. The loop runs until pread returns 0, so a file that grew or
    // shrank since its size was taken is read to its real end.
    bytes.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(sizeHint, 0, kMaxFileBytes)));
    std::array<char, 65536> buffer{};
    for (off_t offset = 0;;) {
        const auto count = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return lastError();
        }
        if (count == 0) {
            return {};
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
        offset += static_cast<off_t>(count);
        // Tested after the append: exactly kMaxFileBytes still passes, and `bytes` goes past the
        // limit by one buffer at most.
        if (offset > kMaxFileBytes) {
            return std::make_error_code(std::errc::file_too_large);
        }
    }
}

// Reads the bytes of `file` with plain system calls, so that a failure
// gives the exact code of the call that failed.
std::error_code readBytes(const std::filesystem::path& file, std::string& bytes, Links links)
{
    std::error_code error;
    struct stat info {};
    const int fd = openRegular(file, O_RDONLY, links, error, info);
    if (fd < 0) {
        return error;
    }
    error = readAllOf(fd, bytes, info.st_size);
    ::close(fd);
    if (error) {
        bytes.clear();
    }
    return error;
}

std::filesystem::path directoryOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}


// How many bytes at the start of `bytes` are plain ASCII, eight at a time.
std::size_t asciiPrefixLength(std::string_view bytes)
{
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    const char* data = bytes.data();
    std::size_t pos = 0;
    for (; pos + 32 <= bytes.size(); pos += 32) {
        std::uint64_t words[4];
        std::memcpy(words, data + pos, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) {
            break;
        }
    }
    for (; pos + 8 <= bytes.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + pos, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (pos < bytes.size() && static_cast<unsigned char>(data[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    return utf8ValidLength(bytes) == bytes.size();
}

std::size_t utf8ValidLength(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        pos += asciiPrefixLength(bytes.substr(pos));
        if (pos == bytes.size()) {
            break;
        }
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        std::size_t length = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return pos;
        }
        if (pos + length > bytes.size()) {
            return pos;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(bytes[pos + i]) & 0xC0) != 0x80) {
                return pos;
            }
        }
        std::size_t next = pos;
        const char32_t c = text::nextCodePoint(bytes, next);
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return pos;
        }
        pos = next;
    }
    return bytes.size();
}

bool isAscii(std::string_view bytes)
{
    return asciiPrefixLength(bytes) == bytes.size();
}

std::size_t byteOrderMarkLength(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::string decode(std::string_view bytes)
{
    // Goes first, since the mark is valid UTF-8 and would otherwise stay in the text as U+FEFF.
    bytes.remove_prefix(byteOrderMarkLength(bytes));
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return decodeCp1252Part(bytes);
}

std::string decodeCp1252(std::string_view bytes)
{
    return decodeCp1252Part(bytes.substr(byteOrderMarkLength(bytes)));
}

namespace {

// The UTF-8 bytes of every byte read as code page 1252.
struct Cp1252Char {
    std::uint8_t length = 0;
    std::array<char, 3> bytes{};
};
const std::array<Cp1252Char, 256>& cp1252Chars()
{
    static const auto table = [] {
        std::array<Cp1252Char, 256> chars{};
        for (unsigned byte = 0; byte < 256; ++byte) {
            std::string utf8;
            text::appendUtf8(utf8, byte < 0x80 ? byte : byte < 0xA0 ? kHighControls[byte - 0x80u] : byte);
            chars[byte].length = static_cast<std::uint8_t>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), chars[byte].bytes.begin());
        }
        return chars;
    }();
    return table;
}

}  // namespace

std::size_t decodedCp1252Length(std::string_view bytes)
{
    const auto& chars = cp1252Chars();
    std::size_t length = 0;
    for (const char c : bytes) {
        length += chars[static_cast<unsigned char>(c)].length;
    }
    return length;
}

void decodeCp1252InPlace(char* data, std::size_t length, std::size_t decodedLength)
{
    // From the back: what is written never reaches a byte not read yet,
    // since no byte decodes to fewer than one.
    const auto& chars = cp1252Chars();
    for (std::size_t in = length, out = decodedLength; in > 0;) {
        const auto& c = chars[static_cast<unsigned char>(data[--in])];
        out -= c.length;
        std::memcpy(data + out, c.bytes.data(), c.length);
    }
}

std::string decodeCp1252Part(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else if (byte < 0xA0) {
            text::appendUtf8(text, kHighControls[byte - 0x80u]);
        } else {
            text::appendUtf8(text, byte);
        }
    }
    return text;
}

std::optional<std::string> encodeCp1252(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = text::nextCodePoint(text, pos);
        // 0x80 to 0x9F is left to the table, as the code page has other characters there: U+2122
        // is entry 25 and becomes 0x99, while U+0080 has no entry and gives nullopt.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] == c) {
                bytes += static_cast<char>(0x80 + i);
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::pair<std::string, Encoding> encode(std::string_view text)
{
    if (!isValidUtf8(text)) {
        // Not text the program made; keep the bytes as they are.
        return {std::string(text), Encoding::Cp1252};
    }
    // Code page 1252 bytes that happen to be valid UTF-8 would read back as
    // other characters.
    if (auto bytes = encodeCp1252(text); bytes && (isAscii(*bytes) || !isValidUtf8(*bytes))) {
        // U+00E9 becomes the single byte E9, which is not valid UTF-8, and is returned here. The
        // pair U+00C3 U+00A9 would become C3 A9, which reads back as U+00E9, so it goes on to the
        // UTF-8 return below.
        return {std::move(*bytes), Encoding::Cp1252};
    }
    return {std::string(text), Encoding::Utf8};
}

FileText fileTextOf(std::string_view bytes)
{
    if (isAscii(bytes)) {
        return FileText::Ascii;
    }
    return isValidUtf8(bytes) ? FileText::Utf8 : FileText::Cp1252;
}

std::optional<std::string> appendBytes(FileText file, std::string_view text)
{
    switch (file) {
    case FileText::Utf8:
        return std::string(text);
    case FileText::Cp1252:
        // Its invalid bytes stand before a line end, so they stay invalid
        // UTF-8 whatever follows: the file keeps reading as code page 1252.
        return encodeCp1252(text);
    case FileText::Ascii:
        // ASCII bytes read the same in both encodings, so the file settles nothing yet and encode
        // chooses by the new text.
        break;
    }
    return encode(text).first;
}

std::size_t findLineEndByte(std::string_view text, std::size_t from)
{
    // Eight bytes at a time: a byte that is CR or LF makes its lane zero
    // after an exclusive or, which the classic test for a zero byte finds.
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; };
    const char* data = text.data();
    std::size_t pos = from;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; pos + 16 <= text.size(); pos += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (found != 0) {
            return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
        }
    }
#endif
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + pos, sizeof word);
        if (hasZeroByte(word ^ (kOnes * '\n')) || hasZeroByte(word ^ (kOnes * '\r'))) {
            break;
        }
    }
    for (; pos < text.size(); ++pos) {
        if (data[pos] == '\n' || data[pos] == '\r') {
            return pos;
        }
    }
    return std::string_view::npos;
}

LineEnd nextLineEnd(std::string_view text, std::size_t from)
{
    // memchr for each of the two bytes, over growing stretches: as fast as
    // a search for LF alone, and linear also where one of them never comes.
    const char* data = text.data();
    for (std::size_t stretch = 64; from < text.size(); stretch *= 2) {
        const std::size_t length = std::min(stretch, text.size() - from);
        const auto* lf = static_cast<const char*>(std::memchr(data + from, '\n', length));
        const auto* cr = static_cast<const char*>(
            std::memchr(data + from, '\r', lf != nullptr ? static_cast<std::size_t>(lf - (data + from)) : length));
        if (cr != nullptr) {
            const auto at = static_cast<std::size_t>(cr - data);
            return {at, at + 1 < text.size() && data[at + 1] == '\n' ? std::size_t{2} : std::size_t{1}};
        }
        if (lf != nullptr) {
            return {static_cast<std::size_t>(lf - data), 1};
        }
        from += length;
    }
    return {};
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = nextLineEnd(text, pos);
        if (end.at == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end.at - pos));
        pos = end.after();
    }
    return lines;
}

std::error_code notRegularFileError()
{
    return {1, fileErrors()};
}

std::error_code symbolicLinkError()
{
    return {2, fileErrors()};
}

std::error_code otherOwnerError()
{
    return {3, fileErrors()};
}

ReadResult read(const std::filesystem::path& file, Links links)
{
    std::string bytes;
    if (const auto error = readBytes(file, bytes, links)) {
        return {{}, error};
    }
    return {decode(bytes), {}};
}

// A byte-order mark stays in the result, so positions in it are positions in the file.
ReadResult readRaw(const std::filesystem::path& file, Links links)
{
    ReadResult result;
    result.error = readBytes(file, result.text, links);
    return result;
}

InputFile::InputFile(const std::filesystem::path& file, Links links)
{
    m_fd = openRegular(file, O_RDONLY, links, m_error, m_status);
    if (!m_error && m_status.st_size > kMaxFileBytes) {
        m_error = std::make_error_code(std::errc::file_too_large);
        ::close(m_fd);
        m_fd = -1;
    }
}

InputFile::~InputFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

LineScanner::LineScanner(int fd, std::filesystem::path file, bool tally)
    : m_fd(fd), m_file(std::move(file)), m_tally(tally)
{
}

// Moves the unread bytes to the front and reads one more piece after
// them; false at the end of the file.
bool LineScanner::fill()
{
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    if (m_atEnd) {
        return false;
    }
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_buffer.size() < m_end + kPiece) {
        m_buffer.resize(std::max(m_buffer.size() * 2, m_end + kPiece));
    }
    ssize_t count = 0;
    do {
        count = ::pread(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end, static_cast<off_t>(m_offset));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        fail(m_file, "cannot read");
    }
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    m_end += static_cast<std::size_t>(count);
    m_offset += count;
    if (m_offset > kMaxFileBytes) {
        fail(m_file, "cannot read", std::make_error_code(std::errc::file_too_large));
    }
    return true;
}

bool LineScanner::next(std::string_view& line)
{
    if (!m_started) {
        while (m_end - m_pos < 3 && fill()) {
        }
        m_started = true;
        m_mark = byteOrderMarkLength(std::string_view(m_buffer.data() + m_pos, m_end - m_pos));
        m_pos += m_mark;
    }
    std::size_t searched = m_pos;
    for (;;) {
        const std::string_view held(m_buffer.data(), m_end);
        const auto at = findLineEndByte(held, searched);
        // A CR at the end of what is read may be the first half of a CR LF.
        if (at != std::string_view::npos && (held[at] == '\n' || at + 1 < m_end || m_atEnd)) {
            const auto end = nextLineEnd(held, at);
            line = held.substr(m_pos, at - m_pos);
            m_ended = true;
            m_lastEndIsCr = end.length == 1 && held[at] == '\r';
            m_pos = end.after();
            break;
        }
        const auto searchedPart = (at == std::string_view::npos ? m_end : at) - m_pos;
        const bool more = fill();
        searched = m_pos + searchedPart;
        if (!more) {
            if (at != std::string_view::npos) {
                continue;  // the CR ends the file: a line end of its own
            }
            if (m_pos == m_end) {
                return false;
            }
            line = std::string_view(m_buffer.data() + m_pos, m_end - m_pos);
            m_ended = false;
            m_pos = m_end;
            break;
        }
    }
    ++m_count;
    if (m_tally) {
        if (m_ascii && !isAscii(line)) {
            m_ascii = false;
        }
        if (!m_ascii && m_utf8) {
            m_utf8 = isValidUtf8(line);
        }
    }
    return true;
}

std::int64_t LineScanner::offset() const
{
    return m_offset - static_cast<std::int64_t>(m_end - m_pos);
}

namespace {

// Just after line end number `number` counted back from the end of
// `bytes` (1 for the last), which holds at least that many.
std::size_t afterLineEndBack(std::string_view bytes, std::size_t number)
{
    for (std::size_t end = bytes.size(); end > 0; --end) {
        const char c = bytes[end - 1];
        const bool lineEnd = c == '\n' || (c == '\r' && (end == bytes.size() || bytes[end] != '\n'));
        if (lineEnd && --number == 0) {
            return end;
        }
    }
    return 0;
}

// Just after line end number `number` of `bytes` (1 for the first), which holds at least that many.
std::size_t afterLineEnd(std::string_view bytes, std::size_t number)
{
    std::size_t pos = 0;
    for (auto end = nextLineEnd(bytes); end.at != std::string_view::npos; end = nextLineEnd(bytes, pos)) {
        pos = end.after();
        if (--number == 0) {
            break;
        }
    }
    return pos;
}

}  // namespace

LineEndCount countLineEnds(int fd, const std::filesystem::path& file, std::size_t every,
                           const std::vector<std::size_t>& numbers)
{
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    LineEndCount result;
    result.after.assign(numbers.size(), -1);
    std::string buffer(kPiece, '\0');
    std::int64_t offset = 0;
    bool first = true;
    for (;;) {
        ssize_t read = 0;
        do {
            read = ::pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(offset));
        } while (read < 0 && errno == EINTR);
        if (read < 0) {
            fail(file, "cannot read");
        }
        std::string_view bytes(buffer.data(), static_cast<std::size_t>(read));
        if (first) {
            // A byte-order mark is three bytes, all in the first piece of a file that has one.
            result.mark = byteOrderMarkLength(bytes);
            bytes.remove_prefix(result.mark);
            offset += static_cast<std::int64_t>(result.mark);
            first = false;
        }
        if (read == 0) {
            break;
        }
        // A CR that ends this piece is counted with the next one, which may hold its LF.
        if (bytes.size() > 1 && bytes.back() == '\r') {
            bytes.remove_suffix(1);
        }
        const auto piece = tallyLineEnds(bytes);
        const auto before = result.count;
        result.count += piece.lineEnds;
        result.crLfOnly = result.crLfOnly && piece.crLfs == piece.lineEnds;
        result.ascii = result.ascii && piece.ascii;
        if (const auto over = result.count % every; piece.lineEnds > over) {
            result.afterEvery = offset + static_cast<std::int64_t>(afterLineEndBack(bytes, over + 1));
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] > before && numbers[i] <= result.count) {
                result.after[i] = offset + static_cast<std::int64_t>(afterLineEnd(bytes, numbers[i] - before));
            }
        }
        result.lastByte = bytes.empty() ? result.lastByte : bytes.back();
        offset += static_cast<std::int64_t>(bytes.size());
        if (offset > kMaxFileBytes) {
            fail(file, "cannot read", std::make_error_code(std::errc::file_too_large));
        }
    }
    result.size = offset;
    // Any byte but a line end ends the file unended, a NUL byte too.
    result.unended = result.size > static_cast<std::int64_t>(result.mark) && result.lastByte != '\n'
                     && result.lastByte != '\r';
    return result;
}

namespace {

// Copies `from`'s bytes from `in` on into `to` at `out`, in the kernel where
// it can: `length` bytes, or up to the end of `from` when there is no
// length. A `from` that ends before `length` bytes is cut short, which
// fails. Returns where the copy ended in `to`.
off_t copyBytes(int from, off_t in, int to, off_t out, std::optional<off_t> length,
                const std::filesystem::path& source, const std::filesystem::path& target)
{
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    bool inKernel = true;
#else
    bool inKernel = false;
#endif
    const off_t end = length ? in + *length : 0;
    while (!length || in < end) {
        ssize_t count = -1;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        if (inKernel) {
            constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
            count = ::copy_file_range(from, &in, to, &out, length ? static_cast<std::size_t>(end - in) : kMostAtOnce,
                                      0);
            if (count < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        }
#endif
        if (!inKernel) {
            std::array<char, 65536> buffer{};
            const auto want = length ? std::min(static_cast<std::size_t>(end - in), buffer.size()) : buffer.size();
            count = ::pread(from, buffer.data(), want, in);
            if (count > 0) {
                writeAllAt(to, std::string_view(buffer.data(), static_cast<std::size_t>(count)), out, target);
                in += count;
                out += count;
            }
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail(target, "cannot write");
        }
        if (count == 0) {
            if (!length) {
                break;
            }
            fail(source, "cannot read", std::make_error_code(std::errc::io_error));
        }
    }
    return out;
}

}  // namespace

void copyContent(int from, int to, const std::filesystem::path& file)
{
    const off_t out = copyBytes(from, 0, to, 0, std::nullopt, file, file);
    if (::ftruncate(to, out) != 0) {
        fail(file, "cannot write");
    }
}

OpenDirectory::~OpenDirectory()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// A failed open leaves m_fd at -1, so the next call tries again.
int OpenDirectory::descriptor() const
{
    if (m_fd < 0) {
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return m_fd;
}

DirectoryLock::DirectoryLock(const std::filesystem::path& directory, Kind kind)
{
    // The directory itself carries the lock: no lock file to create, to
    // plant a link at or to leave behind, and read-only directories lock too.
    m_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    lock(kind);
}

// `directory` keeps the descriptor and must outlive this lock. flock ties a lock to the open
// directory, so two locks through one OpenDirectory are the same lock, and destroying either
// releases it.
DirectoryLock::DirectoryLock(const OpenDirectory& directory, Kind kind) : m_fd(directory.descriptor()), m_owned(false)
{
    lock(kind);
}

void DirectoryLock::lock(Kind kind)
{
    if (m_fd < 0) {
        return;  // no directory, so no file in it to keep safe
    }
    const int operation = kind == Kind::Shared ? LOCK_SH : kind == Kind::Exclusive ? LOCK_EX : LOCK_EX | LOCK_NB;
    while (::flock(m_fd, operation) != 0) {
        // A signal only restarts the wait. Any other error, including a busy lock under LOCK_NB,
        // sets m_fd to -1, so that held() is false and the destructor leaves the descriptor alone.
        if (errno != EINTR) {
            if (m_owned) {
                ::close(m_fd);
            }
            m_fd = -1;
            return;
        }
    }
}

DirectoryLock::~DirectoryLock()
{
    if (m_fd < 0) {
        return;
    }
    if (m_owned) {
        ::close(m_fd);  // releases the lock
    } else {
        ::flock(m_fd, LOCK_UN);
    }
}

AtomicReplacement::AtomicReplacement(const std::filesystem::path& file, const DirectoryLock& /*held*/) : m_file(file)
{
    const auto directory = directoryOf(file);
    // A replaced file keeps its permissions; a new one gets the usual 0644.
    mode_t mode = 0644;
    struct stat old {};
    if (::lstat(file.c_str(), &old) == 0) {
        if (const auto error = kindError(old)) {
            fail(file, "cannot replace", S_ISLNK(old.st_mode) ? symbolicLinkError() : error);
        }
        if (isWriteProtected(old)) {
            errno = EACCES;
            fail(file, "cannot replace the write-protected");
        }
        requireWriteAccess(file, "cannot replace");
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(file, "cannot replace");
    }
    // mkstemp creates the file exclusively: never through an existing name or link.
    std::string pattern = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0) {
        fail(file, "cannot create a file beside");
    }
    m_temporary = pattern;
    if (::fchmod(m_fd, mode) != 0) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temporary.c_str());
        errno = error;
        fail(m_temporary, "cannot set the permissions of");
    }
}

AtomicReplacement::~AtomicReplacement()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    if (!m_committed && !m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
    }
}

void AtomicReplacement::write(std::string_view bytes)
{
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    if (m_pending.size() + bytes.size() > kPiece) {
        flush();
    }
    if (bytes.size() > kPiece) {
        writeAllAt(m_fd, bytes, static_cast<off_t>(m_written), m_temporary);
        m_written += static_cast<std::int64_t>(bytes.size());
        return;
    }
    m_pending.append(bytes);
}

void AtomicReplacement::copyFrom(int from, std::int64_t offset, std::int64_t length)
{
    flush();
    m_written = copyBytes(from, static_cast<off_t>(offset), m_fd, static_cast<off_t>(m_written),
                          static_cast<off_t>(length), m_file, m_temporary);
}

void AtomicReplacement::flush()
{
    writeAllAt(m_fd, m_pending, static_cast<off_t>(m_written), m_temporary);
    m_written += static_cast<std::int64_t>(m_pending.size());
    m_pending.clear();
}

void AtomicReplacement::commit()
{
    flush();
    if (::fsync(m_fd) != 0) {
        fail(m_temporary, "cannot flush");
    }
    if (std::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
        fail(m_file, "cannot replace");
    }
    m_committed = true;
    const auto directory = directoryOf(m_file);
    if (const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void writeAtomically(const std::filesystem::path& file, std::string_view text, const DirectoryLock& held)
{
    AtomicReplacement replacement(file, held);
    replacement.write(encode(text).first);
    replacement.commit();
}

void writeAtomically(const std::filesystem::path& file, std::string_view text)
{
    // This opens the directory anew, so a caller already holding a lock on it would wait for
    // itself; such a caller passes its lock to the other overload.
    const DirectoryLock lock(directoryOf(file), DirectoryLock::Kind::Exclusive);
    writeAtomically(file, text, lock);
}

UpdateFile::UpdateFile(const std::filesystem::path& file) : m_file(file)
{
    std::error_code error;
    struct stat info {};
    m_fd = openRegular(file, O_RDWR | O_CREAT, Links::Refuse, error, info, 0666);
    if (m_fd < 0) {
        fail(file, "cannot open", error);
    }
    // The destructor does not run when the constructor throws, so the descriptor has to be closed
    // here.
    if (isWriteProtected(info)) {
        ::close(m_fd);
        m_fd = -1;
        errno = EACCES;
        fail(file, "cannot write to the write-protected");
    }
}

UpdateFile::~UpdateFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::int64_t UpdateFile::size() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        fail(m_file, "cannot read");
    }
    return static_cast<std::int64_t>(info.st_size);
}

std::string UpdateFile::readAll() const
{
    std::string bytes;
    if (const auto error = readAllOf(m_fd, bytes, size())) {
        fail(m_file, "cannot read", error);
    }
    return bytes;
}

// Writes at byte offset `keep` in the open file, without encoding `bytes`. The old end is read
// into memory first, because the write covers it. `keep` belongs between 0 and size(); beyond
// that, a gap of zero bytes would appear.
void UpdateFile::replaceEnd(std::int64_t keep, std::string_view bytes)
{
    const auto oldSize = size();
    std::string oldEnd;
    if (oldSize > keep) {
        oldEnd.resize(static_cast<std::size_t>(oldSize - keep));
        const auto count = ::pread(m_fd, oldEnd.data(), oldEnd.size(), static_cast<off_t>(keep));
        if (count < 0) {
            fail(m_file, "cannot read");
        }
        oldEnd.resize(static_cast<std::size_t>(count));
    }
    try {
        writeAllAt(m_fd, bytes, static_cast<off_t>(keep), m_file);
        const auto end = keep + static_cast<std::int64_t>(bytes.size());
        // Cuts only when the file gets shorter: with 100 old bytes, keep 80 and 10 new ones, the
        // end is 90 and 10 old bytes must go. With 30 new bytes the write has already extended the
        // file to 110.
        if (end < oldSize && ::ftruncate(m_fd, static_cast<off_t>(end)) != 0) {
            fail(m_file, "cannot write");
        }
    } catch (...) {
        // Put the old end back; rewriting bytes in place needs no new room on the disk.
        const int error = errno;
        if (::ftruncate(m_fd, static_cast<off_t>(keep)) == 0) {
            std::string_view rest = oldEnd;
            for (off_t at = static_cast<off_t>(keep); !rest.empty();) {
                const auto written = ::pwrite(m_fd, rest.data(), rest.size(), at);
                if (written <= 0) {
                    break;
                }
                rest.remove_prefix(static_cast<std::size_t>(written));
                at += static_cast<off_t>(written);
            }
        }
        errno = error;
        throw;
    }
}

bool isTemporaryNameOf(std::string_view name, std::string_view fileName)
{
    constexpr std::size_t kRandomChars = 6;
    // The length is compared first, which keeps the later indexing in range. For "a.txt",
    // ".a.txt.Ab3xY9" has 5 + 2 + 6 = 13 characters, its second dot at index 6 and the random part
    // from 7.
    if (name.size() != fileName.size() + 2 + kRandomChars || !name.starts_with('.')
        || name.substr(1, fileName.size()) != fileName || name[1 + fileName.size()] != '.') {
        return false;
    }
    const auto random = name.substr(fileName.size() + 2);
    return std::all_of(random.begin(), random.end(), isNameChar);
}

void letWritesFailPastTheFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void removeRegularFile(const std::filesystem::path& file)
{
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return;
        }
        fail(file, "cannot delete");
    }
    if (const auto error = kindError(info)) {
        fail(file, "cannot delete", S_ISLNK(info.st_mode) ? symbolicLinkError() : error);
    }
    if (isWriteProtected(info)) {
        errno = EACCES;
        fail(file, "cannot delete the write-protected");
    }
    requireWriteAccess(file, "cannot delete");
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        fail(file, "cannot delete");
    }
}

}  // namespace rixam::textfile
