// OnScheduler: what a scheduler entry runs. Made from (object, member
// function), two callbacks are equal when they name the same member of the
// same object, even when made anew.
#pragma once

#include "platform/core/Callback.h"

namespace qipan {

using OnScheduler = platform::Callback;

}  // namespace qipan
