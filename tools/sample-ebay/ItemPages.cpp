/*
 * Assembles the HTML pages by joining strings and returns each one complete. PageStart and PageEnd
 * frame all but the plain 404 page. Between them EnglishItemPage puts one of two bodies, chosen by
 * the item's layout, which give largely the same facts in different markup. A body writes an
 * optional row only when the item has that fact, and a negative amount means it has not.
 * AmountText writes the money in both layouts, so they agree on its form.
 */
#include "ItemPages.h"

namespace gavelon::sample {

namespace {

// & < > and " written as character references.
std::string EscapeHtml(std::string_view text) {
    // A single pass over the input means the "&" of a reference just written is not escaped again.
    // The bytes of characters outside ASCII never equal one of the four, so UTF-8 text passes
    // through unchanged.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The title is escaped here, so callers pass it raw; escaping it beforehand would make the
// references show as text. The page declares UTF-8 but nothing converts to it, so the title must
// already be in that encoding.
std::string PageStart(std::string_view title) {
    return "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
           "<html><head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
           "<title>" +
           EscapeHtml(title) + "</title>\r\n</head>\r\n<body>\r\n";
}

constexpr std::string_view PageEnd = "\r\n</body></html>\r\n";

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// In this layout the item number appears only inside the history link. Both branches of that row
// carry it, and a change that drops the link also takes the number off the page.
std::string ClassicBody(const SampleItem& item, bool unitedStates) {
    const std::string number(item.number);
    std::string body = "<table class=\"vi-details\">\r\n";
    // Zero is a real amount and shows as "US $0.00" on the United States site; only a negative one
    // hides the row.
    if (item.bidCents >= 0) {
        body +=
            "\t<tr><td>Current bid:</td><td id=\"DetailsCurrentBidValue\" "
            "class=\"sectiontitle\"><b>" +
            AmountText(item.bidCents, unitedStates) + "</b></td></tr>\r\n";
    }
    // The second test is not a plain else, because a third state, NotShown, must write no line.
    if (item.reserve == Reserve::Met) {
        body += "\t<tr><td colspan=\"2\">Reserve met</td></tr>\r\n";
    } else if (item.reserve == Reserve::NotMet) {
        body += "\t<tr><td colspan=\"2\">Reserve not met</td></tr>\r\n";
    }
    if (item.buyItNowCents >= 0) {
        body +=
            "\t<tr><td><span>Buy It Now price:</span></td><td nowrap=\"yes\">"
            "<span class=\"sectiontitle\"><b>" +
            AmountText(item.buyItNowCents, unitedStates) + "</b></span></td></tr>\r\n";
    }
    // A listing with purchases gets a link without a count. Otherwise the bid count is the link's
    // text, with the singular for exactly one: "0 bids", "1 bid", "2 bids".
    if (item.purchases) {
        body +=
            "\t<tr><td>History:</td><td><span><a href=\"http://offer.ebay.com/ws/"
            "eBayISAPI.dll?ViewBidsLogin&amp;item=" +
            number + "\">Purchases</a></span></td></tr>\r\n";
    } else {
        body +=
            "\t<tr><td>History:</td><td><a href=\"http://offer.ebay.com/ws/eBayISAPI.dll?"
            "ViewBids&amp;item=" +
            number + "\">" + Text(item.bids) + (item.bids == 1 ? " bid" : " bids") +
            "</a></td></tr>\r\n";
    }
    if (item.quantity > 0) {
        body += "\t<tr><td><span>Quantity:</span></td><td colspan=\"2\">" + Text(item.quantity) +
                " available</td></tr>\r\n";
    }
    body += "</table>\r\n";
    // There are three outcomes: 0 writes "Free", 1250 writes "US $12.50" on the United States
    // site, and a negative amount leaves out the whole block.
    if (item.shippingCents >= 0) {
        const std::string cost =
            item.shippingCents == 0 ? "Free" : AmountText(item.shippingCents, unitedStates);
        body +=
            "<div id=\"ship_1\"><table><tr><th>Cost</th><th>Service</th></tr>"
            "<tr><td class=\"vishipsectdleftborder\">" +
            cost + "</td><td>Standard Delivery</td></tr></table></div>\r\n";
    }
    if (item.payPalRequired) {
        body += "<p>PayPal account required</p>\r\n";
    }
    // The seller goes unchanged into both the link and its label, so the sample has to hold it in
    // a form that fits both, such as "%40" for "@".
    body +=
        "<div class=\"seller\"><a href=\"http://feedback.ebay.com/ws/eBayISAPI.dll?"
        "ViewFeedback&amp;userid=" +
        std::string(item.seller) + "&amp;ftab=AllFeedback\">" + std::string(item.seller) +
        "</a> (<span id=\"feedBackScoreDiv0\">" + std::string(item.feedbackScore) +
        "</span>)<br><span id=\"feedbackPercentage3\">" + std::string(item.feedbackPercent) +
        "</span>% Positive feedback</div>";
    return body;
}

// The number has a row of its own here, since the history row of this layout has no link to hold
// it. The bid and Buy It Now amounts share the class vi-is1-prcp, so the label of the row is what
// tells them apart.
std::string CurrentBody(const SampleItem& item, bool unitedStates) {
    std::string body = "<div id=\"v4-1\" class=\"vi-is\">\r\n<table>\r\n";
    body += "\t<tr><td>Item number:</td><td>" + std::string(item.number) + "</td></tr>\r\n";
    if (item.bidCents >= 0) {
        body +=
            "\t<tr><td>Current bid:</td><td colspan=\"3\" class=\"vi-is-solid\">"
            "<span class=\"vi-is1-prcp\">" +
            AmountText(item.bidCents, unitedStates) + "</span></td></tr>\r\n";
    }
    if (item.reserve == Reserve::Met) {
        body +=
            "\t<tr><td colspan=\"4\"><span class=\"vi-is-rsv\">Reserve met</span></td></tr>\r\n";
    } else if (item.reserve == Reserve::NotMet) {
        body +=
            "\t<tr><td colspan=\"4\"><span class=\"vi-is-rsv\">Reserve not met</span></td>"
            "</tr>\r\n";
    }
    if (item.buyItNowCents >= 0) {
        body +=
            "\t<tr><td>Buy It Now:</td><td class=\"vi-is-solid vi-is-tbll\">"
            "<span class=\"vi-is1-prcp\">" +
            AmountText(item.buyItNowCents, unitedStates) + "</span></td></tr>\r\n";
    }
    if (item.purchases) {
        body += "\t<tr><td>History:</td><td><span class=\"vi-is-misc\">" + Text(item.quantity) +
                " <span>Purchased</span></span></td></tr>\r\n";
    } else {
        body +=
            "\t<tr><td>History:</td><td><span class=\"vi-is-misc\"><span class=\"vi-is-teq\">"
            "<span id=\"v4-27\">" +
            Text(item.bids) + "</span> bids</span></span></td></tr>\r\n";
    }
    if (item.quantity > 0) {
        body += "\t<tr><td>Quantity:</td><td>" + Text(item.quantity) + " available</td></tr>\r\n";
    }
    body += "</table>\r\n";
    // Paid and free shipping differ in markup as well as text: only a positive amount gets the
    // element with the id fshippingcost, and zero gets the word FREE in another element. A
    // negative amount writes neither.
    if (item.shippingCents > 0) {
        body +=
            "<div>Postage: <span id=\"fshippingcost\" class=\"vi-is-sh-srvccost "
            "vi-is-hideelem vi-is-showelem\">" +
            AmountText(item.shippingCents, unitedStates) + "</span></div>\r\n";
    } else if (item.shippingCents == 0) {
        body +=
            "<div class=\"vi-is-clr\"><span class=\"vi-is-tese\">FREE</span> "
            "shipping</div>\r\n";
    }
    if (item.payPalRequired) {
        body += "<p>PayPal account required</p>\r\n";
    }
    // The feedback score is the text of a link here, and the percentage sits in a bare bold tag,
    // where the classic layout gives each an id of its own.
    body += "<div class=\"vi-is-seller\"><a href=\"http://myworld.ebay.com/" +
            std::string(item.seller) + "/?_trksid=p4340.l2559\">" + std::string(item.seller) +
            "</a> (<a href=\"http://feedback.ebay.com/ws/eBayISAPI.dll?ViewFeedback2&amp;"
            "userid=" +
            std::string(item.seller) + "&amp;sspagename=VIP:feedback\">" +
            std::string(item.feedbackScore) + "</a>)<br>Positive feedback:&#160;<b>" +
            std::string(item.feedbackPercent) +
            "%</b><br><a href=\"http://shop.ebay.com/ws/eBayISAPI.dll?seller=" +
            std::string(item.seller) +
            "&amp;_trksid=p4340.l2562\">See other items</a></div>"
            "\r\n</div>";
    return body;
}

}  // namespace

// The amount must be zero or more, which the bodies test before they call; the digit arithmetic
// below relies on it.
std::string AmountText(std::int64_t cents, bool unitedStates) {
    std::string whole = std::to_string(cents / 100);
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // "1234567" gets one at 4, then one at 1, giving "1,234,567". The index is signed because a
    // short number such as "45" starts at -1, which would wrap to a huge value if unsigned.
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), ",");
    }
    const std::int64_t fraction = cents % 100;
    // Adding whole first makes the expression a std::string, so the digits after it are appended
    // as characters. Taking them one at a time keeps the leading zero: 5 cents end in ".05".
    return (unitedStates ? "US $" : "\u00a3") + whole + "." +
           static_cast<char>('0' + fraction / 10) + static_cast<char>('0' + fraction % 10);
}

