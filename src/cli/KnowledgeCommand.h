#pragma once

#include "Command.h"

#include <string>

namespace rixam::cli {

// rixam-cli knowledge: the knowledge editor's operations on the taught
// replies: list them, delete or replace one entry, or delete them all.
class KnowledgeCommand final : public Command {
public:
    std::string name() const override { return "knowledge"; }
    std::string description() const override;
    void configure(CLI::App& command) override;
    int run(Console& console) override;

private:
    int list(Console& console);
    int change(Console& console);
    int clear(Console& console);

    std::string m_directory;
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
