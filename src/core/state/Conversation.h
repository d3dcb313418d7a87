#pragma once

#include "state/PersonProfile.h"

#include <string>

namespace rixam {

// Everything one running conversation keeps between turns: the person's
// profile, the hand-over slots through which the engine's procedures pass
// their results, the pending topics and the window's switches.
struct Conversation {
    PersonProfile profile;

    // Hand-over slots.
    std::string extraReply;      // rule set B's reply or a spontaneous remark
    std::string relayReply;      // demo: the finished reply, the other persona's next input
    std::string transformReply;  // reply built from the user's own words
    int questionNumber = -1;     // pending numbered yes/no question; 0 or less: none
    std::string yesNoReply;      // answer to a numbered yes/no question

    // Pending follow-ups, never saved.
    std::string nextTopic;    // answered by whatever the next sentence says
    std::string yesNoTopic;   // answered by the next sentence with YES or NO
    std::string patternReply; // reply part of the sentence patterns

    bool learning = true;  // taught replies are used and teaching is possible
    bool demo = false;     // the persona talks to its second persona

    // Clears the counts and the sex, as leaving a conversation does; the name
    // and the subject stay.
    void resetProfileCounts()
    {
        profile.counts = {};
        profile.sex.clear();
    }
};

}  // namespace rixam