// The title comes apart from the item, so the caller decides which text the page bears. Any layout
// other than Classic gets the current body.
std::string EnglishItemPage(const SampleItem& item, std::string_view title, bool unitedStates) {
    const std::string body = item.layout == Layout::Classic ? ClassicBody(item, unitedStates)
                                                            : CurrentBody(item, unitedStates);
    return PageStart(title) + body + std::string(PageEnd);
}

// PageStart escapes its own copy of the title, so it is handed the raw text, and the body's copy
// is escaped separately.
std::string NationalItemPage(std::string_view title) {
    return PageStart(title) + "<div class=\"vi-title\">" + EscapeHtml(title) + "</div>" +
           std::string(PageEnd);
}

std::string InvalidItemPage() {
    return PageStart("eBay - Invalid Item") +
           "<div class=\"msg\"><b>Invalid Item</b><br>This item number is not valid. Please "
           "check the number and try again.</div>" +
           std::string(PageEnd);
}

std::string RemovedItemPage(std::string_view number) {
    return PageStart("eBay - Item not available") +
           "<div id=\"v4-3\" class=\"vi-is-msg\">This listing (" + std::string(number) +
           ") has been removed or is no longer available. Please make sure you entered the "
           "right item number.</div>" +
           std::string(PageEnd);
}

// This page skips PageStart and so declares no encoding; its text is plain ASCII, which reads the
// same without one.
std::string NotFoundPage() {
    return "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1>"
           "<p>The requested URL was not found on this server.</p></body></html>\r\n";
}

}  // namespace gavelon::sample
