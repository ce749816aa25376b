#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/AuctionItem.h"

namespace gavelon::inspect {

std::string Text(std::wstring_view text);

// The members under their own names; numbers as numbers, texts as UTF-8.
nlohmann::json ItemToJson(const AuctionItem& item);

// Writes one JSON object and a line feed to standard output.
void PrintJson(const nlohmann::json& object);

}  // namespace gavelon::inspect
