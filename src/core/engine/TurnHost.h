#pragma once

#include <string>
#include <string_view>

namespace rixam {

// What a turn shows or asks besides its reply lines. Each front end
// implements it: the desktop program with dialogs, the console with marked
// lines and prompts, the tests with scripted answers.
class TurnHost {
public:
    virtual ~TurnHost() = default;

    // A modal message box with an OK button and the program's title.
    virtual void showMessage(std::string_view text) = 0;
    // A modal input box; a cancelled box answers the empty text.
    virtual std::string askText(std::string_view title, std::string_view prompt) = 0;
    // The busy pointer while a turn works; the front end resets it afterwards.
    virtual void setBusy(bool busy) { static_cast<void>(busy); }
};

}  // namespace rixam
