// gavelon-inspect notify --test CHANNEL: one test alert through the channels' own code.
#include <algorithm>
#include <cstdlib>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/SystemClock.h"
#include "core/alerts/AlertChannel.h"

namespace gavelon::inspect {
namespace {

// Takes a flag without a value out of the words; whether it was there.
bool TakeFlag(CommandWords& words, const std::string& flag) {
    // Takes out the first match only; a flag given twice leaves its second copy among the words.
    const auto found = std::ranges::find(words, flag);
    if (found == words.end()) {
        return false;
    }
    words.erase(found);
    return true;
}

// An unset variable and one set to nothing both give empty text. The null check is needed because
// a std::string cannot be built from a null pointer.
std::string FromEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

// Counts the channel options before it tests them in turn, so the branches below can rely on
// exactly one being there. With --ntfy and --webhook together the count is 2, with no channel it
// is 0, and both end in a UsageError.
std::unique_ptr<AlertChannel> ChosenChannel(const Arguments& arguments, bool startTls) {
    int chosen = 0;
    for (const char* name : {"ntfy", "email", "webhook", "apprise"}) {
        chosen += arguments.Option(name) ? 1 : 0;
    }
    if (chosen != 1) {
        throw UsageError("name one channel: --ntfy, --email, --webhook or --apprise");
    }
    if (const auto url = arguments.Option("ntfy")) {
        // The option holds the name of an environment variable, not the token, which so stays off
        // the command line.
        const auto tokenVariable = arguments.Option("token-env");
        return MakeNtfyChannel({*url, tokenVariable ? FromEnvironment(*tokenVariable) : ""});
    }
    if (const auto server = arguments.Option("email")) {
        const auto to = arguments.Option("to");
        if (!to) {
            throw UsageError("--email needs --to ADDRESS");
        }
        // The password is read from the environment only, and without --from the recipient's
        // address is the sender's too.
        return MakeEmailChannel({.server = *server,
                                 .startTls = startTls,
                                 .user = arguments.Option("user").value_or(""),
                                 .password = FromEnvironment("GAVELON_SMTP_PASSWORD"),
                                 .from = arguments.Option("from").value_or(*to),
                                 .to = *to});
    }
    if (const auto url = arguments.Option("webhook")) {
        return MakeWebhookChannel({*url});
    }
    // The count above leaves --apprise as the one option still possible, so it is dereferenced
    // without a test.
    return MakeAppriseChannel({.url = *arguments.Option("apprise")});
}

}  // namespace

// The two flags carry no value, so they leave a copy of the words before Arguments reads the named
// options. The JSON is printed whether or not the alert was sent; the exit code tells the two
// apart.
int RunNotify(const CommandWords& words) {
    CommandWords rest = words;
    const bool test = TakeFlag(rest, "--test");
    const bool startTls = TakeFlag(rest, "--starttls");
    const Arguments arguments(
        rest, {"ntfy", "token-env", "email", "to", "from", "user", "webhook", "apprise"});
    arguments.ExpectAtMost(0);
    if (!test) {
        throw UsageError("only --test is known: notify --test CHANNEL");
    }
    const std::unique_ptr<AlertChannel> channel = ChosenChannel(arguments, startTls);
    const ChannelAnswer answer = channel->Send(MakeTestAlert(SystemUtcNow()));
    PrintJson({{"sent", answer.sent}, {"channel", channel->Kind()}, {"answer", answer.answer}});
    return answer.sent ? 0 : 1;
}

}  // namespace gavelon::inspect
