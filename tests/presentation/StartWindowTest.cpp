#include "StartWindow.h"

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

Conversation someoneWithCounts()
{
    Conversation conversation;
    conversation.profile = {"ANNE", "F", {}, "PETS"};
    for (const auto& field : kCountFields) {
        conversation.profile.counts.*field.member = field.label;
    }
    return conversation;
}

TEST(StartWindowTest, AKeyStartsTheCountsOverButTheNotNiceCountSexAndNameStay)
{
    Conversation conversation = someoneWithCounts();
    startWindowKeyDown(conversation);
    PersonCounts expected;
    expected.putDownCount = 14;
    EXPECT_EQ(conversation.profile, (PersonProfile{"ANNE", "F", expected, "PETS"}));
}

TEST(StartWindowTest, TheMainMenusActivationStartsTheCountsAndTheSexOver)
{
    Conversation conversation = someoneWithCounts();
    mainMenuActivated(conversation);
    EXPECT_EQ(conversation.profile, (PersonProfile{"ANNE", "", {}, "PETS"}));
}

}  // namespace
}  // namespace rixam::presentation
