#pragma once

#include "Command.h"

#include <string>

namespace rixam::cli {

// rixam-cli knowledge: the knowledge editor's operations on the taught
// replies: list them, delete or replace one entry, or delete them all.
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
};

}  // namespace rixam::cli
