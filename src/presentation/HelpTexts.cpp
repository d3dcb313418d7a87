/*
 * Holds the help window's pages as constant arrays of lines and hands each out as a span. The
 * arrays live as long as the program, so a caller may keep a span without copying the text. Layout
 * is part of the text: leading spaces indent or centre a line, and empty strings make the gaps.
 */
#include "HelpTexts.h"

#include <array>

namespace rixam::presentation::help {

namespace {

// The count must follow the lines. Too small a count does not compile, while too large a one adds
// empty lines at the end.
constexpr std::array<std::string_view, 10> kWelcome = {
    "",
    "",
    "",
    "              *************************************************",
    "              *     WELCOME TO RIXAM (THAT'S ME!!!!!!!!)     *",
    "              *************************************************",
    "",
    "                       Click on one of my buttons above",
    "                        to learn more about me.(RIXAM)",
    "                      Click Detailed Help for more Help.",
};

// Sentences are broken by hand into separate entries, so a changed wording may need its neighbours
// broken anew.
constexpr std::array<std::string_view, 17> kWhatIsRix = {
    "",
    "        What is Rix?",
    "        ****************",
    "",
    "   I am an Artificial intelligence program (AI)",
    "",
    "   Artificial  intelligence  is  the  ability  of an  artificial ",
    "   mechanism  to  have  some form  of intelligent  behavior like ",
    "   humans.",
    "",
    "   I  am  programmed to  display some  degree of legal reasoning, ",
    "   understanding, and interpretation",
    "",
    "   I try to have a good  conversation with people.  I Learn what",
    "   kind of person you are and I respond differently to different",
    "   people.  I also have the ability to",
    "   learn from my user and remember the user.",
};

// A star opens each step, and a continued step goes on in the next entry, indented one space
// further to line up with its text.
constexpr std::array<std::string_view, 14> kHowToUse = {
    "",
    "        How do I use Rix?",
    "        **********************",
    "",
    "   *When you return to my menu Click Start",
    "   *Click Load saved if you saved before, click Demo",
    "    if you want to watch a demo of 2 RIXs or click ",
    "    the button that makes sence to you. ",
    "   *If you clicked new person type in your name ",
    "   *Type in a sentence and press enter ",
    "   *I will respond",
    "   *When your done click exit ",
    "   *Follow the instructions there",
    "   *To teach Rix new things please click detailed help",
};

// The last entry points to the detailed help, which is opened separately from these pages.
constexpr std::array<std::string_view, 12> kFeatures = {
    "",
    "        Features & Support",
    "        **********************",
    "",
    "   *I have the  ability to  LEARN from you!",
    "   *I have the ability to REMEMBER my users",
    "   *I can THINK of things to say to my user",
    "   *I can talk to my self and you can watch",
    "   *I am more INELLIGENT then other programs like me",
    "   *I can SPEAK through your sound board if you have monolog",
    "",
    "          (CLICK ON DETAILED HELP FOR MUCH MORE INFO)",
};

}  // namespace

// Each span takes its length from its array, so added lines reach the window without a change
// here.
std::span<const std::string_view> welcome() { return kWelcome; }
std::span<const std::string_view> whatIsRix() { return kWhatIsRix; }
std::span<const std::string_view> howToUse() { return kHowToUse; }
std::span<const std::string_view> features() { return kFeatures; }

}  // namespace rixam::presentation::help
