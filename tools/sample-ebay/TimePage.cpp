/*
 * Builds the official time page: one function turns an instant into a line for each site, and the
 * other sets two given lines into the fixed markup.
 */
#include "TimePage.h"

#include "WallClock.h"

namespace gavelon::sample {

std::string OfficialTimePage(std::int64_t now) {
    // Both lines come from the same instant, so they differ only by their zone.
    return OfficialTimePageWithLines(OfficialTimeLine(WallClockIn(PacificZone, now)),
                                     OfficialTimeLine(WallClockIn(UnitedKingdomZone, now)));
}

std::string OfficialTimePageWithLines(const std::string& usLine, const std::string& ukLine) {
    return "<html><head><title>eBay Official Time</title></head>\r\n<body>\r\n"
           "<h2>eBay Official Time</h2>\r\n<table><tr><td>\r\n"
           "\t<b>eBay.com (eBay Time)</b><br>\r\n<font size=\"2\">" +
           usLine +
           "</font></td></tr>\r\n<tr><td>\r\n"
           "\t<b>eBay UK</b><br>\r\n<font size=\"2\">" +
           ukLine + "</font></td></tr></table>\r\n</body></html>\r\n";
}

}  // namespace gavelon::sample
