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

StartStep afterLoading(LoadOutcome outcome)
{
    switch (outcome) {
    case LoadOutcome::Loaded:
        return StartStep::Conversation;
    case LoadOutcome::ReadError:
        return StartStep::QuitProgram;
    case LoadOutcome::Cancelled:
    case LoadOutcome::BadSignature:
    case LoadOutcome::NotPersonFile:
        break;
    }
    return StartStep::Stay;
}

void mainMenuActivated(Conversation& conversation)
{
    conversation.resetProfileCounts();
}

}  // namespace rixam::presentation
