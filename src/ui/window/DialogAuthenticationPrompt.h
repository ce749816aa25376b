#pragma once

#include "net/AuthenticationPrompt.h"

namespace gavelon {

// Answers the HTTP agent's 401 with the user name and password dialog.
class DialogAuthenticationPrompt : public AuthenticationPrompt {
public:
    std::optional<Credentials> Ask(const std::wstring& url) override;
};

}  // namespace gavelon
