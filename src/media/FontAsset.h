// FontAsset: a font as the packaged assets describe it: the family and the
// font file to draw with.
#pragma once

#include <string>

namespace qipan {

struct FontAsset {
    std::string name;
    std::string family;
    std::string file;
};

}  // namespace qipan
