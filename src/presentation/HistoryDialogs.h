#pragma once

#include "ConversationHistory.h"

#include "session/Dialogs.h"

namespace rixam::presentation {

// The front end's dialogs, with every box shown during a conversation and
// the user's answer to it written into the conversation's history.
class HistoryDialogs final : public Dialogs {
public:
    // Both must outlive the dialogs.
    HistoryDialogs(Dialogs& dialogs, ConversationHistory& history);

    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;

private:
    Dialogs& m_dialogs;
    ConversationHistory& m_history;
};

}  // namespace rixam::presentation
