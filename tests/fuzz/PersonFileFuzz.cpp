// The person file: whatever loads saves and loads again as the same person
// (as far as one line holds it: a CR inside a value is saved as a blank).

#include "FuzzSupport.h"

#include "persons/PersonFile.h"
#include "util/Text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using rixam::fuzz::check;

// `value` as it reads back from one line of the file: the writer turns line
// breaks into blanks and the reader trims blanks at both ends.
std::string asOneLine(std::string_view value)
{
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return std::string(rixam::text::trimBlanks(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& scratch = rixam::fuzz::ScratchDirectory::instance();
    scratch.clear();
    scratch.write("FUZZ.PSN", input);

    rixam::PersonProfile loaded;
    if (rixam::persons::loadPerson(scratch.path() / "FUZZ.PSN", loaded).status != rixam::persons::LoadStatus::Loaded) {
        return 0;
    }
    const auto saved = rixam::persons::savePerson(loaded, scratch.path());
    check(saved.saved, "a loaded person saves");

    rixam::PersonProfile again;
    check(rixam::persons::loadPerson(saved.file, again).status == rixam::persons::LoadStatus::Loaded,
          "a saved person loads");
    auto expected = loaded;
    expected.name = asOneLine(loaded.name);
    expected.sex = asOneLine(loaded.sex);
    expected.subject = asOneLine(loaded.subject);
    if (again != expected) {
        std::fprintf(stderr, "saved:  %s\nloaded: %s\n", rixam::persons::personFileText(expected).c_str(),
                     rixam::persons::personFileText(again).c_str());
        rixam::fuzz::fail("a saved person loads as it was");
    }
    return 0;
}
