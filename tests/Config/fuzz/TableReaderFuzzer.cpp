// libFuzzer entry point: reads any byte string as a table stream, then as
// each of the game's tables. A fault must come out as NrbfError or as no
// table; anything else (a crash, a sanitizer report, a hang, another
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Config/AILevelDataConfig.h"
#include "Config/BigLevelDataConfig.h"
#include "Config/ConfigLoadTool.h"
#include "Config/ConstStringDataConfig.h"
#include "Config/RuleDataConfig.h"
#include "Config/SmallLevelDataConfig.h"
#include "Config/TableReader.h"
#include "nrbf/NrbfError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        qipan::TableReader::Read(bytes);
    } catch (const qipan::nrbf::NrbfError&) {
    }
    std::string error;
    qipan::ConfigLoadTool::FromBytes<qipan::ConstStringDataConfig>(bytes, "fuzz", &error);
    qipan::ConfigLoadTool::FromBytes<qipan::AILevelDataConfig>(bytes, "fuzz", &error);
    qipan::ConfigLoadTool::FromBytes<qipan::BigLevelDataConfig>(bytes, "fuzz", &error);
    qipan::ConfigLoadTool::FromBytes<qipan::SmallLevelDataConfig>(bytes, "fuzz", &error);
    qipan::ConfigLoadTool::FromBytes<qipan::RuleDataConfig>(bytes, "fuzz", &error);
    return 0;
}
