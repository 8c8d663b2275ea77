// HintData: one parsed hint. "a#b#c" gives the main text a, the picture b
// and the second text c; a text with no "#" or a single one is the main
// text whole.
#pragma once

#include <string>

namespace qipan {

struct HintData {
    std::string info;
    std::string iconName;
    std::string info2;

    static HintData Parse(const std::string& text) {
        HintData data;
        if (text.empty()) {
            return data;
        }
        const std::size_t first = text.find('#');
        const std::size_t last = text.rfind('#');
        if (first == std::string::npos || first == last) {
            data.info = text;
            return data;
        }
        data.info = text.substr(0, first);
        data.iconName = text.substr(first + 1, last - first - 1);
        data.info2 = text.substr(last + 1);
        return data;
    }
};

}  // namespace qipan
