#include "knowledge/KnowledgeIndex.h"

#include "knowledge/KnowledgeFile.h"
#include "knowledge/PhraseAutomaton.h"
#include "knowledge/TaughtReplies.h"
#include "util/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace rixam::knowledge {

namespace {

// How long after a file's last change its size and times alone are not
// trusted: a second change within one tick of the clock the file times come
// from leaves them alone. The kernel's clock ticks every few milliseconds,
// but some file systems keep times to the second or to two seconds.
constexpr std::int64_t kRacyNanoseconds = 2'000'000'000;
// Raw bytes kept from both ends of a file to notice a change that kept its size.
constexpr std::size_t kWindow = 4096;
// Phrases taught since the automata were built are searched one by one;
// past this many they go into the second, small automaton of the phrases
// taught since loading, and once that holds a quarter as many phrases as
// the main one, everything goes into the main one.
constexpr std::size_t kFoldThreshold = 512;
constexpr std::size_t kMainShare = 4;

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t now()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    static Stamp of(const struct stat& info)
    {
        return {true,          info.st_dev,
                info.st_ino,   static_cast<std::int64_t>(info.st_size),
                nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
    }
    bool sameFile(const Stamp& other) const
    {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

// Bytes in one block that grows by realloc, which moves a large block by
// remapping its pages rather than copying them, and leaves new room
// unwritten until it is used.
class Bytes {
public:
    Bytes() = default;
    ~Bytes() { std::free(m_data); }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    Bytes(Bytes&& other) noexcept { swap(other); }
    Bytes& operator=(Bytes&& other) noexcept
    {
        Bytes gone(std::move(*this));
        swap(other);
        return *this;
    }

    const char* data() const { return m_data; }
    char* data() { return m_data; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    std::string_view view() const { return {m_data, m_size}; }

    void reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity) {
            return;
        }
        auto* grown = static_cast<char*>(std::realloc(m_data, capacity));
        if (grown == nullptr) {
            throw std::bad_alloc();
        }
        m_data = grown;
        m_capacity = capacity;
    }
    // New bytes are left as they are, for the caller to fill.
    void resize(std::size_t size)
    {
        if (size > m_capacity) {
            reserve(std::max(size, m_capacity + m_capacity / 2));
        }
        m_size = size;
    }
    void append(std::string_view bytes)
    {
        const auto old = m_size;
        resize(old + bytes.size());
        if (!bytes.empty()) {
            std::memcpy(m_data + old, bytes.data(), bytes.size());
        }
    }

private:
    void swap(Bytes& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    // Opens without blocking: a FIFO or a device in the file's place is not read.
    Descriptor(const std::filesystem::path& file, textfile::Links links)
        : m_fd(::open(file.c_str(),
                      O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == textfile::Links::Refuse ? O_NOFOLLOW : 0)))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    std::optional<Stamp> stamp() const
    {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            return std::nullopt;
        }
        return Stamp::of(info);
    }
    // The whole file into `bytes`, sized by `sizeHint` and grown when it
    // grew; false on a read error.
    bool readAll(Bytes& bytes, std::int64_t sizeHint) const
    {
        bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(sizeHint, 0)) + 1);
        bytes.resize(0);
        for (;;) {
            if (bytes.size() == bytes.capacity()) {
                bytes.reserve(bytes.capacity() * 2);
            }
            const auto old = bytes.size();
            const auto want = bytes.capacity() - old;
            bytes.resize(old + want);
            const auto count = ::pread(m_fd, bytes.data() + old, want, static_cast<off_t>(old));
            bytes.resize(old + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return count == 0;
            }
        }
    }
    // The bytes from `offset` to the end, or up to `limit` of them; nothing on a read error.
    std::optional<std::string> readFrom(std::int64_t offset, std::size_t limit = SIZE_MAX) const
    {
        std::string bytes;
        std::size_t chunk = 1 << 16;
        for (;;) {
            const std::size_t want = std::min(chunk, limit - bytes.size());
            if (want == 0) {
                return bytes;
            }
            const auto old = bytes.size();
            bytes.resize(old + want);
            const auto count = ::pread(m_fd, bytes.data() + old, want, static_cast<off_t>(offset) + static_cast<off_t>(old));
            if (count < 0 && errno == EINTR) {
                bytes.resize(old);
                continue;
            }
            if (count < 0) {
                return std::nullopt;
            }
            bytes.resize(old + static_cast<std::size_t>(count));
            if (count == 0) {
                return bytes;
            }
            chunk = std::min<std::size_t>(chunk * 2, 1 << 24);
        }
    }

