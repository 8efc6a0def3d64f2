// Level pictures: the PNG bytes of a file, decoded as the catalogue decodes them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "game/board/level_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    game::LevelImageResult result = game::LevelImage::Decode(std::span(data, size));
    // A refusal is an accepted outcome, provided result.problem is not empty.
    if (!result.image) {
        fuzz::Require(!result.problem.empty(), "a refused picture came without a reason");
        return 0;
    }
    const game::LevelImage& image = *result.image;
    // The signs are checked first because a negative side cast to size_t would become huge, and
    // the product is taken in size_t so that large sides do not overflow int. A 0 by 0 image
    // passes if it has no pixels.
    fuzz::Require(image.width >= 0 && image.height >= 0 &&
                      image.pixels.size() == static_cast<std::size_t>(image.width) *
                                                 static_cast<std::size_t>(image.height),
                  "a picture's pixels do not match its size");
    (void)image.DistinctColours();
    (void)image.FirstTransparentPixel();
    return 0;
}
