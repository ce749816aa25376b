/*
 * Packs item ids into drag data as decimal numbers parted by spaces and reads them back: 12 and 7
 * travel as "12 7".
 */
#include "ui/list/ItemIdsMime.h"

#include <QByteArrayList>

namespace gavelon {

std::unique_ptr<QMimeData> MakeItemIdsMime(const std::vector<std::int64_t>& itemIds) {
    QByteArrayList parts;
    for (const std::int64_t itemId : itemIds) {
        parts << QByteArray::number(static_cast<qint64>(itemId));
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(ItemIdsMimeType), parts.join(' '));
    return data;
}

std::vector<std::int64_t> ReadItemIdsMime(const QMimeData& data) {
    std::vector<std::int64_t> itemIds;
    // Without this format the data is empty, and an empty part is no number, so no id results.
    for (const QByteArray& part : data.data(QLatin1String(ItemIdsMimeType)).split(' ')) {
        bool number = false;
        const qint64 itemId = part.toLongLong(&number);
        if (number) {
            itemIds.push_back(itemId);
        }
    }
    return itemIds;
}

}  // namespace gavelon
