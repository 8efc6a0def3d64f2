/*
 * Checks how the tuned numbers are read from settings: a value inside its range is used, and one
 * that is outside it or of the wrong type gives the default and one error line. Each row of
 * kRangeCases is read twice, first from config JSON and then from an environment variable, and
 * ExpectRead checks the number and the log after each read. A separate test loads the game's own
 * config file and expects no error from it.
 */
#include "game/scene/game_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "support/test_support.h"

namespace {

using Json = nlohmann::ordered_json;

// What one tuned number becomes, read from the config or from its environment variable.
struct RangeCase {
    const char* key;
    Json value;
    // For a refused row this is the default, such as 0.25 for followSpeed.
    double expected;
    bool refused;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.key << " = " << c.value.dump();
}

double TunedValue(const game::GameTuning& tuning, const std::string& key) {
    if (key == "tuning.player.defaultHealth") return tuning.defaultHealth;
    if (key == "tuning.player.minHealth") return tuning.minHealth;
    if (key == "tuning.dispenser.followSpeed") return tuning.followSpeed;
    if (key == "tuning.dispenser.moveTimeOut") return tuning.moveTimeOut;
    if (key == "pools.Pin") return tuning.poolSize(game::Pools::Pin);
    if (key == "pools.BackPin") return tuning.poolSize(game::Pools::BackPin);
    // The failure is needed because the 0 returned below can be a right answer, as in the row that
    // sets pools.Pin to 0.
    ADD_FAILURE() << "no such tuned value " << key;
    return 0;
}

// Some rows sit on either side of a limit: pools.Pin takes 4096, but 4097 is refused and gives
// 256. Zero depends on the key: a pool may be 0, while a defaultHealth of 0 is refused and gives
// 3.
const RangeCase kRangeCases[] = {
    {"tuning.dispenser.followSpeed", 0.25, 0.25, false},
    {"tuning.dispenser.followSpeed", 0.05, 0.05, false},
    {"tuning.dispenser.followSpeed", 0.125, 0.125, false},
    {"tuning.dispenser.followSpeed", 0, 0.25, true},
    {"tuning.dispenser.followSpeed", -1, 0.25, true},
    {"tuning.dispenser.followSpeed", 1e308, 0.25, true},
    {"tuning.dispenser.followSpeed", 0.5, 0.25, true},
    {"tuning.dispenser.followSpeed", 0.01, 0.25, true},
    {"tuning.dispenser.moveTimeOut", 0.075, 0.075, false},
    {"tuning.dispenser.moveTimeOut", 0.01, 0.01, false},
    {"tuning.dispenser.moveTimeOut", 1, 1, false},
    {"tuning.dispenser.moveTimeOut", 0, 0.075, true},
    {"tuning.dispenser.moveTimeOut", -1, 0.075, true},
    {"tuning.dispenser.moveTimeOut", 5, 0.075, true},
    {"tuning.player.defaultHealth", 1, 1, false},
    {"tuning.player.defaultHealth", 10, 10, false},
    {"tuning.player.defaultHealth", 0, 3, true},
    {"tuning.player.defaultHealth", -1, 3, true},
    {"tuning.player.defaultHealth", 2147483647, 3, true},
    {"tuning.player.minHealth", 0, 3, true},
    {"tuning.player.minHealth", 11, 3, true},
    {"pools.Pin", 0, 0, false},
    {"pools.Pin", 4096, 4096, false},
    {"pools.Pin", 2147483647, 256, true},
    {"pools.Pin", 4097, 256, true},
    {"pools.BackPin", -5, 256, true},
    {"pools.Pin", "abc", 256, true},
    {"tuning.dispenser.followSpeed", "fast", 0.25, true},
    {"tuning.player.defaultHealth", true, 3, true},
};

class GameTuningRangeTest : public ::testing::TestWithParam<RangeCase> {
protected:
    void SetUp() override { log_ = engine::LogCapture::Install(); }
    void TearDown() override { log_->Uninstall(); }

    void ExpectRead(const game::GameTuning& tuning, const std::string& how) {
        const RangeCase& c = GetParam();
        EXPECT_DOUBLE_EQ(TunedValue(tuning, c.key), c.expected) << how;
        std::vector<std::string> errors = log_->Texts(engine::LogLevel::Error);
        // ASSERT rather than EXPECT, because errors[0] is read below and must exist.
        ASSERT_EQ(errors.size(), c.refused ? 1u : 0u) << how;
        if (c.refused) {
            // rfind from position 0 can match only at the very start, so a result of 0 means the
            // line begins with this text.
            EXPECT_EQ(errors[0].rfind(std::string("Setting ") + c.key + " is outside its range ", 0),
                      0u)
                << errors[0];
        }
        // Emptied so that the second read of the same row counts only its own lines.
        log_->Clear();
    }

    std::shared_ptr<engine::LogCapture> log_;
};

TEST_P(GameTuningRangeTest, AValueOutsideItsRangeIsRefusedWithOneLineAndTheDefaultKept) {
    const RangeCase& c = GetParam();
    ExpectRead(game::GameTuning::FromSettings(engine::Settings::FromJson({{c.key, c.value}})),
               "from the config");

    std::string variable = engine::Settings::EnvironmentName(c.key);
    // dump writes JSON text: 0.25 stays 0.25, but the word fast keeps its double quotes.
    std::string text = c.value.dump();
    // Answers for this one variable and reports every other as unset, so the machine's real
    // environment plays no part.
    auto environment = [&](const std::string& name) -> std::optional<std::string> {
        if (name == variable) return text;
        return std::nullopt;
    };
    // The config is empty here, so the number can come only from the variable or the default.
    ExpectRead(game::GameTuning::FromSettings(engine::Settings::FromJson({}, environment)),
               "from " + variable + "=" + text);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameTuningRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The index separates rows that share a key, and the loop replaces
                             // the dots: the first row becomes "tuning_dispenser_followSpeed_0".
                             std::string name = std::string(info.param.key) + "_" +
                                                std::to_string(info.index);
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(GameTuning, TheShippedConfigIsInsideEveryRange) {
    auto log = engine::LogCapture::Install();
    const std::filesystem::path config =
        std::filesystem::path(BEADS_ASSET_DIR) / "config" / "game.json";
    // NoEnvironment is passed so that the check is on the values in the file.
    game::GameTuning tuning = game::GameTuning::FromSettings(
        engine::Settings::FromFile(config.string(), engine::NoEnvironment()));
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    EXPECT_DOUBLE_EQ(tuning.followSpeed, 0.25);
    log->Uninstall();
}

}  // namespace
