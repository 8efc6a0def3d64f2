// Cost of committing one changed preference to a file-backed store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/prefs_store.h"

namespace {

void BM_PrefsStoreSaveOneChangedKey(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "beads-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    {
        // The enclosing block ends the store's life before the folder is removed, so the database
        // is not deleted while open.
        engine::PrefsStore store = engine::PrefsStore::Open(folder + "/prefs.db");
        // These keys are saved beforehand, so each timed save has one changed key among 21.
        for (int i = 0; i < 20; ++i) store.SetInt("other" + std::to_string(i), i);
        store.Save();
        int counter = 0;
        for (auto _ : state) {
            // The rising counter makes every value differ from the one stored before.
            store.SetInt("Level", ++counter);
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsStoreSaveOneChangedKey);

}  // namespace
