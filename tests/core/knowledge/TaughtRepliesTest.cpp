/*
 * Checks which taught reply, if there is one, answers a typed input. Each case writes LEARN.DAT,
 * MOREKNOW.RIX or both into a new directory, normalises the input and looks it up in two ways:
 * lookupTaughtReply on the directory, and a KnowledgeIndex built from the same directory. Both
 * must leave the same text in the buffer passed to them. A match replaces the buffer with "@@" and
 * the reply; without a match it stays as it was.
 */
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "knowledge/TaughtReplies.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace rixam::knowledge {
namespace {

// Put into the buffer before each lookup. As it is no reply of any case, finding it afterwards
// proves that nothing matched.
constexpr const char* kBefore = "@WHAT THE RULES SAID";

// The optional fields keep a file that does not exist apart from one that is empty, which is a
// case of its own.
struct LookupCase {
    const char* what;
    std::optional<std::string> learn;  // LEARN.DAT bytes; nothing: no file
    std::optional<std::string> addOn;  // MOREKNOW.RIX bytes
    std::string typed;                 // the input before normalisation
    std::string buffer;                // the buffer afterwards
};

const std::string kRover = "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n";
const std::string kDog = "True\r\nDOG\r\nWOOF\r\n";

TEST(TaughtReplyLookup, MatchesSentencesWholeAndPhrasesAnywhere)
{
    // Where several entries match, the last one read wins: HOTDOG contains both DOG and HOT, and
    // HOT comes later, so the answer is COLD. MOREKNOW.RIX is read before LEARN.DAT, which is why
    // the user's own entries win over the add-on. An incomplete entry at the end of one file must
    // not shift the lines of the next.
    const LookupCase cases[] = {
        {"exact sentence", kRover, {}, "ROVER RAN AWAY", "@@THAT'S TOO BAD"},
        {"case, blanks, marks", kRover, {}, "  rover Ran away?!..!  ", "@@THAT'S TOO BAD"},
        {"a blank between marks stops", kRover, {}, "ROVER RAN AWAY? !", kBefore},
        {"a sentence is whole", kRover, {}, "I THINK ROVER RAN AWAY", kBefore},
        {"phrase among words", kDog, {}, "MY DOG IS LOST", "@@WOOF"},
        {"phrase glued in letters", kDog, {}, "HOTDOGS", "@@WOOF"},
        {"phrase longer than input", kDog, {}, "DO", kBefore},
        {"empty phrase", "True\r\n\r\nANYTHING\r\n", {}, "WHATEVER YOU SAY", "@@ANYTHING"},
        {"empty sentence is only empty", "False\r\n\r\nNOTHING\r\n", {}, "SOMETHING", kBefore},
        {"commas and quotes kept", "False\r\nHI, \"YOU\"\r\nYES, \"ME\", ME\r\n", {}, "hi, \"you\"", "@@YES, \"ME\", ME"},
        {"code page 1252 bytes", "False\r\nCAF\xC9\r\nOL\xC9!\r\n", {}, "caf\xC3\xA9", "@@OL\xC3\x89!"},
        {"a byte-order mark before the first entry", "\xEF\xBB\xBF" + kRover, {}, "ROVER RAN AWAY", "@@THAT'S TOO BAD"},
        {"a byte-order mark before add-on knowledge", {}, "\xEF\xBB\xBF" + kDog, "DOG", "@@WOOF"},
        {"bare line feeds", "True\nDOG\nWOOF\n", {}, "DOG", "@@WOOF"},
        {"bare carriage returns", "True\rDOG\rWOOF\rFalse\rCAT\rMEOW\r", {}, "CAT", "@@MEOW"},
        {"bare carriage returns in add-on knowledge", {}, "True\rDOG\rBARK\rTrue\rCAT\rMEOW", "HOTDOG", "@@BARK"},
        {"no final line end", "True\r\nDOG\r\nWOOF", {}, "DOG", "@@WOOF"},
        {"later entry wins", kDog + "True\r\nHOT\r\nCOLD\r\n", {}, "HOTDOG", "@@COLD"},
        {"user file wins over add-on", kDog, "True\r\nDOG\r\nBARK\r\n", "DOG", "@@WOOF"},
        {"add-on alone", {}, "True\r\nDOG\r\nBARK\r\n", "DOG", "@@BARK"},
        {"add-on is read first", "True\r\nCAT\r\nMEOW\r\n", kDog, "DOG AND CAT", "@@MEOW"},
        {"cut-short entry ignored", kDog + "True\r\nDOG\r\n", {}, "DOG", "@@WOOF"},
        {"one line only", "True\r\n", {}, "DOG", kBefore},
        {"cut-short add-on, user file still read", kDog, "True\r\nDOG", "DOG", "@@WOOF"},
        {"empty file", "", {}, "DOG", kBefore},
        {"no files", {}, {}, "DOG", kBefore},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        if (c.learn) {
            test::writeFile(dir / "LEARN.DAT", *c.learn);
        }
        if (c.addOn) {
            test::writeFile(dir / "MOREKNOW.RIX", *c.addOn);
        }
        std::string buffer = kBefore;
        lookupTaughtReply(dir.path(), normalise(c.typed), buffer);
        EXPECT_EQ(buffer, c.buffer) << c.what;
        std::string indexed = kBefore;
        // The index is built after the files are written and must give the same answer as the
        // direct lookup.
        KnowledgeIndex(dir.path()).lookup(normalise(c.typed), indexed);
        EXPECT_EQ(indexed, c.buffer) << c.what << " (index)";
    }
}

TEST(TaughtReplyLookup, ReadsTheFlagAsADelimitedField)
{
    enum class Read { Phrase, Sentence, Skipped };
    // The cases fix how the flag is read: up to the first comma, without blanks around it, without
    // enclosing # or quotes, and in any letter case. What remains must be the whole word, so
    // TRUEISH does not count. An entry with another flag is skipped altogether and not taken for a
    // sentence.
    const std::pair<std::string, Read> cases[] = {
        {"True", Read::Phrase},      {" true ", Read::Phrase},       {"TRUE,extra", Read::Phrase},
        {"#TRUE#", Read::Phrase},    {"\"True\"", Read::Phrase},     {"False", Read::Sentence},
        {"#false#", Read::Sentence}, {" FALSE , x", Read::Sentence}, {"Yes", Read::Skipped},
        {"1", Read::Skipped},        {"", Read::Skipped},            {"TRUEISH", Read::Skipped},
    };
    for (const auto& [flag, read] : cases) {
        test::TempDir dir;
        test::writeFile(dir / "LEARN.DAT", flag + "\r\nDOG\r\nREPLY\r\n");
        KnowledgeIndex index(dir.path());
        // Asks both lookups, reports any disagreement, and returns whether the reply was given.
        // The inputs are already in capitals without outer blanks or marks, so they are passed
        // without normalising.
        const auto matches = [&](std::string_view typed) {
            std::string buffer = kBefore;
            lookupTaughtReply(dir.path(), typed, buffer);
            std::string indexed = kBefore;
            index.lookup(typed, indexed);
            EXPECT_EQ(indexed, buffer) << typed;
            return buffer == "@@REPLY";
        };
        // Two questions separate the three outcomes. DOG is the whole trigger, so a sentence and a
        // phrase both answer it; HOT DOG merely contains it, so only a phrase does.
        EXPECT_EQ(matches("DOG"), read != Read::Skipped) << flag;
        EXPECT_EQ(matches("HOT DOG"), read == Read::Phrase) << flag;
    }
}

}  // namespace
}  // namespace rixam::knowledge
