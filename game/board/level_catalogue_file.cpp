/*
 * Turns a folder's JSON list of levels and the pictures it names into playable levels, or into
 * texts saying what is wrong. Load and Check share one pass, Read, which takes the entries from
 * ReadEntries, loads their pictures through LoadEntryImage and gathers levels and problems in a
 * Reading. Load logs the problems and hands back the levels; Check drops the levels and adds the
 * PNG files the list leaves out. A bad entry costs that entry alone, while an unreadable list
 * leaves no levels.
 */
#include "game/board/level_catalogue_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/log/log.h"
#include "engine/storage/json.h"

namespace game {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Ends in a colon and a space, so a problem text is appended as it is: Level image "heart.png"
// (Level_Heart): too small...
std::string LevelLabel(const std::string& image, const std::string& name) {
    return "Level image " + Quoted(image) + " (" + name + "): ";
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Reads in binary mode, so line ends arrive unchanged. An empty file gives true and an empty text;
// false means there is nothing to parse.
bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return !stream.bad();
}

}  // namespace

std::vector<CatalogueLevel> LevelCatalogueFile::Load(const std::filesystem::path& directory,
                                                     int maxColours, int maxSide) {
    Reading reading = Read(directory, maxColours, maxSide);
    for (const std::string& problem : reading.problems) engine::Log::Error(problem);
    // The move is needed: a member of a local object is not moved by a plain return, so the
    // pictures would be copied.
    return std::move(reading.levels);
}

std::vector<std::string> LevelCatalogueFile::Check(const std::filesystem::path& directory,
                                                   int maxColours, int maxSide) {
    Reading reading = Read(directory, maxColours, maxSide);
    // Without a list every PNG would count as unlisted and bury the real problem, so the search
    // below is skipped.
    if (!reading.catalogueRead) return reading.problems;

    std::error_code error;
    std::vector<std::string> unlisted;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception. Subfolders are not entered.
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        const std::string file = item.path().filename().string();
        // The file name is compared as exact text with the image texts of the entries, and the
        // extension must be lower case.
        if (item.path().extension() == ".png" &&
            std::find(reading.listedImages.begin(), reading.listedImages.end(), file) ==
                reading.listedImages.end())
            unlisted.push_back(file);
    }
    // A directory walk has no fixed order; sorting keeps the report the same from run to run.
    std::sort(unlisted.begin(), unlisted.end());
    for (const std::string& file : unlisted)
        reading.problems.push_back("Level image " + Quoted(file) + ": not listed in the catalogue");
    return reading.problems;
}

LevelCatalogueFile::Reading LevelCatalogueFile::Read(const std::filesystem::path& directory,
                                                     int maxColours, int maxSide) {
    Reading reading;
    std::vector<Entry> entries;
    reading.catalogueRead = ReadEntries(directory, entries, reading.problems);

    std::map<std::string, std::string> imageByName;
    for (const Entry& entry : entries) {
        // Noted before any test, so a listed picture that turns out unusable is not reported a
        // second time as unlisted.
        reading.listedImages.push_back(entry.image);
        const std::string label = LevelLabel(entry.image, entry.name);
        // The first entry with a name keeps it, even if its own picture then fails to load: a
        // later entry of that name is still a duplicate. On a clash emplace changes nothing and
        // returns the earlier entry, whose image the message quotes.
        auto [earlier, isNew] = imageByName.emplace(entry.name, entry.image);
        if (!isNew) {
            reading.problems.push_back(label + "duplicate name, already used by " +
                                       Quoted(earlier->second));
            continue;
        }
        LevelImageResult loaded = LoadEntryImage(directory, entry, maxColours, maxSide);
        if (!loaded.image) {
            reading.problems.push_back(label + loaded.problem);
            continue;
        }
        reading.levels.push_back(CatalogueLevel{entry.name, entry.image, std::move(*loaded.image)});
    }
    // An empty "levels" list is read without complaint, so it is reported here. When the read
    // itself failed, ReadEntries has already given the reason.
    if (reading.catalogueRead && reading.levels.empty())
        reading.problems.push_back("Level catalogue " + Quoted((directory / kFileName).string()) +
                                   ": no usable level");
    return reading;
}

