/*
 * Finds objects by id through vector indexes, which stay right as the vector grows.
 */
#include "nrbf/NrbfStream.h"

namespace qipan::nrbf {

// The pointer holds only until the next Add, which may reallocate.
const NrbfObject* NrbfStream::Find(std::int32_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &objects_[it->second];
}

bool NrbfStream::Add(NrbfObject object) {
    if (!byId_.emplace(object.id, objects_.size()).second) {
        return false;
    }
    objects_.push_back(std::move(object));
    return true;
}

}  // namespace qipan::nrbf
