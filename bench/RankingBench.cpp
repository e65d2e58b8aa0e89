// The points rankings at their sizes: the total board of 100,000 players
// read from the backend's store against a plain partial sort of the same
// values, and a 1,000-entry board reply read into its record against a
// plain JSON parse of the same text.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "online/clients/ServiceClientBase.h"
#include "online/leaderboards/PPLeaderboardRecords.h"
#include "server/BackendStore.h"

namespace {

constexpr int kPlayers = 100000;
constexpr const char* kBoard = "app_pp10";

// The fixed seed gives the same values on every call, so the store and the plain sort rank
// identical data. Scores are whole numbers from 0 to 90,000, which is 90,001 possible values for
// 100,000 players, so ties are certain.
std::vector<double> RankingValues() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> points(0, 90000);
  std::vector<double> values(kPlayers);
  for (double& v : values) v = points(random);
  return values;
}

// The store of a backend whose total board holds every player, filled in
// one transaction beside the store's own connection.
backend::BackendStore& FilledStore() {
  // The process id in the name keeps two runs at the same time out of each other's database.
  static const std::string folder =
      (std::filesystem::temp_directory_path() / ("rb-ranking-bench-" + std::to_string(::getpid()))).string();
  // Built on the first call and reused by later ones, since the benchmark function can be entered
  // several times while the library settles on an iteration count.
  static backend::BackendStore* store = [] {
    // A folder left by an earlier process with the same id would otherwise bring its old rows into
    // the board.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Constructed before the second connection is opened: the insert below needs the boards table,
    // and nothing in this function creates it.
    auto* s = new backend::BackendStore(folder + "/backend.db");
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/backend.db").c_str(), &db);
    // Without an explicit transaction SQLite would commit each of the 100,000 inserts separately,
    // making the fill far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO boards VALUES(?1, ?2, ?3, 'app', ?4, ?5)", -1, &insert, nullptr);
    const std::vector<double> values = RankingValues();
    for (int i = 0; i < kPlayers; ++i) {
      const std::string owner = "device" + std::to_string(i);
      // Player 42 gets the owner "device42" and the key "device42_Player 42_", so no two rows
      // share either.
      const std::string key = owner + "_Player " + std::to_string(i) + "_";
      // The board name is a literal that outlives the statement, so SQLite may keep the pointer.
      // The owner and key strings die at the end of each turn, so they are bound as transient and
      // copied.
      sqlite3_bind_text(insert, 1, kBoard, -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, owner.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 4, values[static_cast<size_t>(i)]);
      sqlite3_bind_int(insert, 5, i);
      sqlite3_step(insert);
      // A stepped statement must be reset before new values can be bound to it.
      sqlite3_reset(insert);
    }
    // The statement has to go before the connection: sqlite3_close refuses to close while one is
    // still open.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return s;
  }();
  return *store;
}

// The store is fetched before the loop, so filling it is not timed.
void BM_TotalBoardTop100FromStore(benchmark::State& state) {
  backend::BackendStore& store = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.BoardTop(kBoard, 100));
}
BENCHMARK(BM_TotalBoardTop100FromStore)->Unit(benchmark::kMicrosecond);

void BM_TotalBoardTop100PlainPartialSort(benchmark::State& state) {
  const std::vector<double> values = RankingValues();
  for (auto _ : state) {
    // The sort reorders its input, so each pass needs a fresh copy. Copying 100,000 doubles,
    // 800,000 bytes, is therefore part of the measured time.
    std::vector<double> copy = values;
    // Puts the 100 highest values first in descending order; the order of the rest is left
    // unspecified.
    std::partial_sort(copy.begin(), copy.begin() + 100, copy.end(), std::greater<>());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_TotalBoardTop100PlainPartialSort)->Unit(benchmark::kMicrosecond);

// Builds 1,000 entries in rank order with falling scores. Entry 1 has the playerId "device1_Player
// 1_custom_1", score 89999 and index 1; the last has score 89000. The comma goes before every
// entry but the first, which keeps the array valid JSON.
std::string BoardReply() {
  std::string text = R"({"board":[)";
  for (int i = 1; i <= 1000; ++i)
    text += std::string(i > 1 ? "," : "") + R"({"name":"","playerId":"device)" + std::to_string(i) + "_Player " +
            std::to_string(i) + R"(_custom_)" + std::to_string(i) +
            R"(","gamePackageId":"app","avatarId":"","score":)" + std::to_string(90000 - i) + R"(,"index":)" +
            std::to_string(i) + "}";
  return text + R"(],"playerPosition":[]})";
}

// Times the parse and the filling of the record together; BM_BoardReplyPlainParse takes the same
// text but fills no record.
void BM_BoardReplyReadIntoRecord(benchmark::State& state) {
  const std::string text = BoardReply();
  for (auto _ : state) {
    auto root = engine::Json::Parse(text);
    auto record = game::ServiceClientBase::ReadRecord<game::GetTotalPPLeaderboardResponse>(*root);
    benchmark::DoNotOptimize(record->board.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BoardReplyReadIntoRecord)->Unit(benchmark::kMicrosecond);

void BM_BoardReplyPlainParse(benchmark::State& state) {
  const std::string text = BoardReply();
  for (auto _ : state) {
    auto doc = engine::Json::ParseDocument(text);
    benchmark::DoNotOptimize(doc->size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BoardReplyPlainParse)->Unit(benchmark::kMicrosecond);

}  // namespace
