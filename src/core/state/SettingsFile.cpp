/*
 * Reads the settings file over a set of defaults, replacing just the values whose keys are
 * present. The result is a local value, so a bad entry throws before the caller gets anything,
 * even if earlier keys were already applied.
 */
#include "state/SettingsFile.h"

#include "util/Text.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace rixam {

namespace {

// Names shown to the user stay in the persona's upper case.
void readText(const nlohmann::json& value, std::string& target)
{
    // get throws a JSON exception when the value is not a string; loadSettings turns it into a
    // SettingsError.
    target = text::toUpper(value.get<std::string>());
}

}  // namespace

Settings loadSettings(const std::filesystem::path& file)
{
    Settings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return settings;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SettingsError("cannot read settings file " + file.string());
    }
    try {
        const auto json = nlohmann::json::parse(in);
        if (!json.is_object()) {
            throw SettingsError("settings file " + file.string() + " must hold a JSON object");
        }
        for (const auto& [key, value] : json.items()) {
            if (key == "homePage") {
                readText(value, settings.homePage);
            } else if (key == "bestFriend") {
                readText(value, settings.bestFriend);
            } else if (key == "favoriteFriend") {
                readText(value, settings.favoriteFriend);
            } else if (key == "knownPerson") {
                readText(value, settings.knownPerson);
            } else if (key == "speech") {
                settings.speech = value.get<bool>();
            } else if (key == "keepConversations") {
                settings.keepConversations = value.get<bool>();
            } else if (key == "rudenessRemarkPercent") {
                const int percent = value.get<int>();
                // Both ends are allowed: 0 and 100 pass, -1 and 101 throw.
                if (percent < 0 || percent > 100) {
                    throw SettingsError("rudenessRemarkPercent must be between 0 and 100");
                }
                settings.rudenessRemarkPercent = percent;
            } else {
                // An unknown key fails the whole load, so a misspelled one cannot be silently
                // ignored.
                throw SettingsError("unknown setting \"" + key + "\" in " + file.string());
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Catches parse errors and wrong value types alike. A SettingsError thrown above is no
        // JSON exception and passes through unchanged.
        throw SettingsError("settings file " + file.string() + ": " + e.what());
    }
    return settings;
}

}  // namespace rixam
