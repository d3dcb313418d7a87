#include "util/TextFile.h"

#include "util/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void fail(const std::filesystem::path& file, const char* what)
{
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + file.string());
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& file)
{
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(file, "cannot write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Reads the bytes of `file` with plain system calls, so that a failure
// gives the exact code of the call that failed.
std::error_code readBytes(const std::filesystem::path& file, std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return lastError();
    }
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = lastError();
    } else if (S_ISDIR(info.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
    } else {
        bytes.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
        std::array<char, 16384> buffer{};
        for (;;) {
            const auto count = ::read(fd, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                error = lastError();
                break;
            }
            if (count == 0) {
                break;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    ::close(fd);
    return error;
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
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
            return false;
        }
        if (pos + length > bytes.size()) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(bytes[pos + i]) & 0xC0) != 0x80) {
                return false;
            }
        }
        std::size_t next = pos;
        const char32_t c = text::nextCodePoint(bytes, next);
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        pos = next;
    }
    return true;
}

std::string decode(std::string_view bytes)
{
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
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
    if (auto bytes = encodeCp1252(text)) {
        return {std::move(*bytes), Encoding::Cp1252};
    }
    return {std::string(text), Encoding::Utf8};
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

ReadResult read(const std::filesystem::path& file)
{
    std::string bytes;
    if (const auto error = readBytes(file, bytes)) {
        return {{}, error};
    }
    return {decode(bytes), {}};
}

void writeAtomically(const std::filesystem::path& file, std::string_view text)
{
    const auto bytes = encode(text).first;
    const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        fail(file, "cannot create a file beside");
    }
    const std::filesystem::path temporary = pattern;
    try {
        // A replaced file keeps its permissions; a new one gets the usual 0644.
        struct stat old {};
        const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        if (::fchmod(fd, mode) != 0) {
            fail(temporary, "cannot set the permissions of");
        }
        writeAll(fd, bytes, temporary);
        if (::fsync(fd) != 0) {
            fail(temporary, "cannot flush");
        }
        if (::close(fd) != 0) {
            fail(temporary, "cannot close");
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        fail(file, "cannot replace");
    }
    if (const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void append(const std::filesystem::path& file, std::string_view text)
{
    // Read errors are not reported here: what could be read counts as the
    // file, and opening it to append reports a file that cannot be written.
    // So a file that can be written but not read is taken as empty, and
    // replaced by `text` alone when `text` needs UTF-8.
    std::string existing;
    readBytes(file, existing);
    const bool fileIsUtf8 = !isAscii(existing) && isValidUtf8(existing);
    std::string bytes;
    if (fileIsUtf8) {
        bytes = std::string(text);
    } else if (auto cp1252 = encodeCp1252(text)) {
        bytes = std::move(*cp1252);
    } else {
        writeAtomically(file, decode(existing) + std::string(text));
        return;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail(file, "cannot open");
    }
    try {
        writeAll(fd, bytes, file);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) {
        fail(file, "cannot close");
    }
}

}  // namespace rixam::textfile
