#include "knowledge/KnowledgeTable.h"

#include "knowledge/KnowledgeFile.h"
#include "util/Text.h"
#include "util/TextFile.h"

#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rixam::knowledge {

namespace {

// Where `needle` (not empty) first occurs in `haystack` at or after `from`,
// or npos. Sixteen places at a time compare the needle's first and last
// bytes, and only where both agree the rest; unlike memmem this costs
// nothing to set up, which matters when almost every entry matches.
std::size_t findFrom(std::string_view haystack, std::string_view needle, std::size_t from)
{
    const std::size_t size = needle.size();
    if (haystack.size() < size || from > haystack.size() - size) {
        return std::string_view::npos;
    }
    const char* base = haystack.data();
    std::size_t at = from;
    if (size == 1) {
        const void* hit = std::memchr(base + at, needle[0], haystack.size() - at);
        return hit == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - base);
    }
#ifdef __SSE2__
    const std::size_t lastStart = haystack.size() - size;
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    for (; at + 15 <= lastStart; at += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + size - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        for (; mask != 0; mask &= mask - 1) {
            const auto candidate = at + static_cast<std::size_t>(__builtin_ctz(mask));
            if (std::memcmp(base + candidate + 1, needle.data() + 1, size - 2) == 0) {
                return candidate;
            }
        }
    }
    for (; at <= lastStart; ++at) {
        if (base[at] == needle.front() && std::memcmp(base + at + 1, needle.data() + 1, size - 1) == 0) {
            return at;
        }
    }
    return std::string_view::npos;
#else
    const void* hit = ::memmem(base + at, haystack.size() - at, needle.data(), size);
    return hit == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - base);
#endif
}

}  // namespace

bool EntryLines::phrase() const
{
    return flag == kPhraseFlag;
}

KnowledgeTable KnowledgeTable::fromBytes(std::string_view bytes)
{
    KnowledgeTable table;
    table.m_text = textfile::decode(bytes);
    if (table.m_text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a knowledge file of more than 4 GiB");
    }
    const auto lines = textfile::splitLines(table.m_text);
    const std::size_t complete = lines.size() - lines.size() % 3;
    table.m_leftover = lines.size() - complete;
    table.m_lines.reserve(complete);
    for (std::size_t i = 0; i < complete; ++i) {
        table.m_lines.push_back({static_cast<std::uint32_t>(lines[i].data() - table.m_text.data()),
                                 static_cast<std::uint32_t>(lines[i].size())});
    }
    return table;
}

std::string_view KnowledgeTable::line(std::size_t index) const
{
    const auto& at = m_lines[index];
    return std::string_view(m_text).substr(at.start, at.length);
}

EntryLines KnowledgeTable::entry(std::size_t index) const
{
    return {line(3 * index), line(3 * index + 1), line(3 * index + 2)};
}

TableRead readLearnTable(const std::filesystem::path& directory)
{
    TableRead result;
    textfile::ReadResult content;
    {
        const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Shared);
        content = textfile::readRaw(directory / kLearnFile);
    }
    if (content.error) {
        result.missing = content.error == std::errc::no_such_file_or_directory;
        if (!result.missing) {
            result.error = content.error;
        }
        return result;
    }
    result.table = KnowledgeTable::fromBytes(content.text);
    return result;
}

KnowledgeSearch::KnowledgeSearch(const KnowledgeTable& table)
{
    // Folding the whole text keeps its lines, as case changes only letters;
    // the triggers and replies are then copied out, each ended by a line
    // break, which no text searched for holds, so no match runs across two.
    const std::string upper = text::toUpper(table.text());
    const auto lines = textfile::splitLines(upper);
    m_starts.reserve(table.size() + 1);
    m_folded.reserve(upper.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        m_starts.push_back(m_folded.size());
        m_folded.append(lines[3 * i + 1]).push_back('\n');
        m_folded.append(lines[3 * i + 2]).push_back('\n');
    }
    m_starts.push_back(m_folded.size());
    find({});
}

const std::vector<std::uint32_t>& KnowledgeSearch::find(std::string_view typed)
{
    std::string folded = text::toUpper(typed);
    if (m_searched && folded == m_foldedText) {
        m_text = typed;
        return m_matches;
    }
    // Narrowing pays only while the last matches are a small part of all:
    // one pass over the whole text costs little more than reading it.
    const bool narrows = m_searched && folded.find(m_foldedText) != std::string::npos
                         && m_matches.size() < (m_starts.size() - 1) / 4;
    m_text = typed;
    m_foldedText = std::move(folded);
    m_searched = true;
    if (m_foldedText.find_first_of("\r\n") != std::string::npos) {
        m_matches.clear();
    } else if (m_foldedText.empty()) {
        m_matches.resize(m_starts.size() - 1);
        std::iota(m_matches.begin(), m_matches.end(), std::uint32_t{0});
    } else if (narrows) {
        refine(m_foldedText);
    } else {
        scanAll(m_foldedText);
    }
    return m_matches;
}

// One pass over all the text: after a hit, on to the next entry.
void KnowledgeSearch::scanAll(std::string_view folded)
{
    m_matches.clear();
    const std::string_view all(m_folded);
    std::size_t entry = 0;
    for (auto at = findFrom(all, folded, 0); at != std::string_view::npos;
         at = findFrom(all, folded, m_starts[entry + 1])) {
        while (m_starts[entry + 1] <= at) {
            ++entry;
        }
        m_matches.push_back(static_cast<std::uint32_t>(entry));
    }
}

// Every entry that holds the new text held the last one.
void KnowledgeSearch::refine(std::string_view folded)
{
    const std::string_view all(m_folded);
    std::size_t kept = 0;
    for (const auto index : m_matches) {
        if (findFrom(all.substr(0, m_starts[index + 1]), folded, m_starts[index]) != std::string_view::npos) {
            m_matches[kept++] = index;
        }
    }
    m_matches.resize(kept);
}

}  // namespace rixam::knowledge
