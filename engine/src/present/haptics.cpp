/*
 * Holds the haptic output and lets it be swapped; null selects a plain HapticOutput, so output_
 * stays non-null.
 */
#include "engine/present/haptics.h"

namespace engine {

Haptics::Haptics(Scene&) : output_(std::make_shared<HapticOutput>()) {}

std::shared_ptr<HapticOutput> Haptics::SetOutput(std::shared_ptr<HapticOutput> output) {
    auto previous = std::move(output_);
    output_ = output ? std::move(output) : std::make_shared<HapticOutput>();
    return previous;
}

}  // namespace engine
