#pragma once

#include <string>

#include "engine/display/PictureBands.hpp"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// A PNG file read in bands, as four bytes a pixel whatever its colours are stored as.
class PngBands final : public PictureBands {
public:
    /// Throws a `FileError` that names the file when it is no PNG, is larger than a picture may be,
    /// or is interlaced, which cannot be read in bands.
    PngBands(std::string bytes, const std::string& file);

    PixelSize size() const { return size_; }
    Pixels next() override;

private:
    /// Freed even when the constructor throws.
    struct Reader {
        Reader();
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    static void readBytes(png_struct_def* png, unsigned char* data, std::size_t length);
    [[noreturn]] void fail(const char* problem) const;

    std::string bytes_;
    std::size_t consumed_ = 0;
    std::string file_;
    Reader reader_;
    PixelSize size_;
    Alpha alpha_ = Alpha::straight;
    int rowsRead_ = 0;
};

}  // namespace engine
