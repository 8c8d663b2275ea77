// The fuzzer links the table reader alone: the platform log, which the
// column helpers write warnings to, is a no-op here.
#include "platform/log/Logger.h"

namespace qipan::platform::Log {

void Info(std::string_view) {}
void Warning(std::string_view) {}
void Error(std::string_view) {}

}  // namespace qipan::platform::Log
