// Files of the Config tests: the reader fixtures written by a .NET
// BinaryFormatter, their JSON sources, the shipped table sources and the
// tables the build wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qipan::test {

inline std::filesystem::path ConfigFixtures() {
    return std::filesystem::path(QIPAN_TEST_SOURCE_DIR) / "tests/Config/fixtures";
}
inline std::filesystem::path ConfigFixtureSources() {
    return std::filesystem::path(QIPAN_TEST_SOURCE_DIR) / "tests/Config/sources";
}
inline std::filesystem::path ShippedTableSources() {
    return std::filesystem::path(QIPAN_TEST_SOURCE_DIR) / "assets/tables";
}
inline std::filesystem::path BuiltTables() {
    return std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets/Config";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the fixture tables (every file but the README).
inline std::vector<std::string> FixtureNames() {
    return {"AILevelData", "BigLevelData_1",   "ConstStringData", "RuleData_1",
            "RuleData_2",  "SmallLevelData_1", "TestConfigData"};
}

}  // namespace qipan::test
