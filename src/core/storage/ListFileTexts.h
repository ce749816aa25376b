#pragma once

#include <filesystem>
#include <string>

#include "store/DatabaseStartup.h"

namespace gavelon {

// What the user is told about the watch list's file at start-up.

// The file cannot be read: where it is, why, and whether to start a new list in its place.
std::wstring UnreadableListQuestion(const std::filesystem::path& file,
                                    const UnreadableFile& unreadable);

// The user said yes, but the unreadable file could not be moved to its kept name.
std::wstring NotSetAsideMessage(const std::filesystem::path& file,
                                const std::filesystem::path& keptAs);

// The program folder's list could not be used: the list in `used` is.
std::wstring PassedOverNotice(const std::filesystem::path& passedOver,
                              const std::filesystem::path& used);

}  // namespace gavelon
