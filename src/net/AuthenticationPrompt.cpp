/*
 * Holds the current prompt behind a mutex; callers get their own shared_ptr, so a prompt being
 * asked on one thread survives its replacement on another.
 */
#include "net/AuthenticationPrompt.h"

#include <mutex>
#include <utility>

namespace gavelon {
namespace {

std::mutex promptMutex;
std::shared_ptr<AuthenticationPrompt> currentPrompt;

}  // namespace

void SetAuthenticationPrompt(std::shared_ptr<AuthenticationPrompt> prompt) {
    const std::lock_guard lock(promptMutex);
    currentPrompt = std::move(prompt);
}

std::shared_ptr<AuthenticationPrompt> CurrentAuthenticationPrompt() {
    const std::lock_guard lock(promptMutex);
    return currentPrompt;
}

}  // namespace gavelon
