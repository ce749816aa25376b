#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// The address in the form libcurl fetches, or nullopt when it is not a well-formed URL whose
// scheme (in any mix of capitals) is http or https.
std::optional<std::string> CheckedHttpUrl(std::wstring_view url);

// The address may be sent a secret: https anywhere, plain http only to this computer
// (127.0.0.0/8, localhost, [::1]), where tests run their stand-ins.
bool CarriesSecretsSafely(std::string_view url);

// The mail server may be sent a password and a mail: smtps:// anywhere, smtp:// with STARTTLS
// required anywhere, plain smtp:// only to this computer.
bool MailServerIsSafe(std::string_view url, bool requireTls);

}  // namespace gavelon
