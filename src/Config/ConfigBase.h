// ConfigBase<T>: a table of rows of class T by their unsigned key, in the
// order they were added (the stored order). Rows are shared: a row taken
// from a table stays valid after the table is replaced.
//
// AddData keeps the first row of a key and ignores later ones and null.
// GetDataList builds its list on the first call and returns that same list
// ever after (rows added later are not in it). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Config/ConfigDataBase.h"

namespace qipan {

template <class T>
class ConfigBase {
public:
    using Row = T;
    using RowList = std::vector<std::shared_ptr<const T>>;

    virtual ~ConfigBase() = default;

    void AddData(std::shared_ptr<T> data) {
        if (!data) {
            return;
        }
        const std::uint32_t key = data->Key();
        if (m_Datas.count(key) != 0) {
            return;
        }
        m_Datas.emplace(key, data);
        order_.push_back(std::move(data));
    }

    // The row of that key, or null.
    std::shared_ptr<const T> GetData(std::uint32_t key) const {
        const auto it = m_Datas.find(key);
        return it == m_Datas.end() ? nullptr : it->second;
    }

    const RowList& GetDataList() const {
        if (!_list) {
            _list.emplace(order_.begin(), order_.end());
        }
        return *_list;
    }

    void DeserializeDataMember() {
        for (const std::shared_ptr<T>& row : order_) {
            row->DeserializeMember();
        }
    }

    std::size_t Count() const { return order_.size(); }

protected:
    ConfigBase() = default;

private:
    std::unordered_map<std::uint32_t, std::shared_ptr<T>> m_Datas;
    std::vector<std::shared_ptr<T>> order_;
    mutable std::optional<RowList> _list;
};

}  // namespace qipan
