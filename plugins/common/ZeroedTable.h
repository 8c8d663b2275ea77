// AllocateZeroed: a hash table's entries as zeroed memory from calloc. A
// table this large comes as fresh pages the system zeroes on first touch,
// so making an engine (on the game's main thread) writes none of it; the
// searches touch what they use. When the system refuses the size asked, the
// count is halved until it grants one (one entry at least); the count granted
// is written back. The caller owns the memory and gives it back with free.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace qipan::engines {

template <class Entry>
Entry* AllocateZeroed(std::size_t& count) {
    Entry* entries = nullptr;
    while ((entries = static_cast<Entry*>(std::calloc(count, sizeof(Entry)))) == nullptr &&
           count > 1) {
        count /= 2;
    }
    if (entries == nullptr) {
        throw std::bad_alloc();
    }
    return entries;
}

}  // namespace qipan::engines
