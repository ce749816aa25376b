#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "base/Utf8.h"

namespace gavelon::testing_support {

// A fixture page decoded as UTF-8, as the HTTP agent gives a page that declares it.
inline std::wstring ReadFixturePage(const std::string& name) {
    std::ifstream file(std::string(GAVELON_FIXTURE_DIR) + "/" + name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing fixture " + name);
    }
    return FromUtf8(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace gavelon::testing_support
