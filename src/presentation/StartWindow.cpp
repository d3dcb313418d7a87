#include "StartWindow.h"

#include "WindowTexts.h"

namespace rixam::presentation {

void startWindowKeyDown(Conversation& conversation)
{
    auto& counts = conversation.profile.counts;
    const Count notNice = counts.putDownCount;
    counts = {};
    counts.putDownCount = notNice;
}

Effects demoStart(DemoStart from)
{
    if (from == DemoStart::Picture) {
        return {};
    }
    return {{.kind = Effect::Kind::Message, .text = std::string(kDemoIntroduction)}};
}

void mainMenuActivated(Conversation& conversation)
{
    conversation.resetProfileCounts();
}

}  // namespace rixam::presentation
