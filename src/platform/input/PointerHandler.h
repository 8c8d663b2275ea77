// Moved to platform/events/ (below ui/, whose controls implement the
// handlers); this header keeps older includes working.
#pragma once

#include "platform/events/PointerHandler.h"
