// FontAsset: a font descriptor from the assets folder: the family to find
// through fontconfig and, optionally, a font file to use first. The SDL back
// end resolves it to a face. Shared (std::shared_ptr) by the store and texts.
#pragma once

#include <string>

namespace qipan::platform {

struct FontAsset {
    std::string path;    // asset path it was loaded from, e.g. "Font/Kai"
    std::string family;  // e.g. "LXGW WenKai"
    std::string file;    // optional font file (absolute, or relative to the assets folder)
    std::string style;   // optional style name, e.g. "Regular"
};

}  // namespace qipan::platform
