/*
 * Keeps the player's pictures as PNG files plus a JSON catalogue that lists them in order. Save
 * reads the existing catalogue, picks a level name and a file name not yet used, writes the
 * picture and then the catalogue with one entry more. Load hands the folder to the shared
 * catalogue reader. The catalogue is read anew on each call, so the object holds nothing but the
 * folder path.
 */
#include "game/board/imported_levels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/storage/json.h"
#include "game/board/png_writer.h"

namespace game {

namespace {

constexpr std::size_t kMaxTitleLetters = 40;

bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return !stream.bad();
}

// Written beside the target and renamed over it, so a reader sees the old file or the new one.
bool WriteWhole(const std::filesystem::path& file, const void* bytes, std::size_t size) {
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        if (!stream) return false;
        stream.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        // Small writes may sit in the stream's buffer, so a full disk can first show up at the
        // flush.
        if (!stream.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

// The number is padded, not cut: 7 gives picture_007.png and 1000 gives picture_1000.png.
std::string ImageFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "picture_%03d.png", number);
    return name;
}

// The title as stored: printable ASCII only, so the JSON text is always valid UTF-8.
std::string PlainText(std::string_view title) {
    std::string text;
    // Works byte by byte, so a letter that takes two bytes in UTF-8 becomes two question marks.
    // The cut is at 200 bytes.
    for (unsigned char c : title.substr(0, 200)) text.push_back(c >= 32 && c < 127 ? char(c) : '?');
    return text;
}

}  // namespace

std::vector<CatalogueLevel> ImportedLevels::Load(int maxColours) const {
    std::error_code error;
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // having no pictures.
    if (!std::filesystem::exists(folder_ / LevelCatalogueFile::kFileName, error)) return {};
    return LevelCatalogueFile::Load(folder_, maxColours, kMaxSide);
}

// A run of other characters becomes a single underscore, with none at the start or end: "My cat,
// 2!" gives Picture_My_cat_2. A title without ASCII letters or digits gives Picture_Untitled.
std::string ImportedLevels::LevelName(std::string_view title) {
    std::string slug;
    for (unsigned char c : title) {
        if (slug.size() >= kMaxTitleLetters) break;
        const bool kept = c < 128 && std::isalnum(c);
        if (kept)
            slug.push_back(char(c));
        else if (!slug.empty() && slug.back() != '_')
            slug.push_back('_');
    }
    while (!slug.empty() && slug.back() == '_') slug.pop_back();
    return "Picture_" + (slug.empty() ? std::string("Untitled") : slug);
}

ImportedLevels::Saved ImportedLevels::Save(const LevelImage& picture,
                                           std::string_view title) const {
    Saved saved;
    const std::filesystem::path catalogueFile = folder_ / LevelCatalogueFile::kFileName;
    engine::Json catalogue = {{"levels", engine::Json::array()}};
    std::error_code error;
    if (std::filesystem::exists(catalogueFile, error)) {
        std::string text;
        engine::JsonParseResult parsed;
        if (ReadText(catalogueFile, text)) parsed = engine::ParseJson(text);
        // A catalogue we cannot read is never written over: the pictures it lists would lose
        // their places.
        if (!parsed || !parsed.value->is_object() || !parsed.value->contains("levels") ||
            !(*parsed.value)["levels"].is_array()) {
            saved.problem = catalogueFile.string() + " cannot be read; it is left as it is";
            return saved;
        }
        // The whole object is kept, so keys other than "levels" survive the rewrite.
        catalogue = std::move(*parsed.value);
    }
    // A reference into the catalogue: the entry appended through it below is part of what gets
    // dumped.
    engine::Json& levels = catalogue["levels"];
    std::set<std::string> names, images;
    // Entries of an unexpected form add no names here but stay in the array and keep their places.
    for (const engine::Json& entry : levels) {
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
            names.insert(entry["name"].get<std::string>());
        if (entry.is_object() && entry.contains("image") && entry["image"].is_string())
            images.insert(entry["image"].get<std::string>());
    }
    const std::string base = LevelName(title);
    saved.name = base;
    // With Picture_Cat taken the next tries are Picture_Cat_2, Picture_Cat_3 and so on.
    for (int suffix = 2; names.count(saved.name); ++suffix)
        saved.name = base + "_" + std::to_string(suffix);
    // Starts one past the number of entries, so three entries suggest picture_004.png. Names on
    // disk are checked as well as listed ones, so a file the catalogue does not mention is not
    // overwritten.
    int number = int(levels.size()) + 1;
    while (images.count(ImageFileName(number)) ||
           std::filesystem::exists(folder_ / ImageFileName(number), error))
        ++number;
    saved.image = ImageFileName(number);

    const std::vector<std::uint8_t> png = PngWriter::Encode(picture);
    if (png.empty()) {
        saved.problem = "the board could not be written as a PNG picture";
        return saved;
    }
    // The error is not looked at here: without the folder, the write that follows cannot open its
    // file and reports the problem.
    std::filesystem::create_directories(folder_, error);
    // The picture goes out before the catalogue that names it, so an interruption between the two
    // leaves an unlisted file and not an entry without its picture.
    if (!WriteWhole(folder_ / saved.image, png.data(), png.size())) {
        saved.problem = "cannot write " + (folder_ / saved.image).string();
        return saved;
    }
    levels.push_back({{"name", saved.name}, {"image", saved.image}, {"title", PlainText(title)}});
    const std::string text = catalogue.dump(2) + "\n";
    if (!WriteWhole(catalogueFile, text.data(), text.size())) {
        std::filesystem::remove(folder_ / saved.image, error);
        saved.problem = "cannot write " + catalogueFile.string();
        return saved;
    }
    // Set last, so the early returns above leave entry at -1. The new level is at the end: three
    // entries after the append give 2.
    saved.entry = int(levels.size()) - 1;
    return saved;
}

}  // namespace game