private:
    int m_fd;
};

// The length of the line end at `at` in `text`: CR LF is two bytes.
std::size_t lineEndLength(std::string_view text, std::size_t at)
{
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Offset just after the line end that comes `count` line ends before the
// end of `bytes` (0 for the start when there are no more). Line ends are
// those of textfile::nextLineEnd: CR LF is one.
std::size_t afterLineEndFromBack(std::string_view bytes, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t end = bytes.size(); end > 0; --end) {
        const char c = bytes[end - 1];
        const bool lineEnd = c == '\n' || (c == '\r' && (end == bytes.size() || bytes[end] != '\n'));
        if (lineEnd && seen++ == count) {
            return end;
        }
    }
    return 0;
}

std::size_t countLineEnds(std::string_view text)
{
    std::size_t count = 0;
    for (auto end = textfile::nextLineEnd(text); end.at != std::string_view::npos;
         end = textfile::nextLineEnd(text, end.after())) {
        ++count;
    }
    return count;
}

}  // namespace

// One knowledge file held in memory: the texts of its entries in one
// arena, sentence triggers in a hash table, phrase triggers in an automaton.
class TaughtFileIndex {
public:
    TaughtFileIndex(std::filesystem::path file, textfile::Links links) : m_file(std::move(file)), m_links(links) {}

    void refresh();
    // Whether the file is as held, by its size, times, inode and device,
    // and changed long enough ago for those to tell.
    bool unchanged() const { return upToDate(statFile()); }
    // The reply of the last entry matching `text`.
    std::optional<std::string_view> lookup(std::string_view text) const;
    std::size_t entryCount() const { return m_entries.size(); }
    std::size_t memoryBytes() const;
    // Appends the entry `lines` to the file (just refreshed, under the held
    // lock) as appendEntry does, without reading the file again when what is
    // held tells where and how. Throws std::system_error.
    void append(std::string_view lines, const textfile::DirectoryLock& held);

private:
    struct EntryText {
        std::uint64_t offset = 0;  // of the trigger line in the arena; the reply line follows it
        std::uint32_t triggerLength = 0;
        std::uint32_t replyLength = 0;
    };
    // The last entry when its reply line is not ended yet: the file may still grow into it.
    struct OpenEntry {
        std::optional<EntryKind> kind;
        std::string trigger;
        std::string reply;
    };

    std::string_view trigger(std::uint32_t entry) const
    {
        const auto& e = m_entries[entry];
        return {m_arena.data() + e.offset, e.triggerLength};
    }
    std::string_view reply(std::uint32_t entry) const
    {
        const auto& e = m_entries[entry];
        const auto end = static_cast<std::size_t>(e.offset + e.triggerLength);
        return {m_arena.data() + end + lineEndLength(m_arena.view(), end), e.replyLength};
    }

    Stamp statFile() const;
    bool upToDate(const Stamp& current) const;
    void clear();
    void load(const Descriptor& file, const Stamp& stamp);
    bool extend(const Descriptor& file, const Stamp& stamp);
    bool windowsMatch(const Descriptor& file) const;
    void keepWindows(const Descriptor& file, std::int64_t size);
    // Adds the ended entries of `text` and keeps what follows them open;
    // gives the number of line ends in that open part.
    std::size_t addEntries(std::size_t from, std::vector<std::uint32_t>& sentences,
                           std::vector<std::uint32_t>& phrases);
    PhraseAutomaton automatonOf(std::size_t firstPhrase) const;
    void buildAutomaton();
    void buildSecondAutomaton();

