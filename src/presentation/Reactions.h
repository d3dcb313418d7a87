#pragma once

#include <string>
#include <string_view>

namespace rixam::presentation {

// The conversation window's controls that answer a click (the strips a
// double click) with a message box.
enum class ClickTarget {
    PersonaName,    // Label1
    UserName,       // Label2
    QuickHelp,      // Label3
    ProductNotice,  // Label4
    SecretButton,   // Label5
    Display,        // Picture1
    Strip,          // Text2, either element: a double click
};

// A message box: the text, and the title (empty: the program's).
struct MessageBox {
    std::string text;
    std::string_view title;
    bool operator==(const MessageBox&) const = default;
};

// What a click on `target` shows; `userName` is the name label's text.
MessageBox clickReaction(ClickTarget target, std::string_view userName);

// What a poke of the face does: a beep, then the message, then for the
// tenth poke the persona goes back to the main menu.
struct PokeReaction {
    std::string_view message;
    bool leavesWindow = false;
};

// The pokes of the face. The count runs on across conversations: the tenth
// poke returns to the main menu, and the eleventh, in a later conversation,
// starts the count over.
class Pokes {
public:
    PokeReaction poke();
    // Pokes since the count last started over (0 to 10).
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    int m_count = 0;
};

}  // namespace rixam::presentation
