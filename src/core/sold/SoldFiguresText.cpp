/*
 * Turns sold statistics into JSON text and back. The two directions must agree on key names and on
 * the order within a day, as the reader insists on every key it asks for. A text that fails this
 * gives nullopt, which SoldPrices::Kept treats as no stored answer.
 */
#include "core/sold/SoldFiguresText.h"

#include <nlohmann/json.hpp>

#include "base/Utf8.h"

namespace gavelon {
namespace {

using nlohmann::json;

json SpreadJson(const std::optional<PriceSpread>& spread) {
    if (!spread) {
        // Written as null rather than left out, because the reader's `at` throws on a missing key.
        return nullptr;
    }
    return {{"count", spread->Count}, {"median", spread->Median}, {"q1", spread->Q1},
            {"q3", spread->Q3},       {"min", spread->Min},       {"max", spread->Max}};
}

std::optional<PriceSpread> ReadSpread(const json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    // The values are matched by position, so their order must stay that of PriceSpread's members,
    // whatever the order of keys in the text.
    return PriceSpread{value.at("count").get<int>(),  value.at("median").get<double>(),
                       value.at("q1").get<double>(),  value.at("q3").get<double>(),
                       value.at("min").get<double>(), value.at("max").get<double>()};
}

json DayJson(const CalendarDay& day) {
    // Three plain numbers make a JSON array, which ReadDay takes apart by index.
    return {day.Year, day.Month, day.Day};
}

CalendarDay ReadDay(const json& value) {
    return {value.at(0).get<int>(), value.at(1).get<int>(), value.at(2).get<int>()};
}

}  // namespace

std::string SoldFiguresText(const SoldStatistics& statistics) {
    const json object = {{"sold", statistics.Sold},
                         {"notSold", statistics.NotSold},
                         {"otherCurrency", statistics.OtherCurrency},
                         {"currency", ToUtf8(statistics.Currency)},
                         {"prices", SpreadJson(statistics.Prices)},
                         {"withShipping", SpreadJson(statistics.WithShipping)},
                         {"from", DayJson(statistics.From)},
                         {"to", DayJson(statistics.To)}};
    return object.dump();
}

std::optional<SoldStatistics> ReadSoldFigures(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so one test covers both broken text and other JSON, such as an array.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    // A missing key and a value of the wrong type both throw a json::exception, so one bad field
    // rejects the whole record instead of leaving it half filled.
    try {
        SoldStatistics statistics;
        statistics.Sold = object.at("sold").get<int>();
        statistics.NotSold = object.at("notSold").get<int>();
        statistics.OtherCurrency = object.at("otherCurrency").get<int>();
        statistics.Currency = FromUtf8(object.at("currency").get<std::string>());
        statistics.Prices = ReadSpread(object.at("prices"));
        statistics.WithShipping = ReadSpread(object.at("withShipping"));
        statistics.From = ReadDay(object.at("from"));
        statistics.To = ReadDay(object.at("to"));
        return statistics;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace gavelon
