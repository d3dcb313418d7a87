#include "persons/PersonFile.h"

#include "util/ErrorNumbers.h"
#include "util/Text.h"
#include "util/TextFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

namespace rixam::persons {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kBaseNameChars = 8;
// Characters a file name must not hold here or on Windows.
constexpr std::string_view kUnsafeNameChars = "/\\:*?\"<>|";

// A value on one line: a line break inside it would shift every later line.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

// `character` is one character of the name, or one byte that is not UTF-8.
bool isUnsafeNameChar(std::string_view character)
{
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character.front());
        // A byte from 0x80 up standing alone is not UTF-8.
        return byte < 0x20 || byte >= 0x7F || kUnsafeNameChars.find(character.front()) != std::string_view::npos;
    }
    // C1 control characters (U+0080 to U+009F).
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2
           && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string readError(int number)
{
    const auto n = std::to_string(number);
    return "An error (type " + n + ") has occured on me (SOB).  I must exit.  Please restart me.  "
           "Please tell my programmer that error number " + n + " has occured on line " + "0"
           + " during load person, sob, sob, goodbye.";
}

LoadResult failed(LoadStatus status, int errorNumber, std::string message)
{
    return {status, errorNumber, std::move(message)};
}

LoadResult readFailure(int errorNumber)
{
    return failed(LoadStatus::ReadError, errorNumber, readError(errorNumber));
}

// The whole number that a number line starts with (blanks, an optional sign,
// digits); a line that starts with none reads as 0, as the old reader did.
// Nothing when the number does not fit a count.
std::optional<Count> leadingNumber(std::string_view line)
{
    line = text::trimBlanks(line);
    std::size_t end = 0;
    if (end < line.size() && (line[end] == '-' || line[end] == '+')) {
        ++end;
    }
    const std::size_t digits = end;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
        ++end;
    }
    if (end == digits) {
        return 0;
    }
    // from_chars takes a minus sign but no plus sign.
    const std::size_t begin = line.front() == '+' ? 1 : 0;
    Count value = 0;
    const auto [ptr, error] = std::from_chars(line.data() + begin, line.data() + end, value);
    if (error != std::errc{} || ptr != line.data() + end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string personFileText(const PersonProfile& profile)
{
    std::array<std::string, kPersonFileLines> lines;
    lines[0] = kFirstSignature;
    lines[1] = kSecondSignature;
    lines[2] = oneLine(profile.name);
    lines[3] = oneLine(profile.sex);
    for (const auto& field : kCountFields) {
        lines[static_cast<std::size_t>(field.personFileLine - 1)] = std::to_string(profile.counts.*field.member);
    }
    lines[14] = oneLine(profile.subject);

    std::string content;
    for (const auto& line : lines) {
        content += line;
        content += kLineEnd;
    }
    return content;
}

std::string personBaseName(std::string_view userName)
{
    auto base = text::trimBlanks(text::firstChars(userName, kBaseNameChars));
    base = text::trimBlanks(base.substr(0, base.find(' ')));
    // A leading dot would hide the file.
    base.remove_prefix(std::min(base.find_first_not_of('.'), base.size()));

    std::string safe;
    bool onlyDots = true;
    for (auto rest = base; !rest.empty();) {
        const auto character = text::firstChars(rest, 1);
        rest.remove_prefix(character.size());
        if (isUnsafeNameChar(character)) {
            safe += '_';
        } else {
            safe += character;
        }
        onlyDots = onlyDots && character == ".";
    }
    if (safe.empty() || onlyDots) {
        return std::string(kFallbackBaseName);
    }
    return safe;
}

SaveResult savePerson(const PersonProfile& profile, const std::filesystem::path& directory)
{
    const auto base = personBaseName(profile.name);
    SaveResult result;
    result.file = directory / (base + std::string(kPersonFileExtension));
    try {
        textfile::writeAtomically(result.file, personFileText(profile));
        result.saved = true;
    } catch (const std::system_error& e) {
        // A failed write is not followed by the word that the file was saved.
        result.error = e.what();
        result.messages.emplace_back("File may have not been saved.  Please tell the programmer.");
        return result;
    }
    result.messages.push_back("Thank you for saying yes.  Your file was saved as " + base
                              + std::string(kPersonFileExtension));
    return result;
}

bool hasPersonFileExtension(const std::filesystem::path& file)
{
    const auto name = file.string();
    return name.size() >= 3 && text::toUpper(std::string_view(name).substr(name.size() - 3)) == "PSN";
}

LoadResult loadPerson(const std::filesystem::path& file, PersonProfile& profile)
{
    if (!hasPersonFileExtension(file)) {
        return failed(LoadStatus::NotPersonFile, 0, "This is not a Rixam file!");
    }
    const auto content = textfile::read(file);
    // No such file, also where a part of its path is a file; anything else
    // that keeps the file from being read (no permission, a directory) is 75.
    if (content.error == std::errc::no_such_file_or_directory || content.error == std::errc::not_a_directory) {
        return readFailure(errors::kFileNotFound);
    }
    if (content.error) {
        return readFailure(errors::kFileAccessError);
    }
    const auto lines = textfile::splitLines(content.text);
    if (lines.size() < kPersonFileLines) {
        return readFailure(errors::kInputPastEnd);
    }

    PersonProfile loaded = profile;
    for (const auto& field : kCountFields) {
        const auto number = leadingNumber(lines[static_cast<std::size_t>(field.personFileLine - 1)]);
        if (!number) {
            return readFailure(errors::kOverflow);
        }
        loaded.counts.*field.member = *number;
    }
    if (text::trimBlanks(lines[0]) != kFirstSignature || text::trimBlanks(lines[1]) != kSecondSignature) {
        return failed(LoadStatus::BadSignature, 0,
                      "This is not a RIXAM file!  I hope you didn't modify my files from a text editor.");
    }
    loaded.sex = text::trimBlanks(lines[3]);
    loaded.name = text::trimBlanks(lines[2]);
    loaded.subject = text::trimBlanks(lines[14]);
    profile = std::move(loaded);
    return {LoadStatus::Loaded, 0, {}};
}

}  // namespace rixam::persons
