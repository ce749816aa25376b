#pragma once

#include <string>

#include "core/exchange/ListImport.h"

namespace gavelon {

// Why a file was not imported, in the words the window's English uses.
std::string ImportRefusalText(const ImportRefusal& refusal);

}  // namespace gavelon
