#pragma once

#include <QMimeData>

#include <cstdint>
#include <memory>
#include <vector>

namespace gavelon {

// Rows dragged from the grid carry their items' ids; only this program reads them.
inline constexpr char ItemIdsMimeType[] = "application/x-gavelon-item-ids";

std::unique_ptr<QMimeData> MakeItemIdsMime(const std::vector<std::int64_t>& itemIds);
// Empty when the data carries no ids.
std::vector<std::int64_t> ReadItemIdsMime(const QMimeData& data);

}  // namespace gavelon
