#pragma once

#include "Command.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace rixam::knowledge {
struct EditorResult;
}

namespace rixam::cli {

// One entry as `list` and `search` show it: three lines, or a JSON object.
void writeEntry(Console& console, bool json, std::size_t number, bool phrase, std::string_view trigger,
                std::string_view reply);
// Says what the editor asked its window to say; the status that goes with it.
int reportEditorResult(const knowledge::EditorResult& result, Console& console);

// rixam-cli knowledge: the knowledge editor's operations on the taught
// replies: list them, delete or replace one entry, or delete them all;
// search them, export them to a pack and import a pack.
// The directory is taken as it is: an editor over a directory that is not
// there finds nothing to edit.
class KnowledgeCommand final : public DirectoryCommand {
public:
    KnowledgeCommand() : DirectoryCommand(false) {}

    std::string name() const override { return "knowledge"; }
    std::string description() const override;

private:
    void configureOptions(CLI::App& command) override;
    int runIn(const std::filesystem::path& directory, Console& console) override;

    int list(const std::filesystem::path& directory, Console& console);
    int change(const std::filesystem::path& directory, Console& console);
    int clear(const std::filesystem::path& directory, Console& console);
    // KnowledgePackCommands.cpp: search, export and import.
    void configurePackOptions(CLI::App& command);
    int search(const std::filesystem::path& directory, Console& console);
    int exportPack(const std::filesystem::path& directory, Console& console);
    int importPack(const std::filesystem::path& directory, Console& console);

    bool m_json = false;
    CLI::App* m_list = nullptr;
    CLI::App* m_delete = nullptr;
    CLI::App* m_replace = nullptr;
    CLI::App* m_clear = nullptr;
    int m_number = 0;
    bool m_phrase = false;
    bool m_sentence = false;
    std::string m_trigger;
    std::string m_reply;
    bool m_yes = false;
    CLI::App* m_search = nullptr;
    CLI::App* m_export = nullptr;
    CLI::App* m_import = nullptr;
    std::string m_text;
    std::string m_packFile;
    std::string m_onDuplicate = "skip";
};

}  // namespace rixam::cli
