// The cloud backup's outside data: the restore answer as the client reads
// and checks it, the upload answer, and an upload body as the backend keeps
// it. An answer that passes the check writes only backed-up keys, each of
// which reads back as a restorable entry; a kept upload is a list of
// three-member entries.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "fuzz/FuzzEngine.h"
#include "online/backup/RestoreDataResponse.h"
#include "online/clients/BackendRecords.h"
#include "online/clients/ServiceClientBase.h"
#include "server/BackendServer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto root = engine::Json::Parse(text);
  if (!root) return 0;
  (void)game::ServiceClientBase::ReadRecord<game::GeneralResponse>(*root);
  game::RestoreDataResponse answer;
  if (game::RestoreDataResponse::Read(*root, answer) && answer.CheckRestorable()) {
    for (const game::BackupData& entry : answer.backupDatas) entry.WriteToSettings();
    for (const game::BackupData& entry : answer.backupDatas) {
      RB_FUZZ_CHECK(game::BackupData::IsBackedUpKey(entry.key));
      if (entry.data.empty()) continue;
      RB_FUZZ_CHECK(engine::Settings::HasKey(entry.key));
      auto back = game::BackupData::ReadFromSettings(entry.key, entry.typeCode);
      RB_FUZZ_CHECK(!back->IsEmpty() && back->CheckRestorable());
    }
  }
  if (auto doc = engine::Json::ParseOrderedDocument(text); doc && doc->is_object()) {
    if (auto kept = backend::BackendServer::BackupEntries(*doc)) {
      RB_FUZZ_CHECK(kept->is_array());
      for (const engine::OrderedJson& entry : *kept) RB_FUZZ_CHECK(entry.size() == 3);
    }
  }
  return 0;
}
