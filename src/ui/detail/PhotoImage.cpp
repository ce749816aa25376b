#include "ui/detail/PhotoImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "core/photo/PhotoFiles.h"

namespace gavelon {
namespace {

// A photo wider or higher than this would take hundreds of megabytes once decoded; eBay's
// largest are 1600 pixels.
constexpr int LargestSide = 8000;

struct KindName {
    const char* qtFormat;
    std::string_view suffix;
};
constexpr KindName Kinds[] = {
    {"jpeg", "jpg"}, {"jpg", "jpg"},   {"png", "png"},
    {"gif", "gif"},  {"webp", "webp"}, {"bmp", "bmp"},
};

bool FitsInSize(const QSize size) {
    return size.isValid() && size.width() <= LargestSide && size.height() <= LargestSide;
}

}  // namespace

std::optional<std::string> ReadableImageKind(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const KindName* kind = nullptr;
    for (const KindName& candidate : Kinds) {
        kind = format == candidate.qtFormat ? &candidate : kind;
    }
    if (kind == nullptr || !FitsInSize(reader.size())) {
        return std::nullopt;
    }
    // Only a whole image counts: the header of one with broken data after it does not.
    if (reader.read().isNull()) {
        return std::nullopt;
    }
    return std::string(kind->suffix);
}

QImage LoadPhotoToFit(const std::filesystem::path& file, QSize box) {
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!FitsInSize(size)) {
        return {};
    }
    if (size.width() > box.width() || size.height() > box.height()) {
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    }
    return reader.read();
}

}  // namespace gavelon
