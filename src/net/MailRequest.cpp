/*
 * Sends one mail through a Transfer: SendMail checks the server before any connection is made,
 * lends the request's fields to the transfer as an envelope and a body, and turns libcurl's result
 * into a MailAnswer.
 */
#include "net/MailRequest.h"

#include "net/HttpUrl.h"
#include "net/Transfer.h"
#include "net/TransferAbandon.h"

namespace gavelon {

MailAnswer SendMail(const MailRequest& request) {
    MailAnswer answer;
    if (!MailServerIsSafe(request.server, request.requireTls)) {
        answer.failure =
            "refused: the server is neither smtps:// nor STARTTLS nor on this computer";
        return answer;
    }
    if (TransfersAbandoned()) {
        answer.failure = "the program is closing";
        return answer;
    }
    const MailEnvelope envelope{
        .from = request.from, .to = request.to, .requireTls = request.requireTls};
    Transfer transfer({.address = request.server,
                       .body = request.message,
                       .basicAuth = request.login ? &*request.login : nullptr,
                       .mail = &envelope});
    if (!transfer.Ready()) {
        answer.failure = "libcurl could not start";
        return answer;
    }
    const CURLcode result = transfer.Perform();
    // Read on failure too, so that a refusal such as 550 reaches the caller beside libcurl's
    // words.
    answer.replyCode = static_cast<int>(transfer.HttpStatus());
    answer.sent = result == CURLE_OK;
    if (!answer.sent) {
        answer.failure = curl_easy_strerror(result);
    }
    return answer;
}

}  // namespace gavelon
