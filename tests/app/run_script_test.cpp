/*
 * Checks how the text of a headless run script becomes a list of commands, and which texts are
 * turned down. The tests of valid scripts parse a few lines and read the resulting commands by
 * position, looking at the fields that the command's form fills in. The tests of bad lines share
 * one helper, which compares the start of the error's text. Two more tests reach beyond inline
 * text: one loads a path that does not exist, the other parses the examples in the language's own
 * documentation.
 */
#include "app/headless/run_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <sstream>
#include <utility>

#include "support/test_support.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// Each script (as "s.txt") is refused with an error that starts with its message.
void ExpectEachRefused(std::span<const std::pair<std::string, std::string>> scripts) {
    for (const auto& [text, message] : scripts) {
        SCOPED_TRACE(text);
        try {
            // The parsed script is dropped, since only the exception matters here. An exception of
            // another type is not caught and fails the whole test.
            RunScript::Parse(text, "s.txt");
            // Reached only when Parse returned normally. The failure is not fatal, so the
            // remaining scripts are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& error) {
            // With a start position of 0, rfind can match only at the very beginning, so 0 means
            // that the error starts with the message. Further text after it is accepted.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

TEST(RunScript, ReadsEachFormWithItsLineNumber) {
    // The adjacent literals join into one text, so "clock wall" and its date form a single line
    // although they are split here.
    RunScript script = RunScript::Parse(
        "# a comment\n\nat 1.5\ntap btnNextLevel  # trailing comment\nhold button 2 0.25\n"
        "drag pin 3 10 20 1\nuntil panel LevelCompletePanel within 9\nclock wall "
        "2026-03-01T08:00:00Z\nkey S\nscreenshot shots/board.png\n",
        "s.txt");
    // Ten lines less the comment and the blank one leave eight commands. The check is fatal
    // because the lines below index into the list.
    ASSERT_EQ(script.commands.size(), 8u);
    EXPECT_EQ(script.commands[0].kind, Kind::At);
    // Skipped lines still count: the first command stands on the third line of the text.
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 1.5);
    EXPECT_EQ(script.commands[1].target.name, "btnNextLevel");
    EXPECT_EQ(script.commands[2].target.kind, PointerTarget::Kind::ColourButton);
    EXPECT_EQ(script.commands[2].target.index, 2);
    EXPECT_DOUBLE_EQ(script.commands[2].seconds, 0.25);
    // In "drag pin 3 10 20 1" the word pin takes the 3 as its index, and the next two numbers form
    // the pixel to drag to, with 20 as its y.
    EXPECT_EQ(script.commands[3].target.kind, PointerTarget::Kind::Pin);
    EXPECT_EQ(script.commands[3].to.kind, PointerTarget::Kind::Pixel);
    EXPECT_FLOAT_EQ(script.commands[3].to.y, 20);
    EXPECT_EQ(script.commands[4].argument, "LevelCompletePanel");
    // The number after "within" lands in the same field as the time of an "at" or a "hold".
    EXPECT_DOUBLE_EQ(script.commands[4].seconds, 9);
    // The Z marks UTC: 20513 days of 86400 seconds since the start of 1970, plus 28800 seconds for
    // eight o'clock.
    EXPECT_EQ(script.commands[5].epochSeconds, 1772352000);
    EXPECT_EQ(script.commands[6].word, "S");
    EXPECT_EQ(script.commands[7].kind, Kind::Screenshot);
    EXPECT_EQ(script.commands[7].word, "shots/board.png");
}

TEST(RunScript, AnUntilLevelCarriesTheIndexReadWhenParsed) {
    RunScript script = RunScript::Parse("until level 12 within 5\nuntil level 007\n", "s.txt");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].number, 12);
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 5);
    // Leading zeros are allowed and do not switch to octal, so 007 is 7.
    EXPECT_EQ(script.commands[1].number, 7);
}

TEST(RunScript, AWheelTurnCarriesItsNotchesUpAsPositive) {
    RunScript script = RunScript::Parse("wheel down 3\nwheel up 2\n", "s.txt");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Wheel);
    // The direction has no field of its own here: "down 3" becomes -3 and "up 2" becomes 2. The
    // script itself writes the count without a sign.
    EXPECT_EQ(script.commands[0].number, -3);
    EXPECT_EQ(script.commands[1].number, 2);
}

TEST(RunScript, AJoystickDragCarriesItsOffsetInRadii) {
    RunScript script = RunScript::Parse("joystick drag 0.5 -3\njoystick release\n", "s.txt");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Joystick);
    EXPECT_EQ(script.commands[0].word, "drag");
    EXPECT_FLOAT_EQ(script.commands[0].radiiX, 0.5f);
    // Unlike a wheel count, an offset may be negative, and it may reach past one radius.
    EXPECT_FLOAT_EQ(script.commands[0].radiiY, -3);
    EXPECT_EQ(script.commands[1].word, "release");
}

