#pragma once

#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace gavelon::sample {

// Stands in for an ntfy server (POST /ntfy/TOPIC) and a webhook receiver (POST /webhook):
// what such a post brought, as lines to print, its headers that ntfy reads and its body; an
// Authorization header only as present, never its token. Nothing for any other request.
std::optional<std::string> ReceivedAlert(const httplib::Request& request);

}  // namespace gavelon::sample
