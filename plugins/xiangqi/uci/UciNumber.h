// Whole numbers as the UCI commands give them: optional sign, decimal digits
// only (no exponent, no fraction, no trailing letters). With `saturate` a
// value beyond the maximum is taken as that maximum (a very long "movetime"
// is a very long think); otherwise it is refused like one below the minimum.
#pragma once

#include <string>
#include <string_view>

namespace qipan::xiangqi {

enum class NumberFault { None, Missing, NotWhole, TooSmall, TooLarge };

NumberFault ParseWholeNumber(std::string_view text, long long min, long long max, long long& value,
                             bool saturate = false);

// "needs a whole number >= 1, got '1e3'", for info strings.
std::string NumberComplaint(NumberFault fault, std::string_view text, long long min, long long max);

}  // namespace qipan::xiangqi