LevelImageResult LevelCatalogueFile::LoadEntryImage(const std::filesystem::path& directory,
                                                    const Entry& entry, int maxColours,
                                                    int maxSide) {
    // Tested before the join below, because joining a folder with an absolute path drops the
    // folder.
    if (!StaysInside(entry.image))
        return LevelImageResult{std::nullopt, "the image must be a file inside the level folder"};
    LevelImageResult loaded = LevelImage::Load(directory / entry.image);
    if (loaded.image) {
        std::string problem = ImageProblem(*loaded.image, maxColours, maxSide);
        if (!problem.empty()) return LevelImageResult{std::nullopt, std::move(problem)};
    }
    return loaded;
}

// False means the list as a whole could not be had, with one problem added. A faulty entry is
// reported and skipped, and the result is still true.
bool LevelCatalogueFile::ReadEntries(const std::filesystem::path& directory,
                                     std::vector<Entry>& entries,
                                     std::vector<std::string>& problems) {
    const std::string label = "Level catalogue " + Quoted((directory / kFileName).string()) + ": ";
    std::string text;
    if (!ReadText(directory / kFileName, text)) {
        problems.push_back(label + "file is missing or cannot be read");
        return false;
    }
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) {
        problems.push_back(label + "not valid JSON (" + parsed.error + ")");
        return false;
    }
    const engine::Json& catalogue = *parsed.value;
    // Each test guards the next: the key is looked up only in an object that has it.
    if (!catalogue.is_object() || !catalogue.contains("levels") ||
        !catalogue["levels"].is_array()) {
        problems.push_back(label + "no \"levels\" list");
        return false;
    }
    // Counts faulty entries too, from 1, so the number matches the place in the file: if the
    // second of three lacks an image, the text says entry 2.
    int position = 0;
    for (const engine::Json& item : catalogue["levels"]) {
        ++position;
        // An empty name is refused here; an empty image text passes and is refused later by
        // StaysInside.
        const bool complete = item.is_object() && item.contains("name") &&
                              item["name"].is_string() && item.contains("image") &&
                              item["image"].is_string() && !item["name"].get<std::string>().empty();
        if (!complete) {
            problems.push_back(label + "entry " + std::to_string(position) +
                               " needs a \"name\" and an \"image\" text");
            continue;
        }
        entries.push_back(Entry{item["name"].get<std::string>(), item["image"].get<std::string>()});
    }
    return true;
}

// Gives the first problem found, or an empty text for a playable picture. The sides come first, so
// the pixel scans run on small boards only.
std::string LevelCatalogueFile::ImageProblem(const LevelImage& picture, int maxColours,
                                             int maxSide) {
    const std::string size = SizeText(picture.width, picture.height);
    if (picture.width < 1 || picture.height < 1) return "too small: " + size + ", at least 1 x 1";
    if (picture.width > maxSide || picture.height > maxSide)
        return "too large: " + size + ", the limit is " + SizeText(maxSide, maxSide);
    if (auto cell = picture.FirstTransparentPixel()) {
        // Rows are stored from the bottom, but a person looks from the top: in a picture 10 high,
        // stored row 7 is row 2 from the top. Both numbers in the text count from 0.
        const int rowFromTop = picture.height - 1 - cell->row;
        return "transparent pixels (the first at column " + std::to_string(cell->column) +
               ", row " + std::to_string(rowFromTop) + " from the top), every pixel must be opaque";
    }
    // Every pixel is opaque by now, so the count depends on red, green and blue alone; two nearly
    // equal shades count as two.
    const std::size_t colours = picture.DistinctColours().size();
    if (colours > static_cast<std::size_t>(maxColours))
        return "too many colours: " + std::to_string(colours) + ", the limit is " +
               std::to_string(maxColours);
    return {};
}

// Judges the path's text without touching the disk. Whole parts are compared, so "a/../b.png" is
// refused although it would end inside, while "..b.png" passes. The root name test catches a
// Windows path such as "C:b.png", which is not absolute.
bool LevelCatalogueFile::StaysInside(const std::string& image) {
    const std::filesystem::path path(image);
    if (image.empty() || path.is_absolute() || path.has_root_name()) return false;
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace game
