/*
 * Maps reader faults and file failures to string table rows by adding the enum value to a first
 * row, then fills the row through GameFileActions::Format. The enum order is therefore part of the
 * string table's layout.
 */
#include "screens/GameFileFaultText.h"

#include <array>

#include "screens/GameFileActions.h"

namespace qipan {

namespace {

// In the order of GameFileFault: rows 480 on.
constexpr std::uint32_t kFirstFaultRow = 480;
// In the order of GameFileStore::Failure::Kind: rows 520 on.
constexpr std::uint32_t kFirstFailureRow = 520;
// Counts the kinds from the last one, so System has to stay at the end of the enum.
constexpr std::size_t kFailureKinds =
    static_cast<std::size_t>(GameFileStore::Failure::Kind::System) + 1;

}  // namespace

// A fault with value 3 gives row 483. The assertion leaves room for 40 faults, rows 480 to 519.
std::uint32_t FaultStringId(notation::GameFileFault fault) {
    static_assert(kFirstFaultRow + notation::kGameFileFaults <= kFirstFailureRow,
                  "the fault rows run into the failure rows");
    return kFirstFaultRow + static_cast<std::uint32_t>(fault);
}

// Ten kinds fit, so the last usable row is 529.
std::uint32_t FailureStringId(GameFileStore::Failure::Kind kind) {
    static_assert(kFailureKinds <= 10, "the failure rows run out");
    return kFirstFailureRow + static_cast<std::uint32_t>(kind);
}

std::string FaultText(const notation::GameFileError& error) {
    return GameFileActions::Format(FaultStringId(error.fault), error.args);
}

std::string FailureText(const GameFileStore::Failure& failure) {
    return GameFileActions::Format(FailureStringId(failure.kind), {failure.detail});
}

}  // namespace qipan
