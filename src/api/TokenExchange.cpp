/*
 * Sends a GET under the session's bearer token and sorts failed answers into outcomes. Each round
 * takes a token and sends the request; a 401 makes the session forget that token before the next
 * round asks again. Anything else goes back as the answer, for the caller to judge with
 * FailedAnswerOutcome.
 */
#include "api/TokenExchange.h"

#include <string.h>

namespace gavelon {

TokenExchange GetWithToken(BrowseApiSession& session, const std::string& url,
                           const std::vector<std::string>& headers) {
    TokenExchange exchange;
    // The second round only after a refused token, with a freshly fetched one.
    for (int round = 0; round < 2; ++round) {
        BrowseApiSession::TokenResult token = session.Token();
        if (token.dateUtc) {
            exchange.ebayDateUtc = token.dateUtc;
        }
        if (!token.token) {
            exchange.failed = token.outcome;
            return exchange;
        }
        HttpRequest request{.url = url, .headers = {"Authorization: Bearer " + *token.token}};
        request.headers.insert(request.headers.end(), headers.begin(), headers.end());
        exchange.answer = SendRequest(request);
        // The token header was put in first, so front() is the one to wipe. A plain memset just
        // before destruction could be optimised away.
        explicit_bzero(request.headers.front().data(), request.headers.front().size());
        if (exchange.answer.dateUtc) {
            exchange.ebayDateUtc = exchange.answer.dateUtc;
        }
        // A failed transfer or a 500 also returns here with `failed` unset.
        if (exchange.answer.status != 0 || exchange.answer.httpStatus != 401) {
            return exchange;
        }
        session.Forget(*token.token);
    }
    exchange.failed = ApiOutcome::Refused;
    return exchange;
}

ApiOutcome FailedAnswerOutcome(const HttpAnswer& answer, ApiOutcome otherwise) {
    if (answer.status == 0 && answer.httpStatus == 429) {
        return ApiOutcome::Spent;
    }
    // A 503 gives Unavailable, a 404 gives `otherwise`.
    if (answer.status != 0 || answer.httpStatus >= 500) {
        return ApiOutcome::Unavailable;
    }
    return otherwise;
}

}  // namespace gavelon