TEST(RunScript, ARemoteChangeCarriesItsKeyAndTextAsWritten) {
    // The second value ends in the letter O, not in a zero, so it is no number at all and must
    // still come through unchanged.
    RunScript script = RunScript::Parse(
        "remote set adinterval 45\nremote set autoadinterval 9O\nremote unset audioads\n", "s.txt");
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].kind, Kind::Remote);
    EXPECT_EQ(script.commands[0].remoteKey, "adinterval");
    EXPECT_EQ(script.commands[0].remoteValue, "45");
    // A remote value is a text, not a script number: the readers judge it.
    EXPECT_EQ(script.commands[1].remoteValue, "9O");
    EXPECT_EQ(script.commands[2].remoteKey, "audioads");
    // An unset has no value, which nullopt keeps apart from a set with some text.
    EXPECT_EQ(script.commands[2].remoteValue, std::nullopt);
}

TEST(RunScript, AnAdFaultCarriesItsModeAndALateAnswersDelayWhenGiven) {
    RunScript script =
        RunScript::Parse("ad fault late 12.5\nad fault late\nad fault never\n", "s.txt");
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].kind, Kind::Ad);
    EXPECT_EQ(script.commands[0].word, "fault");
    EXPECT_EQ(script.commands[0].argument, "late");
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 12.5);
    // A negative time marks a delay that was not written, so it cannot be confused with a written
    // delay of 0.
    EXPECT_LT(script.commands[1].seconds, 0) << "the stand-in's own delay";
    EXPECT_EQ(script.commands[2].argument, "never");
}

// The place of a word decides the wording. In "press 1e2 5" the first word could also have been a
// kind of target, so it is a bad target; in "press 10 5e1" the 10 has already settled on pixels,
// so the second word is a bad coordinate.
TEST(RunScript, ABadLineNamesTheFileTheLineAndTheProblem) {
    // The first script has its fault on the second line, which shows that the good line before it
    // is counted and does not hide the error. Words split at spaces, so the clock row complains
    // about the date alone and not about the hour behind it.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 1\nwait 1 2\n", "s.txt:2: unexpected '2' after 'wait'"},
        {"wait inf\n", "s.txt:1: bad time 'inf'"},
        {"wait 90000\n", "s.txt:1: bad time '90000'"},
        {"level 1.5\n", "s.txt:1: bad level index '1.5'"},
        // Every number is read by one rule, plain decimal digits, when the script is parsed.
        {"until level .0\n", "s.txt:1: bad level index '.0'"},
        {"until level 1e1\n", "s.txt:1: bad level index '1e1'"},
        {"until level 0x3\n", "s.txt:1: bad level index '0x3'"},
        {"until level -0\n", "s.txt:1: bad level index '-0'"},
        {"level +2\n", "s.txt:1: bad level index '+2'"},
        {"wait 1e1\n", "s.txt:1: bad time '1e1'"},
        {"wait .5\n", "s.txt:1: bad time '.5'"},
        {"wait 0x1p3\n", "s.txt:1: bad time '0x1p3'"},
        {"hold button 0x1 1\n", "s.txt:1: bad colour button index '0x1'"},
        {"press 1e2 5\n", "s.txt:1: bad target '1e2'"},
        {"press 10 5e1\n", "s.txt:1: bad pixel coordinate '5e1'"},
        {"press\n", "s.txt:1: 'press' needs a target"},
        {"press 10\n", "s.txt:1: 'press' needs a second pixel coordinate"},
        {"press thing 3\n", "s.txt:1: bad target 'thing'"},
        {"app sleep\n", "s.txt:1: unknown app event 'sleep'"},
        {"ad fill maybe\n", "s.txt:1: unknown switch 'maybe'"},
        {"ad audio\n", "s.txt:1: 'ad' needs audio ad control"},
        {"ad audio loud\n", "s.txt:1: unknown audio ad control 'loud'"},
        {"ad fault sometimes\n", "s.txt:1: unknown ad fault 'sometimes'"},
        {"ad fault twice 3\n", "s.txt:1: unexpected '3' after 'ad'"},
        {"ad fault late soon\n", "s.txt:1: bad time 'soon'"},
        {"until state won\n", "s.txt:1: unknown level state 'won'"},
        {"until level 2 after 3\n", "s.txt:1: unknown word 'after'"},
        {"clock local 2026-01-01 10:00\n", "s.txt:1: bad date-time '2026-01-01'"},
        {"TAP btnStart\n", "s.txt:1: unknown command 'TAP'"},
        {"screenshot\n", "s.txt:1: 'screenshot' needs a PNG file's path"},
        {"screenshot a b\n", "s.txt:1: unexpected 'b' after 'screenshot'"},
        {"wheel sideways 1\n", "s.txt:1: unknown wheel direction 'sideways'"},
        {"wheel up -1\n", "s.txt:1: bad notches '-1'"},
        {"joystick push\n", "s.txt:1: unknown joystick action 'push'"},
        {"joystick drag 1\n", "s.txt:1: 'joystick' needs an offset in joystick radii"},
        {"joystick drag 1 .5\n", "s.txt:1: bad offset '.5'"},
        {"joystick drag 101 0\n", "s.txt:1: bad offset '101'"},
        {"joystick release now\n", "s.txt:1: unexpected 'now' after 'joystick'"},
        {"remote put adinterval 4\n", "s.txt:1: unknown remote change 'put'"},
        {"remote set adintervall 4\n", "s.txt:1: unknown remote configuration key 'adintervall'"},
        {"remote set adinterval\n", "s.txt:1: 'remote' needs the value's text"},
        {"remote set adinterval 4 5\n", "s.txt:1: unexpected '5' after 'remote'"},
        {"remote unset audioads 0\n", "s.txt:1: unexpected '0' after 'remote'"},
    };
    // The array converts to a span that knows its length, so a new row is checked without a count
    // to update.
    ExpectEachRefused(cases);
}

