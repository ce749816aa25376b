#pragma once

#include <string>

#include "parse/MarkerSearch.h"

namespace gavelon {

// The address of the item's photo that a cleaned item page names, in any layout: its
// `<meta property="og:image" content="…">` first, else the `image` of its JSON-LD Product
// block (a text, a list of texts, or an ImageObject's url or contentUrl). References decoded
// and the address made usable (UsablePhotoAddress); empty when the page names none that is.
std::wstring ReadPhotoAddress(const LoweredPage& page);

}  // namespace gavelon
