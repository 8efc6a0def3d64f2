/*
 * Folds the name and bytes of each regular file directly in the folder into one 64-bit FNV-1a
 * hash, so a renamed, edited, added or removed file changes the result, barring a collision.
 */
#include "app/common/catalogue_fingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace app {

namespace {
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * kFnvPrime;
}
}  // namespace

std::string CatalogueFingerprint::Of(const std::filesystem::path& levelsFolder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    if (error || files.empty()) return "none";
    // The directory iterator promises no order and the hash depends on it, so sorting makes equal
    // folders give equal text.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kFnvOffset;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        Mix(hash, file.filename().string());
        Mix(hash, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Sixteen digits and the terminating zero; a hash of 255 prints as 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace app
