#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace gavelon::testing_support {

// Runs each test under the German locale, whose decimal mark is a comma, as the program runs
// once Qt has set the C locale from LANG; the C and C++ locales are restored afterwards. The
// test is skipped on a computer without de_DE.UTF-8 (scripts/deps.sh makes it).
template <typename Base = ::testing::Test>
class UnderGermanLocale : public Base {
protected:
    void SetUp() override {
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the de_DE.UTF-8 locale is missing (scripts/deps.sh makes it)";
        }
        m_previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::locale::global(m_previousGlobal);
        std::setlocale(LC_ALL, m_previous.c_str());
    }

private:
    std::string m_previous;
    std::locale m_previousGlobal;
};

}  // namespace gavelon::testing_support
