#pragma once

#include <stdexcept>
#include <string>

namespace qipan::platform {

// Thrown when a native library cannot be loaded or an entry point is missing.
// It is the one failure that is meant to leave the call that hit it.
class NativeBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qipan::platform
