#pragma once

#include "ConversationWindow.h"

#include <span>
#include <string_view>

namespace rixam::presentation {

// Opens the detailed help document with the desktop's viewer.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // False when the document or its viewer cannot be opened.
    virtual bool openHelpDocument() = 0;
};

// Detailed Help, from the main menu and from the help window: the document,
// or a message when it cannot be opened.
Effects detailedHelp(HelpViewer& viewer);

// The texts the help window prints; each replaces the one shown.
enum class HelpText { Welcome, WhatIsRix, HowToUse, Features };

// The help window Form5 without a toolkit: the text its Picture1 shows, the
// detailed help and the way back to the main menu.
class HelpWindow {
public:
    explicit HelpWindow(HelpViewer& viewer) : m_viewer(viewer) {}

    // Picture1's lines, an empty one an empty line; nothing before the
    // window first became active.
    std::span<const std::string_view> lines() const { return m_lines; }

    // The window became active (again): the welcome, over whatever was shown.
    void activate() { print(HelpText::Welcome); }
    // Command1, Command2 and Command5.
    void print(HelpText text);
    // Command4.
    Effects detailedHelp() { return presentation::detailedHelp(m_viewer); }
    // Command3, and the window closed by hand: the window is unloaded and
    // the main menu shows.
    static Effects returnToMenu() { return {{.kind = Effect::Kind::LeaveWindow, .unload = true}}; }

private:
    HelpViewer& m_viewer;
    std::span<const std::string_view> m_lines;
};

}  // namespace rixam::presentation
