#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/AuctionItem.h"

namespace gavelon::inspect {

std::string Text(std::wstring_view text);

// The members under their own names; numbers as numbers, texts as UTF-8.
nlohmann::json ItemToJson(const AuctionItem& item);

// "page", "api" or "unknown".
const char* SourceText(SampleSource source);

// "2026-07-21T19:40:00Z"; empty when the instant has no calendar reading.
std::string UtcText(std::int64_t seconds);

// Writes one JSON object and a line feed to standard output.
void PrintJson(const nlohmann::json& object);

}  // namespace gavelon::inspect
