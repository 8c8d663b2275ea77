// ConfigClassCheck: the class test of a loaded table, whose root object must
// be the table class and whose rows must all be of the row class.
#pragma once

#include "Config/TableData.h"

namespace qipan {

class ConfigClassCheck {
public:
    // Throws nrbf::NrbfError, at the offending record, when the table is not
    // "Assets.Config.<tableClass>" or a row not "Assets.Config.<rowClass>".
    static void Require(const TableData& table, const char* tableClass, const char* rowClass);
};

}  // namespace qipan
