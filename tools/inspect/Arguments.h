#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gavelon::inspect {

// A bad argument: main prints the message as one line and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the command name: positional values and "--name value" options.
class Arguments {
public:
    // Options not named in `knownOptions` are usage errors.
    Arguments(const std::vector<std::string>& words, const std::vector<std::string>& knownOptions);

    // The positional value at `index`; a usage error when it is missing.
    const std::string& Positional(std::size_t index, const char* what) const;
    // Usage error when more than `count` positional values were given.
    void ExpectAtMost(std::size_t count) const;

    std::optional<std::string> Option(const std::string& name) const;
    // The option read as a whole number in [low, high].
    std::optional<long> IntegerOption(const std::string& name, long low, long high) const;

private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::string> m_options;
};

// Reads a whole file as raw bytes; a usage error when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace gavelon::inspect
