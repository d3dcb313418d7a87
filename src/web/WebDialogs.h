#pragma once

#include "session/Dialogs.h"

namespace rixam::web {

// The page's dialogs: each box is an HTML dialog, and the session waits for
// the user's answer while the page goes on running (the call unwinds to the
// browser and resumes when the dialog closes).
class WebDialogs final : public Dialogs {
public:
    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;
};

}  // namespace rixam::web
