#include "Config/ConfigLoadTool.h"

#include <fmt/format.h>

#include "Config/ConfigConst.h"
#include "Config/ConfigManager.h"

namespace qipan {

std::string ConfigLoadTool::ResourceName(std::string_view rowClass, GameType gameType) {
    std::string name(rowClass);
    if (gameType != GameType::Null) {
        // The enum's number is part of the resource name, so renumbering GameType would break the
        // lookup.
        name += "_" + std::to_string(static_cast<int>(gameType));
    }
    return fmt::format(fmt::runtime(ConfigConst::ConfigLoadPath), name);
}

std::shared_ptr<const std::vector<std::uint8_t>> ConfigLoadTool::LoadBytes(
    const std::string& resource) {
    // The full path: the resource names carry the "Config/" prefix already.
    return ConfigManager::Instance().LoadResource(resource);
}

}  // namespace qipan
