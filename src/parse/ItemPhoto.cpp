#include "parse/ItemPhoto.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "base/PhotoAddress.h"
#include "base/Utf8.h"
#include "parse/DetailsTodayData.h"
#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

using nlohmann::json;

constexpr std::wstring_view OpenGraphImage = L"og:image";
// A meta tag is short: a mark further from its tag's start than this is no attribute of it.
constexpr std::size_t LongestMetaTag = 4096;
// How many og:image marks are looked at: the head names the photo once, scripts may quote it.
constexpr int OpenGraphTries = 16;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Between attributes a "/" stands for nothing; inside an unquoted value it is part of it.
bool IsTagSpace(char c) {
    return IsSpace(c) || c == '/';
}

struct Attribute {
    std::string_view lowerName;
    std::wstring value;
};

// Reads the attribute at `at` inside a tag ending at `end`, quoted or not; moves `at` past it.
std::optional<Attribute> NextAttribute(const LoweredPage& page, std::size_t& at, std::size_t end) {
    const std::string_view lowered = page.Lowered();
    while (at < end && IsTagSpace(lowered[at])) {
        ++at;
    }
    const std::size_t nameStart = at;
    while (at < end && !IsTagSpace(lowered[at]) && lowered[at] != '=') {
        ++at;
    }
    if (at == nameStart) {
        return std::nullopt;
    }
    Attribute attribute{lowered.substr(nameStart, at - nameStart), {}};
    if (at >= end || lowered[at] != '=') {
        return attribute;
    }
    ++at;
    std::size_t valueStart = at;
    std::size_t valueEnd = at;
    if (at < end && (lowered[at] == '"' || lowered[at] == '\'')) {
        const char quote = lowered[at];
        valueStart = at + 1;
        valueEnd = lowered.find(quote, valueStart);
        if (valueEnd == NotFound || valueEnd > end) {
            valueEnd = end;
        }
        at = valueEnd + 1;
    } else {
        while (at < end && !IsSpace(lowered[at])) {
            ++at;
        }
        valueEnd = at;
    }
    attribute.value = std::wstring(page.Text().substr(valueStart, valueEnd - valueStart));
    return attribute;
}

// The content of the meta tag around the mark at `mark`, when that tag's property (or name)
// is og:image.
std::optional<std::wstring> OpenGraphContent(const LoweredPage& page, std::size_t mark) {
    const std::string_view lowered = page.Lowered();
    const std::size_t from = mark > LongestMetaTag ? mark - LongestMetaTag : 0;
    const std::size_t open = lowered.rfind('<', mark);
    if (open == NotFound || open < from || lowered.substr(open, 5) != "<meta" ||
        lowered.find('>', open) < mark) {
        return std::nullopt;
    }
    const std::size_t end = std::min(lowered.find('>', mark), lowered.size());
    bool named = false;
    std::optional<std::wstring> content;
    std::size_t at = open + 5;
    while (const auto attribute = NextAttribute(page, at, end)) {
        if (attribute->lowerName == "property" || attribute->lowerName == "name") {
            named = named || LowerAscii(attribute->value) == OpenGraphImage;
        } else if (attribute->lowerName == "content") {
            content = attribute->value;
        }
    }
    return named ? content : std::nullopt;
}

std::wstring ReadOpenGraphImage(const LoweredPage& page) {
    std::size_t mark = page.Find(OpenGraphImage);
    for (int tries = 0; tries < OpenGraphTries && mark != NotFound; ++tries) {
        if (auto content = OpenGraphContent(page, mark)) {
            DecodeAllCharacterReferences(*content);
            if (std::wstring usable = UsablePhotoAddress(*content); !usable.empty()) {
                return usable;
            }
        }
        mark = page.Find(OpenGraphImage, mark + OpenGraphImage.size());
    }
    return {};
}

// The first usable address in a JSON-LD image: a text, an ImageObject, or a list of either.
std::wstring ImageIn(const json& image) {
    if (image.is_string()) {
        std::wstring named = FromUtf8(image.get<std::string>());
        DecodeAllCharacterReferences(named);
        return UsablePhotoAddress(named);
    }
    if (image.is_object()) {
        // A url is a text; read as an image again, nesting as deep as the page goes would
        // outrun the stack.
        for (const char* key : {"url", "contentUrl"}) {
            if (const auto found = image.find(key); found != image.end() && found->is_string()) {
                if (std::wstring address = ImageIn(*found); !address.empty()) {
                    return address;
                }
            }
        }
        return {};
    }
    if (image.is_array()) {
        for (const json& entry : image) {
            // A list in a list is no ImageObject.
            if (std::wstring address = entry.is_array() ? L"" : ImageIn(entry); !address.empty()) {
                return address;
            }
        }
    }
    return {};
}

std::wstring ReadProductImage(const LoweredPage& page) {
    const auto product = FindProductJsonLd(page);
    if (!product) {
        return {};
    }
    const std::wstring_view block =
        page.Text().substr(product->begin, product->end - product->begin);
    const std::size_t start = block.find(L'>');
    if (start == std::wstring_view::npos) {
        return {};
    }
    const json data = json::parse(ToUtf8(block.substr(start + 1)), nullptr, false);
    // The block is the Product itself, or a list of things with the Product among them. Looked
    // at in place: a copy of a block nested deep would recurse as deep.
    const auto productImage = [](const json& thing) -> std::optional<std::wstring> {
        if (!thing.is_object()) {
            return std::nullopt;
        }
        const auto type = thing.find("@type");
        const auto image = thing.find("image");
        if (type == thing.end() || !type->is_string() || *type != "Product" ||
            image == thing.end()) {
            return std::nullopt;
        }
        return ImageIn(*image);
    };
    if (!data.is_array()) {
        return productImage(data).value_or(std::wstring());
    }
    for (const json& thing : data) {
        if (auto address = productImage(thing)) {
            return *address;
        }
    }
    return {};
}

}  // namespace

std::wstring ReadPhotoAddress(const LoweredPage& page) {
    std::wstring address = ReadOpenGraphImage(page);
    return address.empty() ? ReadProductImage(page) : address;
}

}  // namespace gavelon
