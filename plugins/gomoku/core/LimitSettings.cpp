/*
 * Text of name=value pairs is checked against one constant table, whose rows tie a name to its
 * range and to a setter for one SearchLimits field. Parsing and applying are separate steps:
 * ParseLimitSettings checks names and ranges without touching any limits, and ApplyLimitSettings
 * looks the names up again and writes the values. The list of names in error texts is read from
 * the same table, so a new row is at once parsed, applied and listed.
 */
#include "gomoku/core/LimitSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace qipan::gomoku {
namespace {

// Both bounds are inclusive. The setter is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct Field {
    const char* name;
    int64_t min;
    int64_t max;
    void (*set)(SearchLimits&, int64_t);
};

// Held in 64 bits so that kBig * 64 (137438953408) does not overflow.
constexpr int64_t kBig = std::numeric_limits<int32_t>::max();

// The cast checks nothing: a row that uses it needs bounds that fit an int, and its setter must
// get a value already within them.
int Narrow(int64_t v) {
    return static_cast<int>(v);
}

// Names must be unique, since a lookup stops at the first match.
const Field kFields[] = {
    {"depth", 1, 60, [](SearchLimits& l, int64_t v) { l.maxDepth = Narrow(v); }},
    {"nodes", 0, std::numeric_limits<int64_t>::max(),
     [](SearchLimits& l, int64_t v) { l.maxNodes = v; }},
    {"time", 0, 600000, [](SearchLimits& l, int64_t v) { l.timeMs = Narrow(v); }},
    {"vcf", 0, 60, [](SearchLimits& l, int64_t v) { l.vcfDepth = Narrow(v); }},
    {"vcfnodes", 0, kBig * 64, [](SearchLimits& l, int64_t v) { l.vcfNodes = v; }},
    {"vct", 0, 30, [](SearchLimits& l, int64_t v) { l.vctDepth = Narrow(v); }},
    {"vctnodes", 0, kBig * 64, [](SearchLimits& l, int64_t v) { l.vctNodes = v; }},
    {"oppvcf", 0, 60, [](SearchLimits& l, int64_t v) { l.opponentVcfDepth = Narrow(v); }},
    {"oppvct", 0, 30, [](SearchLimits& l, int64_t v) { l.opponentVctDepth = Narrow(v); }},
    {"oppvctnodes", 0, kBig * 64, [](SearchLimits& l, int64_t v) { l.opponentVctNodes = v; }},
    {"noise", 0, 100000, [](SearchLimits& l, int64_t v) { l.noise = Narrow(v); }},
    {"blunder", 0, 100, [](SearchLimits& l, int64_t v) { l.blunderPercent = Narrow(v); }},
    {"branching", 1, 450, [](SearchLimits& l, int64_t v) { l.branching = Narrow(v); }},
    {"leafvcf", 0, 30, [](SearchLimits& l, int64_t v) { l.leafVcfDepth = Narrow(v); }},
    {"leafvcfnodes", 0, kBig, [](SearchLimits& l, int64_t v) { l.leafVcfNodes = v; }},
    {"leafvct", 0, 30, [](SearchLimits& l, int64_t v) { l.leafVctDepth = Narrow(v); }},
    {"leafvctnodes", 0, kBig, [](SearchLimits& l, int64_t v) { l.leafVctNodes = v; }},
    {"lmr", 0, 1, [](SearchLimits& l, int64_t v) { l.lmr = Narrow(v); }},
    {"killers", 0, 1, [](SearchLimits& l, int64_t v) { l.killers = Narrow(v); }},
    {"countermove", 0, 1, [](SearchLimits& l, int64_t v) { l.counterMove = Narrow(v); }},
    {"rfp", 0, 100000, [](SearchLimits& l, int64_t v) { l.reverseFutility = Narrow(v); }},
    {"futility", 0, 100000, [](SearchLimits& l, int64_t v) { l.futility = Narrow(v); }},
    {"lmp", 0, 450, [](SearchLimits& l, int64_t v) { l.lateMovePrune = Narrow(v); }},
    {"fourthree", 0, 1, [](SearchLimits& l, int64_t v) { l.fourThreeWin = Narrow(v); }},
    {"histshift", 0, 31, [](SearchLimits& l, int64_t v) { l.historyShift = Narrow(v); }},
    {"nodevct", 0, 30, [](SearchLimits& l, int64_t v) { l.nodeVctDepth = Narrow(v); }},
    {"nodevctplies", 1, 60, [](SearchLimits& l, int64_t v) { l.nodeVctPlies = Narrow(v); }},
    {"nodevctnodes", 0, kBig, [](SearchLimits& l, int64_t v) { l.nodeVctNodes = v; }},
    {"shorttime", 0, 600000, [](SearchLimits& l, int64_t v) { l.shortTimeMs = Narrow(v); }},
    {"shortbranching", 0, 450, [](SearchLimits& l, int64_t v) { l.shortBranching = Narrow(v); }},
    {"quiesce", 0, 16, [](SearchLimits& l, int64_t v) { l.quiescePlies = Narrow(v); }},
    {"hash", 0, 64, [](SearchLimits& l, int64_t v) { l.hashMegabytes = Narrow(v); }},
};

// The match is exact, with case and spaces counting. The pointer leads into the static table, so
// callers may keep it.
const Field* FindField(std::string_view name) {
    for (const Field& f : kFields) {
        if (name == f.name) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace

// Pairs gather in a local list, so a failure halfway leaves `out` as it was. Repeated names are
// kept in order.
bool ParseLimitSettings(std::string_view text, std::vector<LimitSetting>& out, std::string& error) {
    std::vector<LimitSetting> parsed;
    std::size_t start = 0;
    // With <= an empty part is still read at the end, so empty text and a trailing comma as in
    // "depth=5," are errors.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            error = "setting '" + std::string(part) + "' is not name=value";
            return false;
        }
        const std::string_view name = part.substr(0, equals);
        const std::string_view number = part.substr(equals + 1);
        const Field* field = FindField(name);
        if (field == nullptr) {
            error =
                "unknown setting '" + std::string(name) + "' (known: " + LimitSettingNames() + ")";
            return false;
        }
        int64_t value = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Parsing stops at the first character that is no digit, so "5x" is caught by the end
        // pointer, and a number too big for 64 bits by the error code.
        if (number.empty() || ec != std::errc() || ptr != number.data() + number.size() ||
            value < field->min || value > field->max) {
            error = "setting '" + std::string(name) + "' takes a number in " +
                    std::to_string(field->min) + ".." + std::to_string(field->max) + ", got '" +
                    std::string(number) + "'";
            return false;
        }
        parsed.push_back({std::string(name), value});
        // After the last part this is size + 1, which ends the loop.
        start = end + 1;
    }
    out = std::move(parsed);
    return true;
}

// Later settings win: depth=5 then depth=7 leaves 7. Unknown names are skipped silently, and
// fields not named keep their values.
void ApplyLimitSettings(const std::vector<LimitSetting>& settings, SearchLimits& limits) {
    for (const LimitSetting& s : settings) {
        if (const Field* field = FindField(s.name)) {
            // The list may not come from the parser, so the range is enforced again before the
            // setter narrows the value.
            field->set(limits, std::clamp(s.value, field->min, field->max));
        }
    }
}

std::string LimitSettingNames() {
    std::string names;
    for (const Field& f : kFields) {
        if (!names.empty()) {
            names += ",";
        }
        names += f.name;
    }
    return names;
}

}  // namespace qipan::gomoku
