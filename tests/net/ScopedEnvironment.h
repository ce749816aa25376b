/*
 * Changes environment variables for the length of a scope. Set and Remove first record the
 * variable's present state in a list, then change it, and the destructor plays the list back from
 * the newest entry to the oldest. The environment belongs to the whole process, so an object must
 * outlive the code that relies on its changes.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gavelon::testing_support {

// Sets or removes environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        // Newest first matters when a variable was changed twice: after RemoveProxySettings and
        // Set on http_proxy, the later entry says it was unset and the earlier one holds the
        // original value, which has to be written last.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value) {
        Save(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Remove(const std::string& name) {
        Save(name);
        unsetenv(name.c_str());
    }

    // Downloads from this process then go straight to the loopback servers.
    void RemoveProxySettings() {
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY",
                                 "HTTPS_PROXY", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
            Remove(name);
        }
    }

private:
    void Save(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        // No value means the variable did not exist, which is kept apart from one that was empty.
        // The text is copied, because getenv's pointer may not survive the setenv that follows.
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace gavelon::testing_support
