/*
 * Gives a benchmark a folder of its own on disk for as long as the object lives; it cannot be
 * copied, so just one object removes the folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace gavelon {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gavelon-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        // mkdtemp has replaced the X's in place, so the pattern now holds the real name.
        m_path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed removal without throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace gavelon
