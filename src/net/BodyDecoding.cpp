#include "net/BodyDecoding.h"

#include "core/Utf8.h"
#include "net/Inflate.h"
#include "net/Latin1.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

// Only these two spellings count; a page that declares UTF-8 otherwise stays as it is.
bool DeclaresUtf8(const std::wstring& page) {
    return page.find(L"charset=utf-8") != std::wstring::npos ||
           page.find(L"charset=UTF-8") != std::wstring::npos;
}

}  // namespace

int DecodeBody(std::string_view bytes, std::string_view contentEncoding, std::wstring& page) {
    page.clear();
    if (bytes.size() > MaxPageBytes) {
        return PageStatus::OutOfMemory;
    }
    int status = PageStatus::Complete;
    if (contentEncoding.empty()) {
        AppendLatin1UntilZero(bytes, page);
    } else {
        status = InflateInto(bytes, page);
    }
    if (DeclaresUtf8(page)) {
        page = FromUtf8(NarrowLatin1(page));
    }
    return status;
}

}  // namespace gavelon
