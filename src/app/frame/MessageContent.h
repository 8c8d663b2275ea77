// The values a message carries: a list of tagged values of any type
// (integers, booleans, enumerations, text, records such as MessageInfo).
#pragma once

#include <any>
#include <cstddef>
#include <vector>

namespace qipan {

using MessageContent = std::vector<std::any>;

// The element at `index` as a T, or null when the array is shorter or the
// element holds another type: handlers read their content through this
// instead of a cast that throws.
template <class T>
const T* ContentAt(const MessageContent& content, std::size_t index) {
    if (index >= content.size()) {
        return nullptr;
    }
    return std::any_cast<T>(&content[index]);
}

}  // namespace qipan
