#pragma once

#include "state/PersonProfile.h"

#include <string>

namespace rixam {

// Everything one running conversation keeps between turns: the person's
// profile, the persona's pending follow-ups, the demo's relay and the
// window's switches.
struct Conversation {
    PersonProfile profile;

    // Pending follow-ups, never saved.
    std::string nextTopic;    // answered by whatever the next sentence says
    std::string yesNoTopic;   // answered by the next sentence with YES or NO
    int questionNumber = -1;  // pending numbered yes/no question; 0 or less: none

    // Demo: the finished reply, the other persona's next input.
    std::string relayReply;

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
