#pragma once

#include "session/Dialogs.h"

#include <cstdint>
#include <utility>

namespace rixam::web {

// The page's dialogs: each box is an HTML dialog, and the session waits for
// the user's answer while the page goes on running (the call unwinds to the
// browser and resumes when the dialog closes).
class WebDialogs final : public Dialogs {
public:
    // The file box offers the files kept in `directory`.
    explicit WebDialogs(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    // A file of the computer is read into memory only when it is not too
    // large (see takeInChosenFile).
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;

    // The file the last file dialog answered, if any.
    const std::optional<std::filesystem::path>& lastChosenFile() const { return m_lastChosen; }

    // Reads the file the user last chose on the computer, `name` of `size`
    // bytes, into memory, out of the stored directory, and answers where it
    // is. Nothing, after a message saying why, when it is too large to take.
    std::optional<std::filesystem::path> takeInChosenFile(std::string_view name, std::uintmax_t size);

    // Whether `file` is one read in by takeInChosenFile.
    static bool isChosenFile(const std::filesystem::path& file);
    // Forgets the files read in.
    static void forgetChosenFiles();

private:
    std::filesystem::path m_directory;
    std::optional<std::filesystem::path> m_lastChosen;
};

}  // namespace rixam::web
