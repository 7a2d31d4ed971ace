/*
 * Decodes a PNG through libpng into 8-bit RGBA and hands it to a callback band by band, from one
 * buffer that each band overwrites. Reader owns the file, the libpng structs and that buffer, so
 * every early return, including the one libpng's errors jump to, releases them. The format
 * conversions have to be set after the header is read and before png_read_update_info.
 */
#include "png_rows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace eng {

namespace {

struct Reader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Kept here rather than in locals, which a jump back from libpng may clobber.
    std::vector<unsigned char> rows;
    png_uint_32 w = 0, h = 0, y = 0;
    int bandRows = 1;
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

void quietWarning(png_structp, png_const_charp) {}

}  // namespace

bool readPngRows(const std::string& path, int bandRows,
                 const std::function<void(const unsigned char* rgba, int width, int firstRow, int rows)>& band) {
    Reader r;
    // A band of zero rows would never advance the loop below.
    r.bandRows = std::max(1, bandRows);
    r.file = std::fopen(path.c_str(), "rb");
    if (!r.file) return false;
    unsigned char sig[8];
    if (std::fread(sig, 1, 8, r.file) != 8 || png_sig_cmp(sig, 0, 8) != 0) return false;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (!r.png) return false;
    r.info = png_create_info_struct(r.png);
    if (!r.info) return false;
    if (setjmp(png_jmpbuf(r.png))) return false;  // libpng's errors land here
    png_init_io(r.png, r.file);
    // The signature check has already consumed these 8 bytes.
    png_set_sig_bytes(r.png, 8);
    png_read_info(r.png, r.info);
    r.w = png_get_image_width(r.png, r.info);
    r.h = png_get_image_height(r.png, r.info);
    const int colour = png_get_color_type(r.png, r.info);
    // Interlaced rows are complete only after several passes over the image, which one band buffer
    // can't hold.
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) return false;
    // Everything to 8-bit RGBA.
    png_set_strip_16(r.png);
    png_set_packing(r.png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(r.png);
        png_set_gray_to_rgb(r.png);
    }
    const bool transparency = png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    if (transparency) png_set_tRNS_to_alpha(r.png);
    // Pixels without alpha get an opaque fourth byte, or the row size check below would fail.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != size_t(r.w) * 4) return false;
    r.rows.resize(size_t(r.w) * 4 * size_t(r.bandRows));
    for (r.y = 0; r.y < r.h;) {
        // The last band may be short: 10 rows in bands of 4 arrive as 4, 4 and 2, with firstRow 0,
        // 4 and 8.
        const png_uint_32 n = std::min<png_uint_32>(png_uint_32(r.bandRows), r.h - r.y);
        for (png_uint_32 i = 0; i < n; ++i) png_read_row(r.png, r.rows.data() + size_t(i) * size_t(r.w) * 4, nullptr);
        band(r.rows.data(), int(r.w), int(r.y), int(n));
        r.y += n;
    }
    return true;
}

}  // namespace eng
