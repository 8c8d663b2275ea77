#pragma once

#include <string_view>

namespace qipan::platform {

// The product name ("Qipan") and version ("0.1.0") the build was made with.
std::string_view ProductName();
std::string_view ProductVersion();

}  // namespace qipan::platform
