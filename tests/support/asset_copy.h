// A private copy of the built asset tree, for tests that break one file.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The tree under WOBI_ASSET_ROOT as links in a fresh temporary folder named
// after `name`: the pictures file by file (so one can be replaced without a
// 30 MB copy), everything else folder by folder. The caller removes it.
std::filesystem::path linkedAssetCopy(const std::string& name);

}  // namespace testsupport
