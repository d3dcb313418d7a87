/*
 * Finds the highest entry number among the phrases occurring in a text, in one pass over its
 * bytes. The constructor sorts the patterns, turns them into a trie of numbered nodes, packs the
 * edges into flat arrays and then computes failure links breadth first. The build and bestMatch()
 * both step through advance(), which relies on child(), so the edges and the root table must be
 * complete before the first link is computed.
 */
#include "knowledge/PhraseAutomaton.h"

#include <algorithm>
#include <string_view>

namespace rixam::knowledge {

namespace {

// Eight bytes of `text` from `from` on as a number that orders as the bytes
// do; past its end it is padded with zeros, so equal keys still need the
// texts compared.
std::uint64_t keyAt(std::string_view text, std::size_t from)
{
    std::uint64_t key = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        // The first byte ends up highest: "ab" gives 0x6162000000000000. Without the cast, a
        // signed char from 0x80 up would sign-extend and overwrite the bytes before it.
        key = (key << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
    }
    return key;
}

// Sorts by text; most comparisons are of the first sixteen bytes as two numbers.
void sortByText(std::vector<PhraseAutomaton::Pattern>& patterns)
{
    struct Keyed {
        std::uint64_t first;
        std::uint64_t second;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed(patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        keyed[i] = {keyAt(patterns[i].text, 0), keyAt(patterns[i].text, 8), static_cast<std::uint32_t>(i)};
    }
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        if (a.second != b.second) {
            return a.second < b.second;
        }
        // Reached for texts longer than sixteen bytes, and for pairs such as "a" and "a" plus a
        // zero byte, whose padded keys are equal.
        return patterns[a.index].text < patterns[b.index].text;
    });
    std::vector<PhraseAutomaton::Pattern> sorted;
    sorted.reserve(patterns.size());
    for (const auto& k : keyed) {
        sorted.push_back(patterns[k.index]);
    }
    patterns = std::move(sorted);
}

}  // namespace

PhraseAutomaton::PhraseAutomaton(std::vector<Pattern> patterns)
{
    // Sorted patterns build the trie in depth-first order, each node's
    // children created in increasing byte order; equal patterns share a node.
    sortByText(patterns);

    std::vector<std::uint32_t> parent{kNone};
    std::vector<unsigned char> byteIn{0};
    // Entry number plus one of the phrase ending at each node, so that 0 can mean none.
    std::vector<std::uint32_t> own{0};
    std::vector<std::uint32_t> path{kRoot};  // the nodes of the previous pattern, by depth
    std::string_view previous;
    for (const auto& pattern : patterns) {
        const std::string_view text = pattern.text;
        const auto common = static_cast<std::size_t>(
            std::mismatch(text.begin(), text.end(), previous.begin(), previous.end()).first - text.begin());
        // This only ever shortens the path. After "car", "cat" shares two bytes, so the root, "c"
        // and "ca" stay and one new node is made for "t".
        path.resize(common + 1);
        for (std::size_t depth = common; depth < text.size(); ++depth) {
            const auto node = static_cast<std::uint32_t>(parent.size());
            parent.push_back(path.back());
            byteIn.push_back(static_cast<unsigned char>(text[depth]));
            own.push_back(0);
            path.push_back(node);
        }
        // Duplicates keep the larger entry. An empty pattern lands on the root.
        own[path.back()] = std::max(own[path.back()], pattern.entry + 1);
        previous = text;
    }

    const std::size_t nodes = parent.size();
    // Edges grouped by parent; a stable placement keeps them sorted by byte.
    m_firstEdge.assign(nodes + 1, 0);
    for (std::size_t node = 1; node < nodes; ++node) {
        // Counting one place too far lets the running sum yield starts: "a" and "b" give 0,2,0,0
        // and then 0,2,2,2, so the root owns edges 0 and 1.
        ++m_firstEdge[parent[node] + 1];
    }
    for (std::size_t node = 0; node < nodes; ++node) {
        m_firstEdge[node + 1] += m_firstEdge[node];
    }
    m_edgeByte.resize(nodes - 1);
    m_edgeTarget.resize(nodes - 1);
    {
        // A copy serves as write cursors, since m_firstEdge must keep the starts.
        std::vector<std::uint32_t> fill(m_firstEdge.begin(), m_firstEdge.end() - 1);
        for (std::size_t node = 1; node < nodes; ++node) {
            const auto slot = fill[parent[node]]++;
            m_edgeByte[slot] = byteIn[node];
            m_edgeTarget[slot] = static_cast<std::uint32_t>(node);
        }
    }
    parent = {};
    byteIn = {};
    // No edge leads back to the root, so kRoot can stand for a missing edge here.
    m_rootNext.fill(kRoot);
    for (auto edge = m_firstEdge[kRoot]; edge < m_firstEdge[kRoot + 1]; ++edge) {
        m_rootNext[m_edgeByte[edge]] = m_edgeTarget[edge];
    }

    // Failure links breadth first, so a node's link target (shallower) is done before it.
    m_fail.assign(nodes, kRoot);
    m_best = std::move(own);
    std::vector<std::uint32_t> queue;
    queue.reserve(nodes);
    queue.push_back(kRoot);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto node = queue[head];
        for (auto edge = m_firstEdge[node]; edge < m_firstEdge[node + 1]; ++edge) {
            const auto next = m_edgeTarget[edge];
            const auto byte = m_edgeByte[edge];
            // For the root's children advance() would return the child itself, and a node linked
            // to itself would make later walks endless.
            const auto link = node == kRoot ? kRoot : advance(m_fail[node], byte);
            m_fail[next] = link;
            // With "he" as entry 7 and "she" as entry 2, the node for "she" links to "he" and gets
            // max(3, 8) = 8.
            m_best[next] = std::max(m_best[next], m_best[link]);
            queue.push_back(next);
        }
    }
}

