#include "FileChoices.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

// The box offers the kept files of its kind in either letter case, sorted,
// and neither a directory named like one nor a name that only holds the ending.
TEST(FileChoicesTest, TheBoxOffersTheKeptFilesOfItsKind)
{
    const test::TempDir directory;
    for (const auto* name : {"bob.psn", "ANNE.PSN", "LEARN.DAT", "notes.txt", "OLD.PSN.bak"}) {
        test::writeFile(directory / name, "x\n");
    }
    std::filesystem::create_directory(directory / "SAVED.PSN");

    struct Case {
        std::string_view pattern;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {"*.PSN", {"ANNE.PSN", "bob.psn"}},
        {"*.DAT", {"LEARN.DAT"}},
        {"*.RIX", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filesOffered(directory.path(), c.pattern), c.offered) << c.pattern;
    }
    EXPECT_TRUE(filesOffered(directory / "missing", "*.PSN").empty());
}

TEST(FileChoicesTest, TheComputersFilesAreTakenByTheEndingInEitherCase)
{
    EXPECT_EQ(acceptedExtensions("*.PSN"), ".PSN,.psn");
    EXPECT_EQ(acceptedExtensions("*.dat"), ".DAT,.dat");
}

}  // namespace
}  // namespace rixam::presentation
