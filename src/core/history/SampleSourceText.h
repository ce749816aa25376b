#pragma once

#include <string_view>

#include "core/history/PriceHistory.h"

namespace gavelon {

// How a sample's source is shown: nothing when it is not known.
inline std::wstring_view SampleSourceText(SampleSource source) {
    switch (source) {
        case SampleSource::Page:
            return L"page";
        case SampleSource::Api:
            return L"API";
        case SampleSource::Unknown:
            break;
    }
    return {};
}

}  // namespace gavelon