    // Sentence table: slots of (hash << 32 | entry + 1), zero for empty.
    std::uint32_t findSentence(std::string_view text, std::uint64_t hash) const;
    void addSentence(std::uint32_t entry);
    void reserveSentences(std::size_t count);

    std::filesystem::path m_file;
    textfile::Links m_links;
    Stamp m_stamp;
    bool m_loaded = false;
    bool m_stale = false;  // the file changed while it was read: it is read again whole
    std::int64_t m_checkedAt = 0;
    std::string m_head;  // the first raw bytes
    std::string m_tail;  // the last raw bytes
    bool m_utf8 = true;
    bool m_ascii = true;
    std::int64_t m_ended = 0;  // raw offset after the last ended entry
    // Whether the bytes before m_ended are valid UTF-8: a file that is not
    // may still become so when its unended part is completed.
    bool m_endedUtf8 = true;

    // The file's text: its bytes when it is UTF-8 (a byte-order mark
    // included), else its text decoded from code page 1252. Entries point
    // into it. It ends at m_arenaEnded, the end of the last ended entry,
    // followed by the open part.
    Bytes m_arena;
    std::size_t m_arenaEnded = 0;
    std::vector<EntryText> m_entries;
    std::vector<std::uint64_t> m_sentenceSlots;
    std::size_t m_sentenceCount = 0;
    std::vector<std::uint32_t> m_phrases;        // every phrase entry
    std::size_t m_phrasesInAutomaton = 0;        // the first ones of m_phrases
    std::size_t m_phrasesInSecond = 0;           // the first ones again, up to the end of the second
    PhraseAutomaton m_automaton;
    PhraseAutomaton m_second;
    std::optional<OpenEntry> m_open;
};

void TaughtFileIndex::clear()
{
    m_arena = Bytes();
    m_arenaEnded = 0;
    m_entries = {};
    m_sentenceSlots = {};
    m_sentenceCount = 0;
    m_phrases = {};
    m_phrasesInAutomaton = 0;
    m_phrasesInSecond = 0;
    m_automaton = PhraseAutomaton();
    m_second = PhraseAutomaton();
    m_open.reset();
    m_head.clear();
    m_tail.clear();
    m_utf8 = true;
    m_ascii = true;
    m_ended = 0;
    m_endedUtf8 = true;
    m_stale = false;
}

Stamp TaughtFileIndex::statFile() const
{
    struct stat info {};
    const auto status = m_links == textfile::Links::Follow ? ::stat(m_file.c_str(), &info)
                                                           : ::lstat(m_file.c_str(), &info);
    return status == 0 && S_ISREG(info.st_mode) ? Stamp::of(info) : Stamp();
}

bool TaughtFileIndex::upToDate(const Stamp& current) const
{
    if (!m_loaded || m_stale || !(current == m_stamp)) {
        return false;
    }
    const bool racy = std::max(current.modified, current.changed) + kRacyNanoseconds >= m_checkedAt;
    return !current.exists || !racy;
}

void TaughtFileIndex::refresh()
{
    const Stamp current = statFile();
    if (upToDate(current)) {
        return;
    }
    const bool held = m_loaded && !m_stale;
    if (!current.exists) {
        clear();
        m_stamp = current;
        m_loaded = true;
        return;
    }
    const Descriptor file(m_file, m_links);
    const auto stamp = file.isOpen() ? file.stamp() : std::nullopt;
    if (!stamp) {
        clear();  // unreadable: no entries, until the file changes
        m_stamp = current;
        m_loaded = true;
        return;
    }
    const auto checkedAt = now();
    if (held && *stamp == m_stamp) {
        if (windowsMatch(file)) {
            m_checkedAt = checkedAt;
            return;
        }
    } else if (held && stamp->sameFile(m_stamp) && stamp->size > m_stamp.size && windowsMatch(file)
               && extend(file, *stamp)) {
        m_checkedAt = checkedAt;
        return;
    }
    load(file, *stamp);
    m_checkedAt = checkedAt;
}

