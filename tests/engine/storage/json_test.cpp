/*
 * Checks the JSON layer: ParseJson turns text into a value or an error message, ToJsonText writes
 * a value back, and JsonToInt and the IntKeyed functions convert with strict checks. Bad input is
 * expected to come back as an error or an empty optional, not as an exception. Many tests parse
 * and then write again, since the output text shows order, number type and escaping at once.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

// The names are not in alphabetical order, so a writer that sorted them would fail.
TEST(JsonTest, WritesCompactlyInInsertionOrder) {
    Json record;
    record["levelIndex"] = 3;
    record["beads"] = Json::array({1, 2});
    record["active"] = true;
    record["name"] = "a \"b\"";
    EXPECT_EQ(ToJsonText(record),
              R"({"levelIndex":3,"beads":[1,2],"active":true,"name":"a \"b\""})");
}

TEST(JsonTest, DoublesKeepTheirDecimalPoint) {
    // The last element is an integer and stays "0", while 1.0 keeps its point: a reader can tell
    // the two types apart again.
    EXPECT_EQ(ToJsonText(Json::array({1.0, 0.5, -2.0, 1e21, 0})), "[1.0,0.5,-2.0,1e+21,0]");
}

TEST(JsonTest, TextRoundTripsThroughParse) {
    const std::string text = R"({"z":1.0,"a":[{"k":"v"},null,-7],"m":"\u00e9"})";
    JsonParseResult parsed = ParseJson(text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_TRUE(parsed.error.empty());
    // The escape comes back as the character itself in UTF-8, so the output is equal in meaning
    // but not byte for byte.
    EXPECT_EQ(ToJsonText(*parsed.value), R"({"z":1.0,"a":[{"k":"v"},null,-7],"m":"é"})");
    EXPECT_TRUE((*parsed.value)["z"].is_number_float());
}

TEST(JsonTest, ParseFailureGivesAnErrorInsteadOfThrowing) {
    for (const char* text : {"", "{", "[1,]", "{\"a\":1} trailing", "nul"}) {
        JsonParseResult parsed = ParseJson(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(JsonTest, NumbersNoDoubleHoldsGiveAnErrorInsteadOfThrowing) {
    // The largest double is about 1.8e308, so 1e400 has no finite value. It is refused at the top
    // level and inside arrays and objects alike.
    for (const char* text : {"1e400", "[0,0,1e400,3]", R"({"itemCount":-1e400})",
                             R"({"a":{"b":[1E+999]}})"}) {
        JsonParseResult parsed = ParseJson(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(JsonTest, IntegersAreReadOnlyWhenTheyFitAnInt) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // All of these parse; the refusal comes from JsonToInt. Plain narrowing would turn 4294967301,
    // which is 2^32 + 5, into 5, and 18446744073709551615 into -1. A whole number written as 1.0
    // is refused for its type. The smallest int is spelled as a subtraction because 2147483648
    // itself does not fit an int.
    for (const Case& c : {Case{"0", 0},
                          {"-7", -7},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},
                          {"-2147483649", std::nullopt},
                          {"4294967301", std::nullopt},
                          {"18446744073709551615", std::nullopt},
                          {"99999999999999999999999", std::nullopt},
                          {"1.0", std::nullopt},
                          {"\"5\"", std::nullopt},
                          {"true", std::nullopt}}) {
        JsonParseResult parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
        EXPECT_EQ(JsonToInt(*parsed.value), c.expected) << c.text;
    }
}

TEST(JsonTest, IntegerKeyedDictionaryRefusesValuesBeyondTheIntRange) {
    // 4294967297 is 2^32 + 1 and would narrow to 1. One bad value refuses the whole dictionary.
    EXPECT_FALSE(IntKeyedFromJson<int>(*ParseJson(R"({"1":4294967297})").value).has_value());
    EXPECT_EQ(IntKeyedFromJson<int>(*ParseJson(R"({"1":-5})").value),
              (std::map<int, int>{{1, -5}}));
}

TEST(JsonTest, InvalidUtf8IsReplacedWhenWriting) {
    // The byte ff never occurs in UTF-8; it is written as U+FFFD, whose bytes are ef bf bd, and
    // the rest of the string survives.
    EXPECT_EQ(ToJsonText(Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

TEST(JsonTest, IntegerKeyedDictionaryRoundTrips) {
    std::map<int, std::string> colours{{0, "red"}, {2, "blue"}, {-1, "none"}, {10, "green"}};
    Json json = IntKeyedToJson(colours);
    // Keys come out in numeric order, as the map holds them; ordered as text, "10" would precede
    // "2".
    EXPECT_EQ(ToJsonText(json), R"({"-1":"none","0":"red","2":"blue","10":"green"})");
    EXPECT_EQ(IntKeyedFromJson<std::string>(*ParseJson(ToJsonText(json)).value), colours);
    // An empty object is a valid empty dictionary, distinct from the empty optional that means
    // refusal.
    EXPECT_EQ(IntKeyedFromJson<int>(Json::object()), (std::map<int, int>{}));
}

TEST(JsonTest, IntegerKeyedDictionaryRejectsWhatItDidNotWrite) {
    // A key counts only in the exact form the writer uses: "01" and "1 " are refused although a
    // lenient reader would take both for 1. The others fail on a key beyond the int range, a value
    // of the wrong type and a document that is not an object.
    for (const char* text : {R"({"x":1})", R"({"01":1})", R"({"1 ":1})", R"({"":1})",
                             R"({"99999999999":1})", R"({"1":"one"})", R"([1,2])"}) {
        EXPECT_FALSE(IntKeyedFromJson<int>(*ParseJson(text).value).has_value()) << text;
    }
}

// Repeats the opening and closing text around inner: Nested("[", 2, "]") gives "[[0]]". An opening
// text with two brackets adds two levels per repeat.
std::string Nested(const std::string& open, int depth, const std::string& close,
                   const std::string& inner = "0") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Copying or writing out a document recurses once per level: a text of 100,000 brackets must be
// refused while it is read, before anything walks it.
TEST(JsonTest, DocumentsNestedDeeperThanTheLimitAreRefused) {
    struct Case {
        const char* label;
        std::string text;
    };
    // With the limit at 64, as the message says, 65 arrays or objects are refused, and so are 33
    // repeats of the mixed pair, which make 66 levels.
    for (const Case& c : {
             Case{"arrays one level too deep", Nested("[", kMaxJsonDepth + 1, "]")},
             {"objects one level too deep", Nested("{\"a\":", kMaxJsonDepth + 1, "}")},
             {"mixed, one level too deep", Nested("{\"k\":[", kMaxJsonDepth / 2 + 1, "]}")},
             {"empty array one level too deep", Nested("[", kMaxJsonDepth + 1, "]", "")},
             {"remote configuration of 100,000 brackets",
              "{\"k\":" + Nested("[", 100000, "]", "") + "}"},
             {"unclosed brackets", std::string(100000, '[')},
         }) {
        JsonParseResult parsed = ParseJson(c.text);
        EXPECT_FALSE(parsed) << c.label;
        // The message is checked as well, because the unclosed brackets would also fail as bad
        // syntax; naming the depth shows that reading stopped at the limit and not at the end of
        // the text.
        EXPECT_NE(parsed.error.find("nested deeper than 64 levels"), std::string::npos)
            << c.label << ": " << parsed.error;
    }
}

TEST(JsonTest, DocumentsAtTheDepthLimitAreReadAndCanBeCopiedAndWritten) {
    // The innermost container counts as a level even when empty: 63 arrays around "{}" make
    // exactly 64.
    for (const std::string& text : {Nested("[", kMaxJsonDepth, "]"),
                                    Nested("{\"a\":", kMaxJsonDepth, "}"),
                                    Nested("[", kMaxJsonDepth - 1, "]", "{}")}) {
        JsonParseResult parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << parsed.error;
        Json copy = *parsed.value;
        EXPECT_EQ(ToJsonText(copy), text);
    }
}

// A repeated name keeps the place of its first appearance and takes the value of its last:
// {"b":1,"a":2,"b":3} becomes {"b":3,"a":2}.
TEST(JsonTest, ObjectMembersKeepTheirOrderAndARepeatedNameTakesItsLastValue) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Forty names from "40" down to "1", then "7" once more. The expected text holds "late" where
    // 7 first stood, so both the place and the value are checked in an object with many members.
    std::string many = "{";
    std::string manyExpected = "{";
    for (int i = 40; i > 0; --i) {
        many += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        manyExpected += "\"" + std::to_string(i) + "\":" + (i == 7 ? "\"late\"" : std::to_string(i)) +
                        (i > 1 ? "," : "");
    }
    many += "\"7\":\"late\"}";
    manyExpected += "}";
    for (const Case& c : {Case{R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
                          {R"({"z":{"x":1,"x":[2]},"y":null})", R"({"z":{"x":[2]},"y":null})"},
                          {many, manyExpected}}) {
        JsonParseResult parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed) << parsed.error;
        EXPECT_EQ(ToJsonText(*parsed.value), c.expected);
    }
}

// Comparing whole maps would reveal any member lost or changed among the 20,000. Searching all
// earlier names for each new one would take about 200 million comparisons at this size.
TEST(JsonTest, ALargeObjectIsReadWhole) {
    std::map<int, std::string> colours;
    for (int pin = 0; pin < 20000; ++pin) colours[pin] = "FF0000";
    JsonParseResult parsed = ParseJson(ToJsonText(IntKeyedToJson(colours)));
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(IntKeyedFromJson<std::string>(*parsed.value), colours);
}

}  // namespace
}  // namespace engine
