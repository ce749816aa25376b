/*
 * Keeps secrets in a map inside a State that the test owns, so several keyrings built on one State
 * share entries, and the test can look at them or switch `available` between calls.
 */
#pragma once

#include <map>

#include "ui/preferences/DeveloperKeyStore.h"

namespace gavelon::testing {

// A keyring in memory; `available` false answers every call as a desktop without one.
class FakeKeyring : public SecretKeyring {
public:
    struct State {
        bool available = true;
        std::map<QString, std::string> entries;
        int reads = 0;
    };

    explicit FakeKeyring(State& state) : m_state(state) {}

    Result Read(const QString& key, std::string& value) override {
        // Counted before the availability check, so failed and empty lookups count too.
        ++m_state.reads;
        if (!m_state.available) {
            return Result::Unavailable;
        }
        const auto found = m_state.entries.find(key);
        if (found == m_state.entries.end()) {
            return Result::NotFound;
        }
        // `value` is written only on Done; the other two results leave the caller's string alone.
        value = found->second;
        return Result::Done;
    }
    Result Write(const QString& key, const std::string& value) override {
        if (!m_state.available) {
            return Result::Unavailable;
        }
        m_state.entries[key] = value;
        return Result::Done;
    }
    Result Remove(const QString& key) override {
        if (!m_state.available) {
            return Result::Unavailable;
        }
        return m_state.entries.erase(key) > 0 ? Result::Done : Result::NotFound;
    }

private:
    // Not owned: the State must outlive the keyring.
    State& m_state;
};

}  // namespace gavelon::testing
