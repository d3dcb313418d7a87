#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rixam::knowledge {

// An Aho-Corasick automaton over phrase triggers, each tagged with the
// number of its entry. One pass over a text gives the largest entry number
// among the phrases occurring in it as substrings; an empty phrase occurs
// in every text. Matching works on bytes.
class PhraseAutomaton {
public:
    struct Pattern {
        std::string_view text;
        std::uint32_t entry = 0;
    };

    PhraseAutomaton() = default;
    // The views need to live only during the build.
    explicit PhraseAutomaton(std::vector<Pattern> patterns);

    // The largest entry number among the phrases occurring in `text`, plus
    // one; zero when none occurs.
    std::uint32_t bestMatch(std::string_view text) const;

    std::size_t memoryBytes() const;

private:
    static constexpr std::uint32_t kRoot = 0;

    // The node reached from `node` by `byte`, or kNone.
    std::uint32_t child(std::uint32_t node, unsigned char byte) const;
    // The node a match in `node` moves to on `byte`, through the failure links.
    std::uint32_t advance(std::uint32_t node, unsigned char byte) const;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Per node: where its edges start (edges of node n are
    // [m_firstEdge[n], m_firstEdge[n + 1]), sorted by byte), its failure
    // link, and the best entry (plus one) among the phrases ending here or
    // at any node down its chain of failure links.
    std::vector<std::uint32_t> m_firstEdge{0, 0};
    std::vector<std::uint32_t> m_fail{0};
    std::vector<std::uint32_t> m_best{0};
    std::vector<unsigned char> m_edgeByte;
    std::vector<std::uint32_t> m_edgeTarget;
    // The root's edges as a table: most steps fall back to the root.
    std::array<std::uint32_t, 256> m_rootNext{};
};

}  // namespace rixam::knowledge
