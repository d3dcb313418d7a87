/*
 * Turns each dialog call into a call on the page's script and brings the answer back as a C++
 * value. A method first copies its string views into strings, because the script side reads text
 * up to an ending zero. It then calls one of the EM_ASYNC_JS functions, which suspends the C++
 * stack until the page's promise settles. A box answers with a number, the text and file boxes
 * with a buffer from _malloc that the C++ side has to free.
 */
#include "WebDialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The page's answers come back as texts on the heap, which the caller frees.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using HeapText = std::unique_ptr<char, FreeText>;

// Owns the buffer while copying it, so it is freed even if building the string throws. Null gives
// an empty string.
std::string takeText(char* text)
{
    const HeapText owned(text);
    return owned ? std::string(owned.get()) : std::string{};
}

}  // namespace

// The page's side of the dialogs: Module.rixamDialogs answers each with a promise.
// clang-format off
EM_ASYNC_JS(int, rixamShowMessage, (const char* text, const char* title, int buttons, int icon), {
    return await Module.rixamDialogs.show(UTF8ToString(text), UTF8ToString(title), buttons, icon);
});

// The size counts UTF-8 bytes plus the ending zero, so "é" takes 2 + 1 = 3 bytes.
EM_ASYNC_JS(char*, rixamAskText, (const char* title, const char* prompt), {
    const answer = await Module.rixamDialogs.askText(UTF8ToString(title), UTF8ToString(prompt));
    const size = lengthBytesUTF8(answer) + 1;
    const text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});

// A null path becomes a null pointer, which keeps "no file" apart from an empty text.
EM_ASYNC_JS(char*, rixamAskFile, (const char* title, const char* filterName, const char* pattern), {
    const path = await Module.rixamDialogs.askFile(UTF8ToString(title), UTF8ToString(filterName),
                                                   UTF8ToString(pattern));
    if (path === null) {
        return 0;
    }
    const size = lengthBytesUTF8(path) + 1;
    const text = _malloc(size);
    stringToUTF8(path, text, size);
    return text;
});
// clang-format on

namespace rixam::web {

Answer WebDialogs::show(const Message& message)
{
    const std::string text(message.text);
    const std::string title(message.title);
    const int answer =
        rixamShowMessage(text.c_str(), title.c_str(), static_cast<int>(message.buttons), static_cast<int>(message.icon));
    switch (answer) {
    case static_cast<int>(Answer::Yes):
        return Answer::Yes;
    case static_cast<int>(Answer::No):
        return Answer::No;
    case static_cast<int>(Answer::Cancel):
        return Answer::Cancel;
    // Any other number becomes Ok in a box with just that button and Cancel elsewhere, so an
    // unexpected answer never counts as Yes.
    default:
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::string WebDialogs::askText(std::string_view title, std::string_view prompt)
{
    const std::string titleText(title);
    const std::string promptText(prompt);
    return takeText(rixamAskText(titleText.c_str(), promptText.c_str()));
}

std::optional<std::filesystem::path> WebDialogs::askFile(const FileRequest& request)
{
    const std::string title(request.title);
    const std::string filterName(request.filterName);
    const std::string pattern(request.pattern);
    char* chosen = rixamAskFile(title.c_str(), filterName.c_str(), pattern.c_str());
    // Tested before takeText, which would turn null into an empty path.
    if (chosen == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(takeText(chosen));
}

}  // namespace rixam::web