TEST(RunScript, NetworkAndReviewCommandsCarryTheirWords) {
    RunScript script = RunScript::Parse(
        "network off\nnetwork auto\nreview sheet\nreview close\n"
        "review request-error ServiceUnavailable\nreview launch-error InternalError\n",
        "s.txt");
    ASSERT_EQ(script.commands.size(), 6u);
    EXPECT_EQ(script.commands[0].kind, Kind::Network);
    EXPECT_EQ(script.commands[0].word, "off");
    EXPECT_EQ(script.commands[1].word, "auto");
    EXPECT_EQ(script.commands[2].kind, Kind::Review);
    EXPECT_EQ(script.commands[2].word, "sheet");
    EXPECT_EQ(script.commands[3].word, "close");
    EXPECT_EQ(script.commands[4].word, "request-error");
    // The control stays in word, and the name of the error goes to argument.
    EXPECT_EQ(script.commands[4].argument, "ServiceUnavailable");
    EXPECT_EQ(script.commands[5].word, "launch-error");
    EXPECT_EQ(script.commands[5].argument, "InternalError");

    // NoError is refused with the same message as the made-up Oops, so a script cannot ask for an
    // error that is none.
    const std::pair<std::string, std::string> bad[] = {
        {"network down\n", "s.txt:1: unknown reachability 'down'"},
        {"network\n", "s.txt:1: 'network' needs reachability"},
        {"review open\n", "s.txt:1: unknown review control 'open'"},
        {"review request-error\n", "s.txt:1: 'review' needs an error code's name"},
        {"review launch-error Oops\n", "s.txt:1: unknown review error 'Oops'"},
        {"review launch-error NoError\n", "s.txt:1: unknown review error 'NoError'"},
        {"review close now\n", "s.txt:1: unexpected 'now' after 'review'"},
    };
    ExpectEachRefused(bad);
}

TEST(RunScript, AFileThatCannotBeReadIsABadScript) {
    testing_support::TempDir folder;
    // Load reports a missing file with the same exception type as a bad line, so one catch covers
    // both.
    EXPECT_THROW(RunScript::Load((folder / "missing.txt").string()), ScriptError);
}

// Every example line in the documentation of the language is a valid line.
TEST(RunScript, EveryDocumentedExampleParses) {
    std::filesystem::path docs = std::filesystem::path(BEADS_ASSET_DIR) / ".." / "docs";
    std::string text = testing_support::ReadAll(docs / "headless.md");
    ASSERT_FALSE(text.empty());
    // If the heading is missing, find gives npos and substr throws, so renaming that section makes
    // the test fail.
    std::string language = text.substr(text.find("## The script language"));
    // If this heading is missing, npos serves as the length and the rest of the document is kept.
    language = language.substr(0, language.find("## The dump"));
    std::istringstream in(language);
    bool inBlock = false;
    int examples = 0;
    for (std::string line; std::getline(in, line);) {
        // Only the three backticks are compared, so a fence that also names a language toggles the
        // block too.
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock;
            continue;
        }
        if (!inBlock) continue;
        SCOPED_TRACE(line);
        // Each line is parsed as a script of its own, so an example must be valid without the
        // lines before it.
        EXPECT_NO_THROW(RunScript::Parse(line, "docs"));
        ++examples;
    }
    // Without a minimum, a changed fence style would leave nothing to parse and the test would
    // pass unnoticed.
    EXPECT_GT(examples, 30);
}

}  // namespace
}  // namespace app
