#pragma once

#include <gtest/gtest.h>

#include "ScopedEnvironment.h"

namespace gavelon::testing_support {

// Every download test reaches its loopback servers directly, whatever proxy the machine has.
class DownloadTest : public testing::Test {
protected:
    DownloadTest() { m_environment.RemoveProxySettings(); }

    ScopedEnvironment m_environment;
};

}  // namespace gavelon::testing_support
