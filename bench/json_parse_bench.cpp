// Reading a JSON object with many members: a "LevelState" text whose wrongItems object holds
// N members, as a tampered or runaway store could hold. Reading time should grow in step with N.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/storage/json.h"

namespace {

std::string RecordWithWrongBeads(int count) {
    std::map<int, std::string> wrongItems;
    for (int pin = 0; pin < count; ++pin) wrongItems[pin] = "FF0000";
    engine::Json record = engine::Json::object();
    record["levelID"] = 0;
    record["wrongItems"] = engine::IntKeyedToJson(wrongItems);
    record["followerPercent"] = 1.0;
    record["itemCount"] = count;
    record["levelName"] = "Level_Star";
    return engine::ToJsonText(record);
}

void BM_ParseObjectWithManyMembers(benchmark::State& state) {
    const std::string text = RecordWithWrongBeads(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::JsonParseResult parsed = engine::ParseJson(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetComplexityN(state.range(0));
    state.counters["text bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_ParseObjectWithManyMembers)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(80000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
