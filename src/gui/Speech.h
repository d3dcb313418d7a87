#pragma once

#include <string_view>

namespace rixam::gui {

// Spoken output. The speech engine comes with its own library; without it
// the program stays silent.
class Speech {
public:
    virtual ~Speech() = default;
    // Speaks `text`; failures are silent.
    virtual void say(std::string_view text) = 0;
};

class SilentSpeech final : public Speech {
public:
    void say(std::string_view /*text*/) override {}
};

}  // namespace rixam::gui