bool TaughtFileIndex::windowsMatch(const Descriptor& file) const
{
    const auto head = file.readFrom(0, m_head.size());
    const auto tail = file.readFrom(m_stamp.size - static_cast<std::int64_t>(m_tail.size()), m_tail.size());
    return head == m_head && tail == m_tail;
}

void TaughtFileIndex::keepWindows(const Descriptor& file, std::int64_t size)
{
    const auto window = static_cast<std::int64_t>(kWindow);
    m_head = file.readFrom(0, kWindow).value_or(std::string());
    m_tail = file.readFrom(std::max<std::int64_t>(0, size - window), kWindow).value_or(std::string());
}

void TaughtFileIndex::load(const Descriptor& file, const Stamp& stamp)
{
    clear();
    Bytes raw;
    if (!file.readAll(raw, stamp.size)) {
        m_stamp = stamp;
        m_loaded = true;
        return;
    }
    const auto bytes = raw.view();
    m_ascii = textfile::isAscii(bytes);
    const auto validLength = m_ascii ? bytes.size() : textfile::utf8ValidLength(bytes);
    m_utf8 = validLength == bytes.size();
    const auto mark = textfile::byteOrderMarkLength(bytes);
    const auto readBytes = static_cast<std::int64_t>(bytes.size());
    std::vector<std::uint32_t> sentences;
    std::vector<std::uint32_t> phrases;
    if (m_utf8) {
        // The file's own bytes are its text: they are the arena.
        m_arena = std::move(raw);
        addEntries(mark, sentences, phrases);
        m_ended = static_cast<std::int64_t>(m_arenaEnded);
    } else {
        // Decoded within the same block, which the decoding only lengthens:
        // the file is not held twice.
        const auto rawLength = bytes.size() - mark;
        const auto decodedLength = textfile::decodedCp1252Length(bytes.substr(mark));
        m_arena = std::move(raw);
        std::memmove(m_arena.data(), m_arena.data() + mark, rawLength);
        m_arena.resize(decodedLength);
        textfile::decodeCp1252InPlace(m_arena.data(), rawLength, decodedLength);
        addEntries(0, sentences, phrases);
        // Every byte of the file is one character of the arena.
        const auto endedChars = static_cast<std::size_t>(
            std::count_if(m_arena.data(), m_arena.data() + m_arenaEnded,
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        m_ended = static_cast<std::int64_t>(mark + endedChars);
        // m_ended is just after a line end or the mark, so no sequence crosses it.
        m_endedUtf8 = validLength >= static_cast<std::size_t>(m_ended);
    }
    reserveSentences(sentences.size());
    for (const auto entry : sentences) {
        addSentence(entry);
    }
    sentences = {};
    m_phrases = std::move(phrases);
    buildAutomaton();
    m_stamp = stamp;
    // A file that changed while it was read is read again next time.
    m_stale = readBytes != stamp.size;
    keepWindows(file, stamp.size);
    m_loaded = true;
}

bool TaughtFileIndex::extend(const Descriptor& file, const Stamp& stamp)
{
    auto start = m_ended;
    auto raw = file.readFrom(start);
    if (!raw) {
        return false;
    }
    const auto readBytes = static_cast<std::int64_t>(raw->size());
    std::size_t mark = 0;
    if (start == 0) {
        mark = textfile::byteOrderMarkLength(*raw);
    }
    const std::string_view added = std::string_view(*raw).substr(mark);
    // The file is read again whole when it reads in another encoding now:
    // UTF-8 that bytes of code page 1252 joined, or code page 1252 whose
    // only invalid bytes were an unended part that the new end completes.
    // (m_ended is just after a line end or a byte-order mark, so the file is
    // valid UTF-8 just when the bytes before it and those after it are.)
    if (m_endedUtf8 && textfile::isValidUtf8(added) != m_utf8) {
        return false;
    }
    m_ascii = m_ascii && textfile::isAscii(added);
    std::vector<std::uint32_t> sentences;
    std::vector<std::uint32_t> phrases;
    m_open.reset();
    // The open part is read again with what follows it.
    m_arena.resize(m_arenaEnded);
    std::size_t openLineEnds = 0;
    if (m_utf8) {
        // A byte-order mark counts only at the start of the file; it stays in the arena there.
        m_arena.append(*raw);
        openLineEnds = addEntries(m_arenaEnded + mark, sentences, phrases);
        m_ended = static_cast<std::int64_t>(m_arenaEnded);
    } else {
        m_arena.append(textfile::decodeCp1252Part(added));
        openLineEnds = addEntries(m_arenaEnded, sentences, phrases);
        const auto ended = afterLineEndFromBack(added, openLineEnds);
        m_endedUtf8 = m_endedUtf8 && textfile::isValidUtf8(added.substr(0, ended));
        m_ended = start + static_cast<std::int64_t>(mark + ended);
    }
    reserveSentences(m_sentenceCount + sentences.size());
    for (const auto entry : sentences) {
        addSentence(entry);
    }
    m_phrases.insert(m_phrases.end(), phrases.begin(), phrases.end());
    if (m_phrases.size() - m_phrasesInSecond > kFoldThreshold) {
        if ((m_phrases.size() - m_phrasesInAutomaton) * kMainShare > m_phrasesInAutomaton) {
            buildAutomaton();
        } else {
            buildSecondAutomaton();
        }
    }
    m_stamp = stamp;
    m_stale = start + readBytes != stamp.size;
    keepWindows(file, stamp.size);
    return true;
}

// Adds the ended entries of the arena from `from` on, which must start a
// line, and keeps what follows them open; m_arenaEnded becomes the end of
// the last ended entry.
std::size_t TaughtFileIndex::addEntries(std::size_t from, std::vector<std::uint32_t>& sentences,
                                        std::vector<std::uint32_t>& phrases)
{
    const std::string_view text = m_arena.view();
    std::size_t pos = from;
    const auto nextLine = [&](std::size_t& at, std::string_view& line) {
        const auto end = textfile::nextLineEnd(text, at);
        // A CR that ends the file may yet get its LF: the entry stays open
        // until then, so the two are never read as two line ends.
        if (end.at == std::string_view::npos || (end.length == 1 && text[end.at] == '\r' && end.after() == text.size())) {
            return false;
        }
        line = text.substr(at, end.at - at);
        at = end.after();
        return true;
    };
    for (;;) {
        std::size_t at = pos;
        std::string_view flag;
        std::string_view triggerLine;
        std::string_view replyLine;
        if (!nextLine(at, flag) || !nextLine(at, triggerLine) || !nextLine(at, replyLine)) {
            break;
        }
        pos = at;
        const auto entry = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back({static_cast<std::uint64_t>(triggerLine.data() - text.data()),
                             static_cast<std::uint32_t>(triggerLine.size()),
                             static_cast<std::uint32_t>(replyLine.size())});
        // The flags the program writes first; any other through the delimited read.
        const auto kind = flag == kSentenceFlag ? std::optional(EntryKind::Sentence)
                          : flag == kPhraseFlag ? std::optional(EntryKind::Phrase)
                                                : readFlag(flag);
        if (kind == EntryKind::Sentence) {
            sentences.push_back(entry);
        } else if (kind == EntryKind::Phrase) {
            phrases.push_back(entry);
        }
    }
    m_arenaEnded = pos;
    const std::string_view rest = text.substr(pos);
    const auto lines = textfile::splitLines(rest);
    if (lines.size() >= 3) {
        m_open = OpenEntry{readFlag(lines[0]), std::string(lines[1]), std::string(lines[2])};
    }
    return countLineEnds(rest);
}

PhraseAutomaton TaughtFileIndex::automatonOf(std::size_t first) const
{
    std::vector<PhraseAutomaton::Pattern> patterns;
    patterns.reserve(m_phrases.size() - first);
    for (auto i = first; i < m_phrases.size(); ++i) {
        patterns.push_back({trigger(m_phrases[i]), m_phrases[i]});
    }
    return PhraseAutomaton(std::move(patterns));
}

void TaughtFileIndex::buildAutomaton()
{
    m_automaton = automatonOf(0);
    m_second = PhraseAutomaton();
    m_phrasesInAutomaton = m_phrases.size();
    m_phrasesInSecond = m_phrases.size();
}

void TaughtFileIndex::buildSecondAutomaton()
{
    m_second = automatonOf(m_phrasesInAutomaton);
    m_phrasesInSecond = m_phrases.size();
}

std::uint32_t TaughtFileIndex::findSentence(std::string_view text, std::uint64_t hash) const
{
    if (m_sentenceSlots.empty()) {
        return 0;
    }
    const auto mask = m_sentenceSlots.size() - 1;
    const auto tag = hash & 0xFFFF'FFFF;
    for (auto slot = hash & mask;; slot = (slot + 1) & mask) {
        const auto value = m_sentenceSlots[static_cast<std::size_t>(slot)];
        if (value == 0) {
            return 0;
        }
        const auto entry = static_cast<std::uint32_t>(value & 0xFFFF'FFFF);
        if ((value >> 32) == tag && trigger(entry - 1) == text) {
            return entry;
        }
    }
}

void TaughtFileIndex::reserveSentences(std::size_t count)
{
    // Load at most 0.7, with room to teach many more before the next growth.
    if (!m_sentenceSlots.empty() && count * 10 <= m_sentenceSlots.size() * 7) {
        return;
    }
    std::size_t size = 1024;
    while (size < count * 2) {
        size *= 2;
    }
    std::vector<std::uint64_t> old = std::move(m_sentenceSlots);
    m_sentenceSlots.assign(size, 0);
    const auto mask = size - 1;
    for (const auto value : old) {
        if (value != 0) {
            auto slot = (value >> 32) & mask;
            while (m_sentenceSlots[static_cast<std::size_t>(slot)] != 0) {
                slot = (slot + 1) & mask;
            }
            m_sentenceSlots[static_cast<std::size_t>(slot)] = value;
        }
    }
}

void TaughtFileIndex::addSentence(std::uint32_t entry)
{
    reserveSentences(m_sentenceCount + 1);
    const auto text = trigger(entry);
    const std::uint64_t tag = std::hash<std::string_view>{}(text) & 0xFFFF'FFFF;
    const auto mask = m_sentenceSlots.size() - 1;
    const auto value = (tag << 32) | (entry + 1);
    for (auto slot = tag & mask;; slot = (slot + 1) & mask) {
        auto& current = m_sentenceSlots[static_cast<std::size_t>(slot)];
        if (current == 0) {
            current = value;
            ++m_sentenceCount;
            return;
        }
        // A later entry with the same trigger takes the earlier one's place.
        if ((current >> 32) == tag && trigger(static_cast<std::uint32_t>(current & 0xFFFF'FFFF) - 1) == text) {
            current = value;
            return;
        }
    }
}

std::optional<std::string_view> TaughtFileIndex::lookup(std::string_view text) const
{
    if (m_open && ((m_open->kind == EntryKind::Sentence && text == m_open->trigger)
                   || (m_open->kind == EntryKind::Phrase && text.find(m_open->trigger) != std::string_view::npos))) {
        return m_open->reply;
    }
    std::uint32_t best = findSentence(text, std::hash<std::string_view>{}(text) & 0xFFFF'FFFF);
    best = std::max({best, m_automaton.bestMatch(text), m_second.bestMatch(text)});
    // The phrases in no automaton yet are the latest ones: the first match from the end wins.
    for (auto i = m_phrases.size(); i > m_phrasesInSecond; --i) {
        const auto entry = m_phrases[i - 1];
        if (entry < best) {
            break;
        }
        if (text.find(trigger(entry)) != std::string_view::npos) {
            best = entry + 1;
            break;
        }
    }
    if (best == 0) {
        return std::nullopt;
    }
    return reply(best - 1);
}

std::size_t TaughtFileIndex::memoryBytes() const
{
    return m_arena.capacity() + m_entries.capacity() * sizeof(EntryText)
           + m_sentenceSlots.capacity() * sizeof(std::uint64_t) + m_phrases.capacity() * sizeof(std::uint32_t)
           + m_automaton.memoryBytes() + m_second.memoryBytes();
}

void TaughtFileIndex::append(std::string_view lines, const textfile::DirectoryLock& held)
{
    textfile::UpdateFile out(m_file);
    const auto size = out.size();
    // What is held answers only for the file as it is, and only without
    // leftover lines at its end, which appendEntry drops.
    const bool known = m_loaded && !m_stale && m_stamp.size == size && (m_open || m_ended == size);
    if (!known) {
        appendEntry(m_file, lines, held);
        return;
    }
    std::string text;
    if (m_open && !m_tail.empty() && m_tail.back() != '\n') {
        text = m_tail.back() == '\r' ? "\n" : kLineEnd;
    }
    text += lines;
    const auto kind = m_ascii ? textfile::FileText::Ascii
                              : (m_utf8 ? textfile::FileText::Utf8 : textfile::FileText::Cp1252);
    if (auto bytes = textfile::appendBytes(kind, text)) {
        out.replaceEnd(size, *bytes);
        return;
    }
    appendEntry(m_file, lines, held);  // the whole file becomes UTF-8
}

KnowledgeIndex::KnowledgeIndex(std::filesystem::path directory)
    : m_addOn(std::make_unique<TaughtFileIndex>(directory / kAddOnFile, textfile::Links::Follow))
    , m_learn(std::make_unique<TaughtFileIndex>(directory / kLearnFile, textfile::Links::Refuse))
    , m_directory(directory)
{
}

std::string KnowledgeIndex::teach(std::string_view trigger, std::string_view reply, bool phrase)
{
    const auto taught = teaching(trigger, reply, phrase);
    const textfile::DirectoryLock lock(m_directory, textfile::DirectoryLock::Kind::Exclusive);
    m_learn->refresh();
    m_learn->append(taught.lines, lock);
    m_learn->refresh();
    return taught.entry.reply;
}

KnowledgeIndex::~KnowledgeIndex() = default;

void KnowledgeIndex::refresh()
{
    // Files that are as they were read need no lock: a writer changes a
    // file's size or times with its first byte, and is then waited for.
    if (m_addOn->unchanged() && m_learn->unchanged()) {
        return;
    }
    // A teach in another program is read whole or not at all.
    const textfile::DirectoryLock lock(m_directory, textfile::DirectoryLock::Kind::Shared);
    m_addOn->refresh();
    m_learn->refresh();
}

void KnowledgeIndex::lookup(std::string_view lookupText, std::string& buffer)
{
    refresh();
    auto reply = m_learn->lookup(lookupText);
    if (!reply) {
        reply = m_addOn->lookup(lookupText);
    }
    if (reply) {
        buffer = "@@";
        buffer += *reply;
    }
}

std::size_t KnowledgeIndex::entryCount() const { return m_addOn->entryCount() + m_learn->entryCount(); }

std::size_t KnowledgeIndex::memoryBytes() const { return m_addOn->memoryBytes() + m_learn->memoryBytes(); }

}  // namespace rixam::knowledge
