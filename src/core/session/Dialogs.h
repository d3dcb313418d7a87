#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rixam {

// The buttons a message box offers.
enum class Buttons { Ok, YesNo, YesNoCancel };

// The button the user chose. `None`: the front end could not ask at all
// (the console's input ended), which is neither a yes, a no nor a cancel.
enum class Answer { Ok, Yes, No, Cancel, None };

enum class Icon { None, Information, Question, Warning, Critical };

// A modal message box. Without a title it carries the program's title.
struct Message {
    std::string_view text;
    std::string_view title = {};
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// An open-file dialog for one kind of file.
struct FileRequest {
    std::string_view title;
    std::string_view filterName;  // "Rixam Files (*.PSN)"
    std::string_view pattern;     // "*.PSN"
};

// Everything the program shows or asks outside its windows' own controls:
// message boxes, input boxes and the file dialog. Each front end implements
// it: the desktop program with its dialogs, the console with marked lines
// and prompts, the tests with scripted answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer show(const Message& message) = 0;
    // A modal input box; a cancelled box answers the empty text.
    virtual std::string askText(std::string_view title, std::string_view prompt) = 0;
    // The file chosen, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> askFile(const FileRequest& request) = 0;

    // A plain message: an OK button and the program's title.
    void showMessage(std::string_view text) { show({.text = text}); }
};

}  // namespace rixam
