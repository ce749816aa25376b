/*
 * Picks out the POST requests that carry an alert and writes them as text. An ntfy target needs
 * only the right prefix, but a webhook's must match whole, so a query after /webhook gives
 * nullopt.
 */
#include "AlertReceiver.h"

#include <httplib.h>

namespace gavelon::sample {

std::optional<std::string> ReceivedAlert(const httplib::Request& request) {
    const bool ntfy = request.target.starts_with("/ntfy/");
    if (request.method != "POST" || (!ntfy && request.target != "/webhook")) {
        return std::nullopt;
    }
    std::string text =
        std::string(ntfy ? "ntfy" : "webhook") + " received POST " + request.target + "\n";
    for (const char* name : {"Title", "Priority", "Tags", "Click", "Actions", "Content-Type"}) {
        if (request.has_header(name)) {
            text += std::string("  ") + name + ": " + request.get_header_value(name) + "\n";
        }
    }
    // Kept out of the loop above, which would print the value.
    if (request.has_header("Authorization")) {
        text += "  Authorization: (present)\n";
    }
    text += "  body: " + request.body;
    return text;
}

}  // namespace gavelon::sample
