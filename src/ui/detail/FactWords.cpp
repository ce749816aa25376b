/*
 * Turns stored codes and counts into short display texts; the fixed words are looked up through
 * Tr, under the one translation context it names.
 */
#include "ui/detail/FactWords.h"

#include <QCoreApplication>

#include "base/AuctionItem.h"

namespace gavelon {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FactWords", text);
}

}  // namespace

QString SampleSourceWords(SampleSource source) {
    switch (source) {
        case SampleSource::Page:
            return Tr("page");
        case SampleSource::Api:
            return Tr("API");
        case SampleSource::Unknown:
            break;
    }
    return {};
}

// Any value but 0 and 1, a negative one included, reads as no reserve.
QString ReserveWords(int reserveMet) {
    switch (reserveMet) {
        case 0:
            return Tr("No");
        case 1:
            return Tr("Yes");
        default:
            return Tr("No Reserve");
    }
}

QString BidCountWords(int count) {
    return count >= 0 ? QString::number(count) : Tr("N/A");
}

// A number that matches no AuctionResult falls past the switch and gives the same empty text as
// Unknown.
QString ResultWords(int result) {
    switch (static_cast<AuctionResult>(result)) {
        case AuctionResult::Sold:
            return Tr("Sold");
        case AuctionResult::NotSold:
            return Tr("Not sold");
        case AuctionResult::Bought:
            return Tr("Bought");
        case AuctionResult::Unknown:
            break;
    }
    return {};
}

}  // namespace gavelon
