/*
 * Chooses which constant help page the window shows, and opens the detailed document through the
 * viewer, turning a failure into a message effect.
 */
#include "HelpWindow.h"

#include "HelpTexts.h"
#include "WindowTexts.h"

namespace rixam::presentation {

Effects detailedHelp(HelpViewer& viewer)
{
    if (viewer.openHelpDocument()) {
        return {};
    }
    return {{.kind = Effect::Kind::Message, .text = std::string(kNoHelpViewer)}};
}

void HelpWindow::print(HelpText text)
{
    // Only the span is replaced, no text is copied, and the previous page is gone.
    switch (text) {
    case HelpText::Welcome:
        m_lines = help::welcome();
        return;
    case HelpText::WhatIsRix:
        m_lines = help::whatIsRix();
        return;
    case HelpText::HowToUse:
        m_lines = help::howToUse();
        return;
    case HelpText::Features:
        m_lines = help::features();
        return;
    }
}

}  // namespace rixam::presentation
