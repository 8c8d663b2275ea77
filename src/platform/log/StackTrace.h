#pragma once

#include <string>

namespace qipan::platform {

// The current call stack as text, one frame per line, innermost first.
// `skipFrames` frames above the caller of this function are left out as well
// (0 keeps the caller as the first line). Names need symbols in the dynamic
// table (link with -rdynamic); otherwise a frame reads as module and offset.
std::string CaptureStackTrace(int skipFrames = 0);

}  // namespace qipan::platform
