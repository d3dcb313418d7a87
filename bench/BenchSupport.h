#pragma once

// What both benchmark files use: dialogs that answer at once and typical typed lines.

#include "session/Dialogs.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rixam::bench {

class SilentDialogs final : public Dialogs {
public:
    Answer show(const Message& /*message*/) override { return Answer::Ok; }
    std::string askText(std::string_view /*title*/, std::string_view /*prompt*/) override { return "BOB"; }
    std::optional<std::filesystem::path> askFile(const FileRequest& /*request*/) override { return {}; }
};

inline constexpr std::array<std::string_view, 8> kLines = {
    "HELLO. HOW ARE YOU?",
    "I HATE RAINY DAYS BECAUSE MY DOG GETS WET",
    "WHAT'S YOUR FAVORITE FOOD AND DRINK?",
    "YOU ARE VERY SMART, RIX!",
    "I AM SAD AND MAD. TELL ME SOMETHING.",
    "DO YOU HAVE A CAT OR A PUPPY?",
    "I COULD GO TO THE BEACH TOMORROW",
    "ZZZZ",
};

}  // namespace rixam::bench
