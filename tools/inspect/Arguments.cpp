/*
 * Sorts a command's words into positional values and options in one pass, then hands them out with
 * checks on presence, count and range. The constructor turns away unknown options; surplus
 * positional values pass until the command calls ExpectAtMost. Bad input ends in a UsageError.
 */
#include "Arguments.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace gavelon::inspect {

Arguments::Arguments(const std::vector<std::string>& words,
                     const std::vector<std::string>& knownOptions) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0) {
            m_positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (std::find(knownOptions.begin(), knownOptions.end(), name) == knownOptions.end()) {
            throw UsageError("unknown option " + word);
        }
        if (i + 1 >= words.size()) {
            throw UsageError("option " + word + " needs a value");
        }
        // The next word is the value whatever it looks like, and the increment keeps the loop from
        // reading it again. A repeated option keeps its last value.
        m_options[name] = words[++i];
    }
}

const std::string& Arguments::Positional(std::size_t index, const char* what) const {
    if (index >= m_positional.size()) {
        throw UsageError(std::string("missing ") + what);
    }
    return m_positional[index];
}

void Arguments::ExpectAtMost(std::size_t count) const {
    if (m_positional.size() > count) {
        // Index count is the first surplus value: with a count of 2, the third one is named.
        throw UsageError("unexpected argument " + m_positional[count]);
    }
}

std::optional<std::string> Arguments::Option(const std::string& name) const {
    const auto it = m_options.find(name);
    if (it == m_options.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<long> Arguments::IntegerOption(const std::string& name, long low, long high) const {
    const auto text = Option(name);
    if (!text) {
        return std::nullopt;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it can't use, so the end check turns away "12x";
    // empty or overflowing text sets error.
    if (error != std::errc() || end != text->data() + text->size() || value < low || value > high) {
        throw UsageError("--" + name + " takes a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return value;
}

std::string ReadFileBytes(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        throw UsageError("cannot read " + path);
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Reaching the end sets eofbit, not badbit, so this catches a read that failed partway.
    if (file.bad()) {
        throw UsageError("cannot read " + path);
    }
    return bytes;
}

}  // namespace gavelon::inspect
