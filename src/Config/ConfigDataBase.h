// ConfigDataBase: the base of every row class of the configuration tables.
#pragma once

#include <cstdint>

namespace qipan {

class ConfigDataBase {
public:
    virtual ~ConfigDataBase() = default;

    // The row's key; every row class returns its ID column.
    virtual std::uint32_t Key() const { return 0; }
    // The fix-up that runs once on each row after loading.
    virtual void DeserializeMember() {}

protected:
    ConfigDataBase() = default;
    ConfigDataBase(const ConfigDataBase&) = default;
    ConfigDataBase& operator=(const ConfigDataBase&) = default;
};

}  // namespace qipan
