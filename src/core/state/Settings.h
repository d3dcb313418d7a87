#pragma once

#include <string>

namespace rixam {

// Values the persona's lines leave open. Defaults fit a fresh install; a
// settings file may override them (see SettingsFile.h).
struct Settings {
    // The persona's home page, named in its web lines and invitations.
    std::string homePage = "WWW.RIXAM.EXAMPLE.COM";
    // Names the persona gives for its best friend, its favorite friend and
    // the person it says it knows ("YES I DO, ..."). An empty name stands for
    // the name of the person talking.
    std::string bestFriend = "RIXA";
    std::string favoriteFriend = "RIXA";
    std::string knownPerson;
    // Chance, in percent, that the rudeness remark is made to a rude person.
    int rudenessRemarkPercent = 25;
    // The desktop program speaks the persona's replies when a speech engine is there.
    bool speech = true;
    // Finished conversations are kept, one file each, in the data directory.
    bool keepConversations = false;

    bool operator==(const Settings&) const = default;
};

}  // namespace rixam
