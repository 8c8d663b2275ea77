/*
 * Returns the product name and version that the build passes in as macros; compilation stops if
 * either is undefined.
 */
#include "platform/system/ProductInfo.h"

#ifndef QIPAN_PRODUCT_NAME
#error "QIPAN_PRODUCT_NAME must be defined by the build"
#endif
#ifndef QIPAN_VERSION
#error "QIPAN_VERSION must be defined by the build"
#endif

namespace qipan::platform {

std::string_view ProductName() {
    return QIPAN_PRODUCT_NAME;
}
std::string_view ProductVersion() {
    return QIPAN_VERSION;
}

}  // namespace qipan::platform
