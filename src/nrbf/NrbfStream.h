// NrbfStream: the objects of one serialized stream, by id, with the id of the
// root object. Made by NrbfReader; references between objects are left as
// ids, to be followed with Find.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "nrbf/NrbfObject.h"

namespace qipan::nrbf {

class NrbfStream {
public:
    std::int32_t RootId() const { return rootId_; }
    // The object with that id, or null when the stream has none.
    const NrbfObject* Find(std::int32_t id) const;
    const NrbfObject* Root() const { return Find(rootId_); }
    const std::vector<NrbfObject>& Objects() const { return objects_; }

    void SetRootId(std::int32_t id) { rootId_ = id; }
    // False when an object with the same id is already present.
    bool Add(NrbfObject object);

private:
    std::int32_t rootId_ = 0;
    std::vector<NrbfObject> objects_;
    std::unordered_map<std::int32_t, std::size_t> byId_;
};

}  // namespace qipan::nrbf
