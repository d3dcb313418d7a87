// The knowledge files as a reader, the index and the editor see them.
//
// Input: LEARN.DAT, "%%", MOREKNOW.RIX, "%%", then the editor's operations,
// one a line: the first character picks the operation, the rest is its
// argument. Checked on the way:
// - the index answers every lookup as the straight scan of the files does;
// - what the editor writes reads back the same: after a replace or a delete
//   the user file holds exactly the entries it held before with that one
//   replaced or left out, and what is taught reads back as taught.

#include "FuzzSupport.h"

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "knowledge/TaughtReplies.h"
#include "util/TextFile.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using rixam::fuzz::check;
using rixam::knowledge::Entry;

constexpr std::size_t kMostLookups = 48;

// The complete entries of `file` as a reader sees them; nothing when it cannot be read.
std::optional<std::vector<Entry>> entriesOf(const std::filesystem::path& file)
{
    const auto content = rixam::textfile::read(file);
    if (content.error) {
        return std::nullopt;
    }
    const auto lines = rixam::textfile::splitLines(content.text);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i + 3 <= lines.size(); i += 3) {
        entries.push_back({lines[i] == rixam::knowledge::kPhraseFlag, std::string(lines[i + 1]),
                           std::string(lines[i + 2])});
    }
    return entries;
}

void compareLookups(rixam::knowledge::KnowledgeIndex& index, const std::filesystem::path& directory,
                    const std::vector<std::string>& texts)
{
    for (const auto& text : texts) {
        std::string fromIndex = "@";
        std::string fromScan = "@";
        index.lookup(text, fromIndex);
        rixam::knowledge::lookupTaughtReply(directory, text, fromScan);
        check(fromIndex == fromScan, "the index answers as the straight scan");
    }
}

// Lookup texts the files suggest: every trigger, normalised as a turn would.
std::vector<std::string> lookupTexts(const std::filesystem::path& directory, std::string_view extra)
{
    std::vector<std::string> texts{rixam::knowledge::normalise(extra)};
    for (const auto* name : {"MOREKNOW.RIX", "LEARN.DAT"}) {
        const auto content = rixam::textfile::read(directory / name);
        for (const auto line : rixam::textfile::splitLines(content.text)) {
            if (texts.size() >= kMostLookups) {
                return texts;
            }
            texts.push_back(rixam::knowledge::normalise(line));
        }
    }
    return texts;
}

// An edited entry from "kind|trigger|reply", decoded as typed text is.
Entry editedEntry(std::string_view argument)
{
    const auto text = rixam::textfile::decode(argument);
    const std::string_view view(text);
    const auto first = view.find('|');
    const auto second = first == std::string_view::npos ? first : view.find('|', first + 1);
    Entry entry;
    entry.phrase = !view.empty() && view.front() == 'P';
    if (first != std::string_view::npos) {
        entry.trigger = view.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    }
    if (second != std::string_view::npos) {
        entry.reply = view.substr(second + 1);
    }
    return entry;
}

void runEditor(const std::filesystem::path& directory, const std::vector<std::string_view>& operations)
{
    const auto learnFile = directory / rixam::knowledge::kLearnFile;
    rixam::knowledge::KnowledgeEditor editor(directory);
    editor.load();
    for (const auto line : operations) {
        if (line.empty()) {
            continue;
        }
        const auto argument = line.substr(1);
        const auto before = editor.entries();
        const auto shown = editor.entryNumber();
        switch (line.front()) {
        case 'n':
            editor.next();
            break;
        case 'p':
            editor.previous();
            break;
        case 'g':
            editor.goTo(static_cast<int>(argument.size()) - 2);
            break;
        case 'm':
            editor.markChanged();
            break;
        case 'e':
        case 'r': {
            if (line.front() == 'e') {
                editor.edit(editedEntry(argument));
            }
            const bool willWrite = editor.isOpen() && editor.entryChanged();
            const auto edited = editor.current();
            std::optional<rixam::knowledge::EditorResult> result;
            try {
                result = editor.accept();
            } catch (const std::invalid_argument&) {
                break;  // a line break: nothing written
            }
            if (willWrite && !result->failed && shown >= 1 && static_cast<std::size_t>(shown) <= before.size()) {
                auto expected = before;
                expected[static_cast<std::size_t>(shown) - 1] = edited;
                check(entriesOf(learnFile) == expected, "a replace changes that one entry only");
            }
            break;
        }
        case 'd': {
            const bool open = editor.isOpen();
            const auto result = editor.deleteEntry();
            if (open && !result.failed && shown >= 1 && static_cast<std::size_t>(shown) <= before.size()) {
                auto expected = before;
                expected.erase(expected.begin() + shown - 1);
                const auto after = entriesOf(learnFile);
                check(expected.empty() ? !after.has_value() : after == expected,
                      "a delete removes that one entry only");
            }
            break;
        }
        case 't': {
            const auto entry = editedEntry(argument);
            const auto old = entriesOf(learnFile);
            try {
                rixam::knowledge::teach(directory, entry.trigger, entry.reply, entry.phrase);
            } catch (const std::invalid_argument&) {
                break;
            } catch (const std::system_error&) {
                break;
            }
            auto expected = old.value_or(std::vector<Entry>{});
            // Teaching decodes what it is given as typed text, which drops a
            // byte-order mark at the start of the trigger or the reply.
            expected.push_back({entry.phrase, rixam::knowledge::normalise(rixam::textfile::decode(entry.trigger)),
                                rixam::knowledge::normalise(rixam::textfile::decode(entry.reply))});
            check(entriesOf(learnFile) == expected, "teaching keeps every entry and adds the new one");
            editor.finish();
            editor.load();
            break;
        }
        case 'l':
            editor.finish();
            editor.load();
            break;
        case 'X':
            editor.deleteAll();
            break;
        default:
            break;
        }
    }
    editor.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& scratch = rixam::fuzz::ScratchDirectory::instance();
    scratch.clear();
    const auto directory = scratch.path();

    const auto parts = rixam::fuzz::parts(input, 3);
    scratch.write("LEARN.DAT", parts[0]);
    if (!parts[1].empty()) {
        scratch.write("MOREKNOW.RIX", parts[1]);
    }
    const auto operations = rixam::fuzz::lines(parts[2]);

    rixam::knowledge::KnowledgeIndex index(directory);
    const auto texts = lookupTexts(directory, parts[2]);
    compareLookups(index, directory, texts);

    runEditor(directory, operations);

    // The index follows what the editor and teaching did to the files.
    compareLookups(index, directory, lookupTexts(directory, parts[2]));
    return 0;
}
