// Reading a PNG a band of rows at a time, so a big sprite sheet is never
// held whole in memory (engine-internal).
#pragma once

#include <functional>
#include <string>

namespace eng {

// Calls `band` with each run of up to `bandRows` rows, top to bottom, as
// packed RGBA bytes (width * 4 per row). False if the file can't be read
// this way (missing, not a PNG, interlaced or broken); bands already
// delivered stand.
bool readPngRows(const std::string& file, int bandRows,
                 const std::function<void(const unsigned char* rgba, int width, int firstRow, int rows)>& band);

}  // namespace eng
