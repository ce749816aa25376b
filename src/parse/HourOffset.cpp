#include "parse/HourOffset.h"

namespace gavelon {

std::atomic<int> HourOffset{8};

}  // namespace gavelon
