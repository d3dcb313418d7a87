#include "util/ErrorNumbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>

namespace rixam::errors {
namespace {

TEST(ErrorNumbers, EachFileFailureHasItsShownNumber)
{
    const std::pair<int, int> cases[] = {
        {ENOENT, 53}, {EIO, 57},    {ENOSPC, 61}, {EDQUOT, 61}, {EACCES, 70},
        {EPERM, 70},  {EROFS, 70},  {ENOTDIR, 76}, {EISDIR, 75}, {EEXIST, 75},
    };
    for (const auto& [code, number] : cases) {
        EXPECT_EQ(errorNumber({code, std::generic_category()}), number) << code;
        EXPECT_EQ(errorNumber({code, std::system_category()}), number) << code;
    }
    // A code of another kind says nothing about the file, even where its
    // value is that of a system error (this one's is EPERM's).
    ASSERT_EQ(static_cast<int>(std::io_errc::stream), EPERM);
    EXPECT_EQ(errorNumber(std::make_error_code(std::io_errc::stream)), 75);
}

}  // namespace
}  // namespace rixam::errors
