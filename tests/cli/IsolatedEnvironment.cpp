// Points the console's per-user directories at a scratch directory, so the
// tests neither read the developer's settings nor write into their data.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class IsolatedEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_home = std::make_unique<rixam::test::TempDir>();
        ::setenv("HOME", m_home->path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_home->path() / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_home->path() / "data").c_str(), 1);
    }

    void TearDown() override { m_home.reset(); }

private:
    std::unique_ptr<rixam::test::TempDir> m_home;
};

[[maybe_unused]] auto* const registered = ::testing::AddGlobalTestEnvironment(new IsolatedEnvironment);

}  // namespace
