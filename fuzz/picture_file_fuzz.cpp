// The player's own pictures: PNG or JPEG bytes decoded as `beads import` decodes them, then made
// a small board as the import makes it.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "game/board/picture_file.h"
#include "game/board/picture_quantiser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    game::LevelImageResult result = game::PictureFile::Decode(std::span(data, size));
    if (!result.image) {
        fuzz::Require(!result.problem.empty(), "a refused picture came without a reason");
        return 0;
    }
    const game::LevelImage& image = *result.image;
    fuzz::Require(image.pixels.size() == static_cast<std::size_t>(image.width) *
                                             static_cast<std::size_t>(image.height),
                  "a picture's pixels do not match its size");
    game::QuantiserOptions options;
    options.size = 8;
    const game::QuantisedPicture board = game::PictureQuantiser::Quantise(image, options);
    fuzz::Require(board.image || !board.problem.empty(), "a board refused without a reason");
    if (board.image)
        fuzz::Require(board.image->width <= 8 && board.image->height <= 8,
                      "a board larger than the size asked for");
    return 0;
}
