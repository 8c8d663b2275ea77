// HostActivity: the phone's host application as the game reaches it: a
// method called by name with its arguments, giving one answer. The desktop
// program has none; tests plug in a fake. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qipan {

// An argument or an answer of a host call; no value for calls that answer
// nothing.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual HostValue Call(std::string_view method, const std::vector<HostValue>& args) = 0;
};

}  // namespace qipan
