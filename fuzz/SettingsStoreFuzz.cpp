// The stored settings file (SQLite) as found on the device: damaged, from
// another build, edited by hand. An input that starts with the SQLite header
// is the file's bytes; any other input is rows the harness writes into a
// sound settings table first, one a line:
//   <kind number>|<value type: i r t b n>|<key>|<value>
// The store opens (moving a bad file aside) or reports that it cannot; what
// an open store holds and saves reads back alike after reopening.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/File.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/text/Number.h"
#include "fuzz/FuzzEngine.h"

namespace {

constexpr std::string_view kHeader("SQLite format 3\0", 16);

std::vector<std::string> WriteRows(const std::string& path, std::string_view text) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return keys;
  }
  sqlite3_exec(db, "CREATE TABLE settings (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1, &put, nullptr);
  while (!text.empty() && put) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::vector<std::string_view> part;
    for (int i = 0; i < 3; ++i) {
      const size_t bar = line.find('|');
      if (bar == std::string_view::npos) break;
      part.push_back(line.substr(0, bar));
      line = line.substr(bar + 1);
    }
    if (part.size() != 3) continue;
    const std::string value(line);
    sqlite3_reset(put);
    sqlite3_clear_bindings(put);
    sqlite3_bind_blob(put, 1, part[2].data(), static_cast<int>(part[2].size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(put, 2, engine::Number::TryParseLong(part[0]).value_or(0));
    const char type = part[1].empty() ? 'n' : part[1][0];
    if (type == 'i') sqlite3_bind_int64(put, 3, engine::Number::TryParseLong(value).value_or(0));
    else if (type == 'r') sqlite3_bind_double(put, 3, engine::Number::TryParseDouble(value).value_or(0));
    else if (type == 't') sqlite3_bind_text(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    else if (type == 'b') sqlite3_bind_blob(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(put, 3);
    sqlite3_step(put);
    keys.emplace_back(part[2]);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string path = fuzz::DataDir() + "/settings.db";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> keys = {"", "PlayerNameKey", "coin", "is_combine_note"};
  if (text.substr(0, kHeader.size()) == kHeader) {
    RB_FUZZ_CHECK(engine::File::WriteAllBytes(path, data, size));
  } else {
    for (auto& k : WriteRows(path, text)) keys.push_back(std::move(k));
  }

  auto store = engine::SqliteSettingsStore::Open(path);
  if (!store) return 0;
  // Every key read as it stands, a change saved, and the whole read again.
  std::map<std::string, engine::SettingValue> seen;
  for (const auto& key : keys) {
    if (const engine::SettingValue* v = store->Find(key)) seen[key] = *v;
  }
  store->Set("fuzz-written", engine::SettingValue::String(std::string(text.substr(0, 64))));
  seen["fuzz-written"] = *store->Find("fuzz-written");
  if (!store->Save()) return 0;
  store.reset();
  auto again = engine::SqliteSettingsStore::Open(path);
  RB_FUZZ_CHECK(again != nullptr);
  for (const auto& [key, value] : seen) {
    const engine::SettingValue* v = again->Find(key);
    RB_FUZZ_CHECK(v != nullptr);
    // A stored NaN is no equal of itself; its kind must still hold.
    RB_FUZZ_CHECK(v->kind == value.kind);
    if (value.kind != engine::SettingKind::Float) RB_FUZZ_CHECK(*v == value);
  }
  return 0;
}
