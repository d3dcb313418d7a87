#include "WebDialogs.h"

#include "FileChoices.h"

#include "session/FileImport.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <system_error>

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

// Where a file chosen on the user's computer is held, in memory and out of
// the stored directory, until it has been checked.
const std::filesystem::path kChosenDirectory = "/chosen";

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

// `offered` holds the stored files the box offers and the extensions it
// takes from the computer, {"files": [...], "accept": ...}. The answer is a
// stored file's name, {"file": ...}, or a file of the computer, {"name":
// ..., "size": ...}, which is read only when asked for.
EM_ASYNC_JS(char*, rixamAskFile, (const char* title, const char* filterName, const char* offered), {
    const chosen = await Module.rixamDialogs.askFile(UTF8ToString(title), UTF8ToString(filterName),
                                                     JSON.parse(UTF8ToString(offered)));
    if (chosen === null) {
        return 0;
    }
    const answer = JSON.stringify(chosen);
    const size = lengthBytesUTF8(answer) + 1;
    const text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});

EM_ASYNC_JS(void, rixamTakeInChosen, (const char* path), {
    await Module.rixamDialogs.takeInChosen(UTF8ToString(path));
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
    const nlohmann::json offeredFiles = {{"files", presentation::filesOffered(m_directory, request.pattern)},
                                         {"accept", presentation::acceptedExtensions(request.pattern)}};
    const std::string offered = offeredFiles.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    char* chosen = rixamAskFile(title.c_str(), filterName.c_str(), offered.c_str());
    m_lastChosen.reset();
    if (chosen == nullptr) {
        return std::nullopt;
    }
    const auto answer = nlohmann::json::parse(takeText(chosen), nullptr, false);
    if (answer.contains("file")) {
        const auto file = answer.value("file", "");
        m_lastChosen = file.empty() ? std::filesystem::path() : m_directory / file;
        return m_lastChosen;
    }
    m_lastChosen = takeInChosenFile(answer.value("name", ""), answer.value("size", std::uintmax_t{0}));
    return m_lastChosen;
}

std::optional<std::filesystem::path> WebDialogs::takeInChosenFile(std::string_view name, std::uintmax_t size)
{
    if (const auto refused = fileimport::sizeRefusal(name, size); !refused.empty()) {
        show({.text = refused, .icon = Icon::Warning});
        return std::nullopt;
    }
    auto file = std::filesystem::path(name).filename();
    if (file.empty() || file == "." || file == "..") {
        file = "chosen";
    }
    std::filesystem::create_directories(kChosenDirectory);
    const auto path = kChosenDirectory / file;
    rixamTakeInChosen(path.c_str());
    return path;
}

bool WebDialogs::isChosenFile(const std::filesystem::path& file)
{
    return file.parent_path() == kChosenDirectory;
}

void WebDialogs::forgetChosenFiles()
{
    std::error_code ignored;
    std::filesystem::remove_all(kChosenDirectory, ignored);
}

}  // namespace rixam::web
