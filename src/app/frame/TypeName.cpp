#include "app/frame/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qipan {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : type.name();
    // Drop namespaces; template arguments are not expected on singleton types.
    if (const auto pos = name.rfind("::"); pos != std::string::npos) {
        name.erase(0, pos + 2);
    }
    return name;
}

}  // namespace qipan
