/*
 * Encodes a surface as PNG into memory by giving SDL_image a stream made of callbacks. The
 * stream's two data pointers lead to a byte vector and a position, both locals of SurfaceToPng, so
 * the stream must not be used after that call.
 */
#include "platform/sdl/SurfaceIo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace qipan::platform {
namespace {

// An SDL_RWops that appends what is written to a byte vector.
Sint64 VectorSize(SDL_RWops* ops) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    return static_cast<Sint64>(bytes->size());
}

// With 10 bytes stored, an offset of -4 from the end gives 6. A target before the start fails and
// leaves the position alone; one past the end is allowed, and a later write fills the gap with
// zeros.
Sint64 VectorSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    auto* position = static_cast<std::size_t*>(ops->hidden.unknown.data2);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(*position);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(bytes->size());
    }
    const Sint64 target = base + offset;
    if (target < 0) {
        return -1;
    }
    *position = static_cast<std::size_t>(target);
    return target;
}

// The stream is for writing only, so a read reports no objects.
size_t VectorRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t VectorWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    auto* position = static_cast<std::size_t*>(ops->hidden.unknown.data2);
    const std::size_t length = size * count;
    // Grows only by what is missing: 4 bytes at position 8 of a 10-byte vector overwrite two and
    // extend it to 12.
    if (*position + length > bytes->size()) {
        bytes->resize(*position + length);
    }
    std::memcpy(bytes->data() + *position, data, length);
    *position += length;
    return count;
}

int VectorClose(SDL_RWops*) {
    return 0;
}

}  // namespace

std::vector<std::uint8_t> SurfaceToPng(SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    SDL_RWops ops{};
    ops.size = VectorSize;
    ops.seek = VectorSeek;
    ops.read = VectorRead;
    ops.write = VectorWrite;
    ops.close = VectorClose;
    ops.type = SDL_RWOPS_UNKNOWN;
    ops.hidden.unknown.data1 = &bytes;
    ops.hidden.unknown.data2 = &position;
    // The 0 tells SDL_image not to close the stream, which lives on the stack. On failure, bytes
    // already written are dropped.
    if (surface == nullptr || IMG_SavePNG_RW(surface, &ops, 0) != 0) {
        return {};
    }
    return bytes;
}

}  // namespace qipan::platform
