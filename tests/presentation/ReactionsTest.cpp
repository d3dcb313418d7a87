/*
 * Checks the answers given for poking the face and for clicking other parts of the window. One
 * Pokes object is poked through a whole round, as its count carries over from poke to poke, while
 * clickReaction gets the target and the user's name on each call. The texts are compared to the
 * letter, double blanks included.
 */
#include "Reactions.h"

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

TEST(PokesTest, EachPokeHasItsAnswerAndTheTenthLeavesTheWindow)
{
    const struct {
        std::string_view answer;
        bool leaves;
    } pokes[] = {
        {"OUCH!", false},
        {"THAT HURTS!", false},
        {"STOP THAT!", false},
        {"I DON'T POKE YOU IN YOUR FACE!", false},
        {"HOW WOULD YOU LIKE IT IF I POKED YOU?", false},
        {"DON'T YOU WONDER WHY I PUT THE NO SIGN UP?  SO YOU WOULDN'T POKE ME WITH THAT ARROW!  THAT HURTS!", false},
        {"OKAY,  I'M GETTING REALLY PISSED OFF!", false},
        {"SOB.  SOB.  THAT HURTS", false},
        {"YOU BIG LOW LIFE!  PICKING ON A DEFENCELESS PERSON WITH NO ARMS!  YOU SHOULD BE ASHAMED OF YOURSELF!  "
         "YOU BETTER APPOLOGIZE!",
         false},
        {"I'M GOING TO TELL MY BIG BROTHER ON YOU!", true},
    };
    // One object serves all the rows, so their order matters: the row at index n is compared with
    // the answer to poke n + 1.
    Pokes face;
    int n = 0;
    for (const auto& expected : pokes) {
        SCOPED_TRACE(n);
        const auto reaction = face.poke();
        EXPECT_EQ(reaction.message, expected.answer);
        EXPECT_EQ(reaction.leavesWindow, expected.leaves);
        // The first row expects 1 and the tenth 10, so leaving the window does not itself reset
        // the count.
        EXPECT_EQ(face.count(), ++n);
    }
    // The same count in the next conversation: the eleventh starts over.
    auto eleventh = face.poke();
    // This poke has an answer of its own and puts the count back to 0, not 1, so the next one gets
    // the first answer again.
    EXPECT_EQ(eleventh.message, "SOB.  I'M LEAVING SINCE YOU WON'T STOP POKING ME!");
    EXPECT_FALSE(eleventh.leavesWindow);
    EXPECT_EQ(face.count(), 0);
    EXPECT_EQ(face.poke().message, "OUCH!");
    EXPECT_EQ(face.count(), 1);
}

TEST(ClickReactionsTest, EachControlAnswersWithItsMessage)
{
    const struct {
        ClickTarget target;
        MessageBox box;
    } rows[] = {
        {ClickTarget::PersonaName, {"Yes that's my name", {}}},
        {ClickTarget::UserName, {"Hopefully ANNE SMITH is your name", {}}},
        {ClickTarget::QuickHelp, {"For more help click exit and when you return to my main menu click on HELP.", {}}},
        {ClickTarget::ProductNotice,
         {"Rix was written by one programmer who wanted a friend that never tires of talking.", "About the Author"}},
        {ClickTarget::SecretButton, {"WOW! YOU CLICKED THE SECRET HIDDEN BUTTON!  NOW WHAT?", {}}},
        {ClickTarget::Display, {"Why did you just click on my Window?", {}}},
        {ClickTarget::Strip, {"Why are you double clicking on this text box?", {}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(clickReaction(row.target, "ANNE SMITH"), row.box);
    }
    // An empty name is filled in as it is, leaving the blanks on both sides of its place.
    EXPECT_EQ(clickReaction(ClickTarget::UserName, "").text, "Hopefully  is your name");
}

}  // namespace
}  // namespace rixam::presentation
