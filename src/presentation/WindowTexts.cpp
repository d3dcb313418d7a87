#include "WindowTexts.h"

#include "HelpTexts.h"
#include "TeachTexts.h"

#include "session/Session.h"

#include <string>

namespace rixam::presentation {

std::span<const NamedText> windowTexts()
{
    // The helps that are built from pieces, built once.
    static const std::string teachHelp = teach::teachHelp();
    static const std::string editorHelp = teach::editorHelp();
    static const std::array<NamedText, 27> texts = {{
        {"programTitle", kProgramTitle},
        {"caption", kCaption},
        {"quickHelp", kQuickHelp},
        {"demoQuickHelp", kDemoQuickHelp},
        {"productNotice", kProductNotice},
        {"helpTitle", kHelpTitle},
        {"help", kHelp},
        {"demoHelp", kDemoHelp},
        {"nameMessage", kNameMessage},
        {"moreHelpMessage", kMoreHelpMessage},
        {"authorTitle", kAuthorTitle},
        {"authorMessage", kAuthorMessage},
        {"secretMessage", kSecretMessage},
        {"displayClickMessage", kDisplayClickMessage},
        {"stripMessage", kStripMessage},
        {"demoIntroduction", kDemoIntroduction},
        {"noHelpViewer", kNoHelpViewer},
        {"wakingUp", kWakingUp},
        {"personaName", kPersonaName},
        {"teachHelpTitle", teach::kTeachHelpTitle},
        {"teachHelp", teachHelp},
        {"editorHelpTitle", teach::kEditorHelpTitle},
        {"editorHelp", editorHelp},
        {"notKept", kNotKept},
        {"alreadyOpen", kAlreadyOpen},
        {"programEnded", kProgramEnded},
        {"startAgain", kStartAgain},
    }};
    return texts;
}

std::span<const NamedText> startupTexts()
{
    static const std::array<NamedText, 1> texts = {{
        {"alreadyOpen", kAlreadyOpen},
    }};
    return texts;
}

std::span<const NamedLines> windowLines()
{
    static const std::array<NamedLines, 8> lines = {{
        {"pokes", kPokeMessages},
        {"newPersonGreeting", kNewPersonGreeting},
        {"windowGreeting", kWindowGreeting},
        {"teachHelpLines", teach::teachHelpLines()},
        {"helpWelcome", help::welcome()},
        {"helpWhatIsRix", help::whatIsRix()},
        {"helpHowToUse", help::howToUse()},
        {"helpFeatures", help::features()},
    }};
    return lines;
}

}  // namespace rixam::presentation
