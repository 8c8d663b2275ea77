// The values a message carries: a list of tagged values of any type
// (integers, booleans, enumerations, text, records such as MessageInfo).
#pragma once

#include <any>
#include <vector>

namespace qipan {

using MessageContent = std::vector<std::any>;

}  // namespace qipan
