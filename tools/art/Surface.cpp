/*
 * Wraps a Cairo image with its drawing context and reads the result back as a PNG or as single
 * pixels. The constructor either gives a working pair or throws. Both readers flush first, because
 * Cairo may hold back drawing that has not yet reached the image memory.
 */
#include "Surface.h"

#include <stdexcept>

namespace qipan::art {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
    // Cairo reports failure through the status of an error object, not a null pointer, so a
    // negative size shows up here.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " image surface");
    }
}

std::vector<std::uint8_t> Surface::EncodePng() const {
    cairo_surface_flush(surface_.get());
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_.get(), AppendBytes, &bytes) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

Surface::Pixel Surface::At(int x, int y) const {
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const auto* p = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
    const int a = static_cast<int>((*p >> 24U) & 0xFFU);
    // Cairo stores colour multiplied by alpha; this undoes it with rounding. With a = 128, a
    // stored 64 gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide
    // by zero.
    auto un = [a](std::uint32_t c) {
        return a == 0 ? 0
                      : static_cast<int>((c * 255U + static_cast<std::uint32_t>(a) / 2U) /
                                         static_cast<std::uint32_t>(a));
    };
    return {un((*p >> 16U) & 0xFFU), un((*p >> 8U) & 0xFFU), un(*p & 0xFFU), a};
}

}  // namespace qipan::art
