#pragma once

#include <memory>
#include <optional>
#include <string>

namespace gavelon {

struct Credentials {
    std::string user;
    std::string password;
};

// Asked when a server answers 401. The window supplies a dialog; tests supply their own. It
// may be asked from several download threads at once.
class AuthenticationPrompt {
public:
    virtual ~AuthenticationPrompt() = default;
    // nullopt: the user cancelled. `url` is the address of the server that answered 401,
    // after any redirects.
    virtual std::optional<Credentials> Ask(const std::wstring& url) = 0;
};

// Process-wide; nullptr removes the prompt, after which a 401 ends the download at once.
void SetAuthenticationPrompt(std::shared_ptr<AuthenticationPrompt> prompt);

// The prompt in force now (nullptr when none).
std::shared_ptr<AuthenticationPrompt> CurrentAuthenticationPrompt();

}  // namespace gavelon
