/*
 * Gives tests a scratch directory tied to an object's lifetime, and copies whole files to and from
 * strings byte for byte.
 */
#include "TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

namespace rixam::test {

TempDir::TempDir()
{
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("rixam-test-" + std::to_string(entropy()));
        // False means the directory already exists, so another number is drawn; other failures
        // throw and end the loop.
        if (std::filesystem::create_directory(candidate)) {
            m_path = std::move(candidate);
            return;
        }
    }
}

TempDir::~TempDir()
{
    // With an error_code a failed removal doesn't throw, which would terminate the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace rixam::test
