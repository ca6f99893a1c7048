#include "engine/display/PngBands.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <fmt/format.h>
#include <png.h>

#include "engine/display/PngChunks.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

namespace {

/// The same limit as a whole picture's, against a forged header.
constexpr png_uint_32 kLongestPngSide = 8192;

/// Rows a band: a large sheet is then held a quarter of a megabyte at a time.
constexpr int kBandRows = 32;

// libpng reports an error by a long jump, so the two calls that may make one stand in functions
// of their own that hold nothing with a destructor.

void failSilently(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

bool readPngHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == 4 * png_get_image_width(png, info);
}

bool readPngRows(png_structp png, png_bytep first, int rows, std::size_t rowBytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int row = 0; row < rows; ++row) {
        png_read_row(png, first + row * rowBytes, nullptr);
    }
    return true;
}

}  // namespace

PngBands::Reader::Reader()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignorePngWarning)),
      info(png ? png_create_info_struct(png) : nullptr) {}

PngBands::Reader::~Reader() {
    png_destroy_read_struct(&png, &info, nullptr);
}

PngBands::PngBands(std::string bytes, const std::string& file)
    : bytes_(std::move(bytes)), file_(file) {
    png_structp png = reader_.png;
    if (!reader_.info) fail("there is no memory to read it");
    png_set_user_limits(png, kLongestPngSide, kLongestPngSide);
    // Each chunk's own check still catches damage; the stream's sum would cost as much as
    // inflating.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_read_fn(png, this, readBytes);
    if (!readPngHeader(png, reader_.info)) fail("it is damaged, or interlaced");
    size_ = {static_cast<int>(png_get_image_width(png, reader_.info)),
             static_cast<int>(png_get_image_height(png, reader_.info))};
    if (isGamePng(bytes_)) alpha_ = Alpha::premultiplied;
}

/// Hands libpng the next of the bytes; running out is an error, as a cut-off file is.
void PngBands::readBytes(png_structp png, png_bytep data, std::size_t length) {
    auto& bands = *static_cast<PngBands*>(png_get_io_ptr(png));
    if (bands.bytes_.size() - bands.consumed_ < length) png_error(png, "cut off");
    std::memcpy(data, bands.bytes_.data() + bands.consumed_, length);
    bands.consumed_ += length;
}

Pixels PngBands::next() {
    Pixels band({size_.width, std::min(kBandRows, size_.height - rowsRead_)});
    if (!readPngRows(reader_.png, band.rgba.data(), band.size.height, 4 * band.size.width)) {
        fail("it is damaged");
    }
    rowsRead_ += band.size.height;
    band.alpha = alpha_;
    return band;
}

void PngBands::fail(const char* problem) const {
    throw FileError(fmt::format("Cannot read the picture {} in bands: {}", file_, problem));
}

}  // namespace engine
