// UIManager_GetUIClass: the screen factory. GetUIClass(name) makes a new
// instance of the screen class registered under the name, or none for an
// empty name, a name not in the table, or a name whose screen class this
// build does not have yet. The table lists every screen of the application
// in its fixed order; a name -> index map is built on first use.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/UIBase.h"

namespace qipan {

class UIManager_GetUIClass {
public:
    using Maker = std::function<std::unique_ptr<UIBase>()>;
    struct Entry {
        std::string name;
        Maker make;  // empty while the screen class is not built
    };

    UIManager_GetUIClass();

    std::unique_ptr<UIBase> GetUIClass(std::string_view name);

    // The table in its order.
    const std::vector<Entry>& Table() const { return table_; }
    // Index of the name in the table, or none.
    std::optional<std::size_t> IndexOf(std::string_view name);
    // Whether this build has the screen class of the name.
    bool HasMaker(std::string_view name);
    // Replaces the maker of a name that is in the table (tests, later screens).
    bool SetMaker(std::string_view name, Maker make);

private:
    std::vector<Entry> table_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace qipan
