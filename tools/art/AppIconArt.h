// AppIconArt: the program's icon for the desktop (menu entry, window, icon
// theme): a rounded tile of board wood with a corner of grid, a black and a
// white stone and a red carved general, drawn at any size from one design
// of 512 units.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Surface.h"

namespace qipan::art {

class AppIconArt {
public:
    // The sizes the hicolor icon theme wants for an application icon.
    static const std::vector<int>& ThemeSizes();
    // The icon at size x size pixels.
    static std::unique_ptr<Surface> Render(int size);
    // Writes root/hicolor/<n>x<n>/apps/<name>.png for every theme size;
    // returns the number of files written.
    static int WriteTheme(const std::filesystem::path& root, const std::string& name);
};

}  // namespace qipan::art
