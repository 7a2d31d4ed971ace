/*
 * Builds a throwaway mirror of the asset tree out of symlinks, so writing through a link would
 * change the real asset.
 */
#include "asset_copy.h"

#include <unistd.h>

#include <cstdlib>

namespace testsupport {

namespace fs = std::filesystem;

fs::path linkedAssetCopy(const std::string& name) {
    const char* root = std::getenv("WOBI_ASSET_ROOT");
    // Absolute, because a relative link target would be resolved from the link's own folder;
    // throws if the root does not exist.
    const fs::path from = fs::canonical(root ? root : WOBI_TEST_ASSET_ROOT);
    const fs::path to = fs::temp_directory_path() / ("wobi-assets-" + name + "-" + std::to_string(::getpid()));
    // Clears an earlier copy of the same name; links are removed, not followed.
    fs::remove_all(to);
    fs::create_directories(to / "Images");
    for (const auto& f : fs::directory_iterator(from))
        if (f.path().filename() != "Images") fs::create_symlink(f.path(), to / f.path().filename());
    for (const auto& f : fs::recursive_directory_iterator(from / "Images")) {
        const fs::path rel = fs::relative(f.path(), from);
        if (f.is_directory()) fs::create_directories(to / rel);
        else fs::create_symlink(f.path(), to / rel);
    }
    return to;
}

}  // namespace testsupport
