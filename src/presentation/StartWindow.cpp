#include "StartWindow.h"

namespace rixam::presentation {

void startWindowKeyDown(Conversation& conversation)
{
    auto& counts = conversation.profile.counts;
    const Count notNice = counts.putDownCount;
    counts = {};
    counts.putDownCount = notNice;
}

void mainMenuActivated(Conversation& conversation)
{
    conversation.resetProfileCounts();
}

}  // namespace rixam::presentation
