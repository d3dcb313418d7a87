/*
 * Answers clicks and pokes with text and leaves the showing to the caller. A click is looked up in
 * a constant table and keeps no state, so the same target and name give the same box. A poke
 * depends on the count in Pokes, which picks the message and decides when to leave the window and
 * when to start over.
 */
#include "Reactions.h"

#include "WindowTexts.h"

#include <array>

namespace rixam::presentation {

namespace {

// One row per control: its message, and where the user's name goes into it.
struct ClickRow {
    ClickTarget target;
    std::string_view text;
    std::string_view title = {};
    bool withName = false;        // the name label's text follows `text`...
    std::string_view afterName = {};  // ...and this follows the name
};

constexpr std::array<ClickRow, 7> kClickRows = {{
    {ClickTarget::PersonaName, kNameMessage},
    {ClickTarget::UserName, "Hopefully ", {}, true, " is your name"},
    {ClickTarget::QuickHelp, kMoreHelpMessage},
    {ClickTarget::ProductNotice, kAuthorMessage, kAuthorTitle},
    {ClickTarget::SecretButton, kSecretMessage},
    {ClickTarget::Display, kDisplayClickMessage},
    {ClickTarget::Strip, kStripMessage},
}};

}  // namespace

MessageBox clickReaction(ClickTarget target, std::string_view userName)
{
    for (const auto& row : kClickRows) {
        if (row.target == target) {
            std::string text(row.text);
            if (row.withName) {
                // For the user name row and the name Ann the text becomes "Hopefully Ann is your
                // name".
                text.append(userName).append(row.afterName);
            }
            return {std::move(text), row.title};
        }
    }
    return {};
}

PokeReaction Pokes::poke()
{
    // The message and both comparisons use the count from before this poke, so the first poke
    // takes message 0.
    const int n = m_count;
    PokeReaction reaction;
    // setCount takes any int, so a count outside the messages gives an empty message instead of a
    // read past the array.
    if (n >= 0 && n < static_cast<int>(kPokeMessages.size())) {
        reaction.message = kPokeMessages[static_cast<std::size_t>(n)];
    }
    if (n == kLastPoke) {
        m_count = 0;
        return reaction;
    }
    m_count = n + 1;
    reaction.leavesWindow = n == kLeavingPoke;
    return reaction;
}

}  // namespace rixam::presentation
