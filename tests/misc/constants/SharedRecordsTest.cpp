/*
 * Checks small shared pieces that other code relies on by exact value: the backup entry for an
 * absent key, the settings keys of the audio levels, an audio session hook without effect on the
 * settings, the weapon model marker's defaults and the backend's success answer. The tests are
 * independent of each other and share only the engine fixture, whose settings store they read back
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "base/audio/AudioManager2.h"
#include "base/constants/AudioPrefsKeys.h"
#include "base/constants/PlayerProperty.h"
#include "base/store/BackupData.h"
#include "base/store/StoredValue.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "misc/audio/AudioSessionSetter.h"
#include "online/clients/SuccessResponse.h"

namespace game {
using namespace engine;
namespace {

class SharedRecordsTest : public EngineTest {};

TEST_F(SharedRecordsTest, AKeyWithNothingStoredBacksUpAsAnEmptyTextEntry) {
  // The empty key takes the same path as a key that was never written. Int32 is requested for
  // both, so the text type code in the result cannot be an echo of the request.
  for (const char* key : {"", "never-stored"}) {
    auto entry = BackupData::ReadFromSettings(key, static_cast<int>(TypeCode::Int32));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(dynamic_cast<EmptyBackupData*>(entry.get()), nullptr) << key;
    EXPECT_EQ(entry->typeCode, 18) << "the text type code, whatever was asked";
    EXPECT_TRUE(entry->data.empty());
  }
}

TEST_F(SharedRecordsTest, TheAudioLevelsAreStoredUnderTheSharedKeys) {
  auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager2>();
  audio->set_sfxVolume(0.25f);
  audio->set_AllSoundValue(0.5f);
  // The fallback of -1 is not a level set here, so a missing key cannot pass for a stored one.
  EXPECT_FLOAT_EQ(Settings::GetFloat(AudioPrefsKeys::SfxVolumeKey, -1), 0.25f);
  EXPECT_FLOAT_EQ(Settings::GetFloat(AudioPrefsKeys::AllSoundKey, -1), 0.5f);
  EXPECT_EQ(AudioPrefsKeys::SfxVolumeKey, "SFX_VOLUME_KEY");
  EXPECT_EQ(AudioPrefsKeys::AllSoundKey, "ALL_SOUND_KEY");
}

TEST_F(SharedRecordsTest, TheAudioSessionHookChangesNothing) {
  // Both the commits and the number of entries are recorded, so a write shows up even if it was
  // never committed.
  const int before = settings().commitCount();
  const size_t stored = settings().Count();
  auto* setter = GameObject::Create("Hook")->AddComponent<AudioSessionSetter>();
  RunFrames(2);
  AudioSessionSetter::SetAudioSession();
  AudioSessionSetter::SetAudioSession();
  EXPECT_EQ(AudioSessionSetter::Instance(), setter);
  EXPECT_EQ(settings().commitCount(), before);
  EXPECT_EQ(settings().Count(), stored);
}

TEST_F(SharedRecordsTest, TheWeaponModelMarkerAndTheBackendsPlainAnswer) {
  GameObject* display = GameObject::Create("WeaponDisplay");
  // The marker sits on a child, as the lookup from the display has to search below its own object.
  auto* marker = GameObject::Create("Model", display->transform())->AddComponent<PlayerProperty>();
  EXPECT_EQ(display->GetComponentInChildren<PlayerProperty>(), marker);
  EXPECT_FLOAT_EQ(marker->scale, 1);
  EXPECT_EQ(marker->offsetPosition, Vector3(0, 0, 0));
  struct Case {
    const char* body;
    bool success;
  };
  // A body without the success field still parses and reads as false, whereas text that is not
  // JSON gives no record at all.
  for (const Case& c :
       {Case{R"({"success": true, "message": "ok"})", true}, Case{R"({"success": false})", false}, Case{"{}", false}}) {
    auto read = Json::FromJson<SuccessResponse>(c.body);
    ASSERT_TRUE(read) << c.body;
    EXPECT_EQ(read->success, c.success) << c.body;
  }
  EXPECT_FALSE(Json::FromJson<SuccessResponse>("not json"));
}

}  // namespace
}  // namespace game
