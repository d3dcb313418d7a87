/*
 * Checks a file the user chose against what its name promises and, when it passes, puts its bytes
 * into the conversation's directory; a stored file can also be deleted on request. Every check
 * answers with a reason as text, and an empty text means the file passed. The name is tested
 * first, then the size, then the content, and all of that happens before the directory is locked.
 * Comparing with a stored file, asking and replacing happen under one exclusive lock, and a system
 * error thrown there ends in a message box.
 */
#include "session/FileImport.h"

#include "knowledge/KnowledgeFile.h"
#include "knowledge/TaughtReplies.h"
#include "persons/PersonFile.h"
#include "util/ErrorNumbers.h"
#include "util/Text.h"
#include "util/TextFile.h"

#include <system_error>

namespace rixam::fileimport {

namespace {

constexpr std::string_view kOtherName = "Rix keeps only LEARN.DAT and person files (NAME.PSN)";
constexpr std::string_view kReplaceTitle = "Replace a file";
// Only this much of a wrong flag line is quoted, so a very long line cannot swell the message.
constexpr std::size_t kQuotedChars = 40;

std::string inQuotes(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

std::string notKept(std::string_view name, std::string_view reason)
{
    return inQuotes(name) + " is not kept: " + std::string(reason) + ".";
}

std::string mebibytes(std::uintmax_t bytes)
{
    // Rounds up, so a file one byte over the limit reads as 9 MiB: (8388609 + 1048575) / 1048576 =
    // 9. Exactly 8388608 bytes still gives 8.
    return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MiB";
}

std::string_view lastPart(std::string_view name)
{
    // Both separators count on every platform. A name ending in one leaves an empty part.
    const auto slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// A name's own characters: a control character or one a file name must not
// hold here or on Windows makes it no name to store.
bool isPlainName(std::string_view name)
{
    for (const char c : name) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would compare below 0x20
        // and names with non-ASCII letters would fail.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return !name.empty() && name.front() != '.';
}

// Decoded text holds no control characters but tabs and line ends (C0, DEL
// and C1 are what random or binary bytes decode to).
bool isText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F; 0xC2 0xA0, the no-break
        // space, is text.
        const bool control = (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F
                             || (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (control) {
            return false;
        }
    }
    return true;
}

std::string knowledgeReason(const std::filesystem::path& copy)
{
    const auto content = textfile::read(copy);
    if (content.error) {
        return "it cannot be read (" + content.error.message() + ")";
    }
    if (content.text.empty()) {
        return "it is empty";
    }
    if (!isText(content.text)) {
        return "it is not text";
    }
    const auto lines = textfile::splitLines(content.text);
    // The division drops an unfinished entry at the end: seven lines make two entries, and the
    // seventh line is not checked.
    const std::size_t entries = lines.size() / 3;
    if (entries == 0) {
        return "it holds no complete entry (three lines each: True or False, what you type, what Rix answers)";
    }
    for (std::size_t entry = 0; entry < entries; ++entry) {
        const auto flag = lines[3 * entry];
        if (!knowledge::readFlag(flag)) {
            return "line " + std::to_string(3 * entry + 1) + " should say True or False, the kind of an entry, but says "
                   + inQuotes(text::firstChars(flag, kQuotedChars));
        }
    }
    return {};
}

std::string personReason(const std::filesystem::path& copy)
{
    // The profile is thrown away; only the result of loading it matters here.
    PersonProfile loaded;
    const auto result = persons::loadPerson(copy, loaded);
    switch (result.status) {
    case persons::LoadStatus::Loaded:
        return {};
    case persons::LoadStatus::BadSignature:
        return "its first two lines are not those of a Rixam person file";
    case persons::LoadStatus::NotPersonFile:
        return std::string(kOtherName);
    case persons::LoadStatus::ReadError:
        break;
    }
    switch (result.errorNumber) {
    case errors::kInputPastEnd:
        // Empty and cut-short files share this error number, so the size tells them apart. If the
        // size cannot be read, is_empty gives false and the general message follows.
        if (std::error_code error; std::filesystem::is_empty(copy, error)) {
            return "it is empty";
        }
        return "it ends before its 15th line";
    case errors::kOverflow:
        return "a count in it is too large to hold";
    default:
        return "it cannot be read (error " + std::to_string(result.errorNumber) + ")";
    }
}

}  // namespace

std::optional<std::string> storedName(std::string_view chosenName)
{
    const auto name = lastPart(chosenName);
    const auto upper = text::toUpper(name);
    if (upper == knowledge::kLearnFile) {
        return std::string(knowledge::kLearnFile);
    }
    const auto extension = persons::kPersonFileExtension;
    // The extension alone is not a name, hence the strict size test. Upper case serves only the
    // comparison: "anne.psn" is stored as "anne.psn".
    if (upper.size() > extension.size() && upper.ends_with(extension) && isPlainName(name)) {
        return std::string(name);
    }
    return std::nullopt;
}

std::string sizeRefusal(std::string_view chosenName, std::uintmax_t size)
{
    if (size <= kSizeLimit) {
        return {};
    }
    return notKept(lastPart(chosenName), "it is " + mebibytes(size) + ", more than the " + mebibytes(kSizeLimit)
                                             + " Rix can answer from quickly");
}

// The size is tested before the content so that an oversized file is never read into memory.
std::string refusal(const std::filesystem::path& copy)
{
    const auto chosen = copy.filename().string();
    const auto name = storedName(chosen);
    if (!name) {
        return notKept(chosen, kOtherName);
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(copy, error);
    if (error) {
        return notKept(chosen, "it cannot be read (" + error.message() + ")");
    }
    if (auto tooLarge = sizeRefusal(chosen, size); !tooLarge.empty()) {
        return tooLarge;
    }
    // storedName gives LEARN.DAT in one spelling, so this comparison holds for "learn.dat" too.
    const auto reason = *name == knowledge::kLearnFile ? knowledgeReason(copy) : personReason(copy);
    return reason.empty() ? std::string{} : notKept(chosen, reason);
}

Outcome store(const std::filesystem::path& copy, const std::filesystem::path& directory, Dialogs& dialogs)
{
    if (const auto refused = refusal(copy); !refused.empty()) {
        dialogs.show({.text = refused, .icon = Icon::Warning});
        return Outcome::Refused;
    }
    // An empty refusal implies that storedName had a value, so the dereference needs no test.
    const auto name = *storedName(copy.filename().string());
    const auto target = directory / name;
    const auto bytes = textfile::readRaw(copy);
    try {
        // Thrown inside the try so that a failed read is reported like a failed write.
        if (bytes.error) {
            throw std::system_error(bytes.error, copy.string());
        }
        const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Exclusive);
        std::error_code missing;
        // symlink_status does not follow links, so a dangling link also counts as present and
        // leads to the question. So does a lookup that fails for another reason than absence.
        if (std::filesystem::symlink_status(target, missing).type() != std::filesystem::file_type::not_found) {
            const auto old = textfile::readRaw(target);
            // Identical bytes need no question; a stored file that cannot be read goes on to it.
            if (!old.error && old.text == bytes.text) {
                return Outcome::Unchanged;
            }
            const auto question = inQuotes(name) + " is kept here already. Replace it with the one from your computer?";
            const auto answer = dialogs.show(
                {.text = question, .title = kReplaceTitle, .buttons = Buttons::YesNo, .icon = Icon::Question});
            // Anything but Yes keeps the stored file, including None when the front end could not
            // ask.
            if (answer != Answer::Yes) {
                return Outcome::Declined;
            }
        }
        textfile::AtomicReplacement replacement(target, lock);
        replacement.write(bytes.text);
        replacement.commit();
    } catch (const std::system_error& e) {
        dialogs.show({.text = inQuotes(name) + " could not be stored: " + e.what(), .icon = Icon::Warning});
        return Outcome::Failed;
    }
    return Outcome::Stored;
}

bool remove(std::string_view name, const std::filesystem::path& directory, Dialogs& dialogs)
{
    // Only a bare name is accepted, which keeps the removal inside the directory: "sub/A.PSN"
    // differs from its last part. The two dot names hold no separator and need their own tests.
    if (name.empty() || name == "." || name == ".." || lastPart(name) != name) {
        return false;
    }
    // The question comes before the lock, so an open dialog does not hold the directory.
    const auto question = "Remove " + inQuotes(name) + " from Rix's memory? Download it first to keep a copy.";
    const auto answer = dialogs.show({.text = question, .buttons = Buttons::YesNo, .icon = Icon::Warning});
    if (answer != Answer::Yes) {
        return false;
    }
    try {
        const textfile::DirectoryLock lock(directory, textfile::DirectoryLock::Kind::Exclusive);
        textfile::removeRegularFile(directory / name);
    } catch (const std::system_error& e) {
        dialogs.show({.text = inQuotes(name) + " could not be removed: " + e.what(), .icon = Icon::Warning});
        return false;
    }
    return true;
}

}  // namespace rixam::fileimport
