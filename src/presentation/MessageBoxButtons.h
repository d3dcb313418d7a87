#pragma once

#include "WindowTexts.h"

#include "session/Dialogs.h"

#include <array>
#include <span>
#include <string_view>

// The buttons a message box of each kind shows, in their order, and what
// the Esc key answers: the box's way out without a choice.
namespace rixam::presentation {

struct BoxButton {
    std::string_view caption;
    Answer answer;
};

inline constexpr std::array<BoxButton, 1> kOkButtons{{{kOk, Answer::Ok}}};
inline constexpr std::array<BoxButton, 2> kYesNoButtons{{{kYes, Answer::Yes}, {kNo, Answer::No}}};
inline constexpr std::array<BoxButton, 3> kYesNoCancelButtons{
    {{kYes, Answer::Yes}, {kNo, Answer::No}, {kCancel, Answer::Cancel}}};

struct BoxButtons {
    Buttons buttons;
    std::span<const BoxButton> choices;
    Answer escape;
};

inline constexpr std::array<BoxButtons, 3> kBoxButtons{{
    {Buttons::Ok, kOkButtons, Answer::Ok},
    {Buttons::YesNo, kYesNoButtons, Answer::No},
    {Buttons::YesNoCancel, kYesNoCancelButtons, Answer::Cancel},
}};

}  // namespace rixam::presentation