std::uint32_t PhraseAutomaton::child(std::uint32_t node, unsigned char byte) const
{
    if (node == kRoot) {
        const auto next = m_rootNext[byte];
        return next == kRoot ? kNone : next;
    }
    const auto first = m_edgeByte.begin() + static_cast<std::ptrdiff_t>(m_firstEdge[node]);
    const auto last = m_edgeByte.begin() + static_cast<std::ptrdiff_t>(m_firstEdge[node + 1]);
    const auto found = std::lower_bound(first, last, byte);
    // The end test must come first, as `last` may be the next node's edge or the end of the array.
    // A leaf has an empty range and ends here too.
    if (found == last || *found != byte) {
        return kNone;
    }
    return m_edgeTarget[static_cast<std::size_t>(found - m_edgeByte.begin())];
}

std::uint32_t PhraseAutomaton::advance(std::uint32_t node, unsigned char byte) const
{
    // Ends because each link leads to a shallower node, down to the root.
    for (;;) {
        const auto next = child(node, byte);
        if (next != kNone) {
            return next;
        }
        if (node == kRoot) {
            return kRoot;
        }
        node = m_fail[node];
    }
}

std::uint32_t PhraseAutomaton::bestMatch(std::string_view text) const
{
    // Starting from the root's value counts an empty phrase even when `text` is empty.
    std::uint32_t best = m_best[kRoot];
    std::uint32_t node = kRoot;
    for (const char c : text) {
        node = advance(node, static_cast<unsigned char>(c));
        best = std::max(best, m_best[node]);
    }
    return best;
}

std::size_t PhraseAutomaton::memoryBytes() const
{
    // Counts capacity, which is what the vectors really hold.
    return (m_firstEdge.capacity() + m_fail.capacity() + m_best.capacity() + m_edgeTarget.capacity())
               * sizeof(std::uint32_t)
           + m_edgeByte.capacity() + sizeof(m_rootNext);
}

}  // namespace rixam::knowledge
