// ContactSheet: one PNG showing every picture of a catalog on a checkered
// ground with its name, for looking the art over.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Surface.h"

namespace qipan::art {

class ContactSheet {
public:
    // Writes the sheet of the pictures whose names contain `filter` ("" = all;
    // several parts separated by '|' choose the pictures that contain any).
    static void Write(const Catalog& catalog, const std::vector<std::unique_ptr<Surface>>& pictures,
                      const std::filesystem::path& file, const std::string& filter, int cell);
};

}  // namespace qipan::art
