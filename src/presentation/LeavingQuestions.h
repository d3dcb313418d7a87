#pragma once

#include <array>
#include <string_view>

namespace rixam::presentation {

// The questions the main menu asks a person who wants to leave, each with
// the short form the persona speaks.
struct LeavingQuestion {
    std::string_view shown;
    std::string_view spoken;
};

inline constexpr std::array<LeavingQuestion, 7> kLeavingQuestions = {{
    {"Are you leaving so soon?",                                                           "Are you leaving so soon?"},
    {"Are you sure you want to leave?",                                                    "Are you sure?"},
    {"Don't leave me yet.  Are you leaving?  (Please say NO)",                             "Don't leave me yet!"},
    {"Sob.  But you can't leave.  I like talking to you.  Are you sure you want to leave?", "Sob, but you can't leave!"},
    {"Can't you stay just a little while longer?  Are you leaving?",                       "Can't you stay a little while longer?"},
    {"I don't want you to leave!  Are you leaving?",                                       "I don't want you to leave!"},
    {"Please don't leave!  Are you leaving?",                                              "Please don't leave!"},
}};

}  // namespace rixam::presentation
