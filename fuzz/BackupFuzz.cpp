// Cloud backup entries coming back to the device: one entry a line,
//   <type code>|<key>|<value text>
// each written to the stored settings as its type code says, then read back
// the way the next backup collects them. A text value reads back as written;
// an integer one reads back as the same decimal text again; nothing throws.
#include <string>
#include <string_view>

#include "base/store/BackupData.h"
#include "base/store/BackupKeySequence.h"
#include "base/store/PlayerDataStore.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"
#include "fuzz/FuzzEngine.h"

namespace {

bool IsText(game::TypeCode code) {
  switch (code) {
    case game::TypeCode::Int16:
    case game::TypeCode::Int32:
    case game::TypeCode::Int64:
    case game::TypeCode::Single: return false;
    default: return true;
  }
}

bool IsInteger(game::TypeCode code) {
  return code == game::TypeCode::Int16 || code == game::TypeCode::Int32 || code == game::TypeCode::Int64;
}

void Restore(std::string_view line) {
  const size_t a = line.find('|');
  const size_t b = a == std::string_view::npos ? a : line.find('|', a + 1);
  if (b == std::string_view::npos) return;
  const int code = engine::Number::TryParseInt(line.substr(0, a)).value_or(-1);
  const std::string key(line.substr(a + 1, b - a - 1));
  const std::string value(line.substr(b + 1));
  const game::BackupData entry(key, value, code);
  entry.WriteToSettings();
  // A refused entry writes nothing: what an earlier line stored stays.
  if (key.empty() || value.empty() || !entry.CheckRestorable() || !engine::Settings::HasKey(key)) return;
  auto back = game::BackupData::ReadFromSettings(key, code);
  RB_FUZZ_CHECK(back && !back->IsEmpty() && back->key == key && back->typeCode == code);
  const auto type = static_cast<game::TypeCode>(code);
  if (IsText(type)) RB_FUZZ_CHECK(back->data == value);
  if (IsInteger(type)) {
    back->WriteToSettings();
    RB_FUZZ_CHECK(game::BackupData::ReadFromSettings(key, code)->data == back->data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    Restore(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  // What the next backup would collect from the restored progress.
  for (const auto& entry : game::PlayerDataStore::GetBackupData()) RB_FUZZ_CHECK(entry != nullptr);
  return 0;
}
