/*
 * Copies a conversation's profile, counts and pending topics into one flat JSON object.
 */
#include "StateJson.h"

namespace rixam::presentation {

nlohmann::json stateJson(const Conversation& conversation)
{
    const auto& profile = conversation.profile;
    nlohmann::json state{{"name", profile.name}, {"sex", profile.sex}};
    // Each row pairs a key with a pointer to member, so a count added to that table appears here
    // without a change.
    for (const auto& field : kCountFields) {
        state[std::string(field.name)] = profile.counts.*field.member;
    }
    state["subject"] = profile.subject;
    state["nextTopic"] = conversation.nextTopic;
    state["yesNoTopic"] = conversation.yesNoTopic;
    state["questionNumber"] = conversation.questionNumber;
    return state;
}

}  // namespace rixam::presentation
