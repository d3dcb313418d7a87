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

TEST(StartWindowTest, ALoadedPersonIsTalkedToAndAnUnreadableFileEndsTheProgram)
{
    const struct {
        LoadOutcome outcome;
        StartStep next;
    } cases[] = {
        {LoadOutcome::Loaded, StartStep::Conversation},
        {LoadOutcome::ReadError, StartStep::QuitProgram},
        {LoadOutcome::Cancelled, StartStep::Stay},
        {LoadOutcome::BadSignature, StartStep::Stay},
        {LoadOutcome::NotPersonFile, StartStep::Stay},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterLoading(c.outcome), c.next) << static_cast<int>(c.outcome);
    }
}

TEST(StartWindowTest, TheMainMenusActivationStartsTheCountsAndTheSexOver)
{
    Conversation conversation = someoneWithCounts();
    mainMenuActivated(conversation);
    EXPECT_EQ(conversation.profile, (PersonProfile{"ANNE", "", {}, "PETS"}));
}

TEST(StartWindowTest, TheDemosButtonIntroducesItAndItsPictureDoesNot)
{
    const auto introduced = demoStart(DemoStart::Button);
    ASSERT_EQ(introduced.size(), 1U);
    EXPECT_EQ(introduced[0].kind, Effect::Kind::Message);
    EXPECT_TRUE(introduced[0].text.starts_with("You will now enter Rix's thoughts."));
    EXPECT_TRUE(demoStart(DemoStart::Picture).empty());
}

}  // namespace
}  // namespace rixam::presentation
