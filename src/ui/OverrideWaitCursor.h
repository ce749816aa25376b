#pragma once

#include "core/WatchListPorts.h"

namespace gavelon {

// The application-wide busy cursor; Begin and End pair up and may nest.
class OverrideWaitCursor : public WaitCursor {
public:
    void Begin() override;
    void End() override;
};

}  // namespace gavelon
