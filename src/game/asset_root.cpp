/*
 * Folder checks here report a filesystem error as "not a directory" instead of throwing.
 */
#include "game/asset_root.h"

#include <cstdlib>
#include <filesystem>

namespace game {

std::string builtAssetRoot() {
#ifdef WOBI_ASSET_ROOT
    if (const char* env = std::getenv("WOBI_ASSET_ROOT"); env && *env) return "";
    std::error_code ec;
    if (std::filesystem::is_directory(WOBI_ASSET_ROOT, ec)) return WOBI_ASSET_ROOT;
#endif
    return "";
}

bool isAssetTree(const std::string& root) {
    std::error_code ec;
    // An empty root is refused first; joined with "Images" it would test the working directory.
    return !root.empty() && std::filesystem::is_directory(std::filesystem::path(root) / "Images", ec);
}

}  // namespace game
