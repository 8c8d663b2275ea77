// ConfigConst: the path pattern of the table resources. The other constants
// serve the tools that author tables from spreadsheets; the game reads only
// ConfigLoadPath.
#pragma once

namespace qipan {

struct ConfigConst {
    static constexpr const char* ConfigLoadPath = "Config/{0}";
    static constexpr const char* ConfigResourcesPath = "Assets/Resources/Config/";
    static constexpr const char* ConfigExcelPath = "Assets/ConfigFrame/Sample/Excel";
    static constexpr const char* ConfigScriptsPath = "Assets/ConfigScripts/";
    static constexpr const char* LevelPath = "Assets/ConfigFrame/Sample/Level";
    static constexpr const char* CnLevelPath = "Assets/ConfigFrame/Sample/CnLevel";
    static constexpr const char* ConfigClassName = "Assets.Config.{0}";
};

}  // namespace qipan
