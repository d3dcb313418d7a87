#pragma once

// What the fuzz targets share: a directory of the process's own, emptied for
// every input, and the cutting of one input into the files and the script
// it stands for.

#include "engine/Clock.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rixam::fuzz {

// Parts of one input are separated by a line holding "%%", so that seeds
// stay readable text: "LEARN.DAT bytes\n%%\nMOREKNOW.RIX bytes\n%%\n...".
inline constexpr std::string_view kSeparator = "\n%%\n";

// The first `count` parts of `data`; missing parts are empty, and the last
// part takes everything after the one before it.
inline std::vector<std::string_view> parts(std::string_view data, std::size_t count)
{
    std::vector<std::string_view> result;
    while (result.size() + 1 < count) {
        const auto end = data.find(kSeparator);
        if (end == std::string_view::npos) {
            break;
        }
        result.push_back(data.substr(0, end));
        data.remove_prefix(end + kSeparator.size());
    }
    result.push_back(data);
    result.resize(count);
    return result;
}

// The lines of `text`, split at LF only (a CR stays in its line).
inline std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        result.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return result;
}

// A temporary directory for this process, created on first use and removed
// when the process ends; clear() empties it for the next input.
class ScratchDirectory {
public:
    static ScratchDirectory& instance()
    {
        static ScratchDirectory directory;
        return directory;
    }

    const std::filesystem::path& path() const { return m_path; }

    void clear() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    void write(std::string_view name, std::string_view bytes) const
    {
        std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rixam-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};

class FixedClock final : public Clock {
public:
    LocalTime now() const override { return {2026, 12, 22, 9, 15, 30}; }
};

// Stops the run with a message when a property the target checks fails.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what)
{
    if (!holds) {
        fail(what);
    }
}

}  // namespace rixam::fuzz
