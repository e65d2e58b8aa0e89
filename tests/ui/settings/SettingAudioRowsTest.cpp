// The settings screen's output device, volume and note delay rows: the
// device the platform reports is selected, the delay steps within its range
// for the selected device, the volume steps its bars, and a changed delay
// is reported once when the screen closes.
#include <gtest/gtest.h>

#include <memory>

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/device/DeviceService.h"
#include "ui/settings/SettingController.h"

namespace game {
namespace {

// The tests act as the player: they install a device service with chosen audio outputs, show the
// screen, press its buttons and hide it again. Showing the screen picks the connected output, the
// presses change the delay and volume in StoredSettings, and hiding it sends a changed delay to
// the fake analytics service. Outputs must therefore be called before the screen is shown for a
// new device to count. StoredSettings and the installed services are shared by the whole process,
// so both setup and teardown reset the stored values.
class SettingAudioRowsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StoredSettings::ResetProcessValues();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The raw pointer is taken before the move, because PlatformServices owns the fake afterwards.
    // It stays usable only while that fake is installed.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    Outputs({platform::kBuiltinSpeaker});
  }
  void TearDown() override {
    StoredSettings::ResetProcessValues();
    // Puts back a device service with the default configuration, so the bench model and its
    // outputs do not reach later tests.
    platform::PlatformServices::Install(std::unique_ptr<platform::DeviceService>(new platform::LocalDeviceService()));
    EngineTest::TearDown();
  }
  static void Outputs(std::vector<int> types) {
    platform::DeviceConfig config;
    // The model name becomes the middle part of the reported event id, as in
    // AdjustLatency:Bench:device.
    config.deviceModel = "Bench";
    config.audioOutputs = std::move(types);
    platform::PlatformServices::Install(
        std::unique_ptr<platform::DeviceService>(new platform::LocalDeviceService(config)));
  }
  // The screen with its rows, opened (shown).
  SettingController* Open() {
    GameObject* go = Create("Settings");
    // The object is switched off before the controller is added, so that the work done on showing
    // runs only once the buttons, label and bars are wired.
    go->SetActive(false);
    auto* s = go->AddComponent<SettingController>();
    s->buttonInternalSpeaker = Create("speaker", go->transform())->AddComponent<Image>();
    s->buttonHeadphones = Create("headphones", go->transform())->AddComponent<Image>();
    s->txtDelayTime = Create("delay", go->transform())->AddComponent<Text>();
    // Ten bars for the levels 0 to 10: at level n the first n bars are on.
    for (int i = 0; i < 10; ++i) s->volumeIcons.emplace_back(Create("bar", go->transform()));
    go->SetActive(true);
    return s;
  }
  static bool Green(const Ref<Image>& i) { return i->color == Color(0, 1, 0, 1); }
  static bool White(const Ref<Image>& i) { return i->color == Color(1, 1, 1, 1); }

  platform::FakeAnalyticsService* analytics = nullptr;
};

TEST_F(SettingAudioRowsTest, TheConnectedDeviceIsSelectedWithItsDefaultDelay) {
  SettingController* s = Open();
  EXPECT_EQ(StoredSettings::CurrentAudioOutputDeviceSelected, "");
  EXPECT_TRUE(Green(s->buttonInternalSpeaker));
  EXPECT_TRUE(White(s->buttonHeadphones));
  EXPECT_EQ(s->txtDelayTime->text, "0ms");
  s->OnAddDelayTime();
  EXPECT_EQ(s->txtDelayTime->text, "10ms");
  s->gameObject()->SetActive(false);

  // The outputs change while the screen is closed. Both devices are listed now, and the Bluetooth
  // one wins over the built-in speaker.
  Outputs({platform::kBuiltinSpeaker, platform::kBluetoothA2dp});
  s->gameObject()->SetActive(true);
  EXPECT_EQ(StoredSettings::CurrentAudioOutputDeviceSelected, "bluetooth");
  EXPECT_TRUE(White(s->buttonInternalSpeaker));
  EXPECT_TRUE(Green(s->buttonHeadphones));
  EXPECT_EQ(s->txtDelayTime->text, "400ms");
  // Switching the shown device only chooses what is edited.
  s->OnSelectInternalDeviceSpeakerSetting();
  // Each device keeps its own delay: the 10 ms set on the speaker is still there after the row has
  // shown 400 ms for Bluetooth.
  EXPECT_EQ(s->txtDelayTime->text, "10ms");
  EXPECT_TRUE(Green(s->buttonInternalSpeaker));

  // With the latency feature off no device is asked for.
  s->gameObject()->SetActive(false);
  // Switched off while the screen is closed, since the device is picked on showing. Bluetooth is
  // still listed, so a screen that ignored the switch would select it again.
  GameConfig::ADJUST_LATENCY_ENABLE = 0;
  s->gameObject()->SetActive(true);
  EXPECT_EQ(StoredSettings::CurrentAudioOutputDeviceSelected, "");
}

TEST_F(SettingAudioRowsTest, TheDelayStepsWithinItsRange) {
  SettingController* s = Open();
  struct Case {
    float stored;
    bool plus;
    float after;
  };
  // A step is 10 ms, held between -1000 and 1000: 995 + 10 ends at 1000 and -995 - 10 at -1000. An
  // uneven value is not snapped to tens, so 12.5 becomes 22.5.
  for (const Case& k : {Case{995, true, 1000}, Case{1000, true, 1000}, Case{-1000, false, -1000},
                        Case{-995, false, -1000}, Case{12.5f, true, 22.5f}}) {
    StoredSettings::SetTimeNoteDelay(k.stored, "");
    k.plus ? s->OnAddDelayTime() : s->OnMinusDelayTime();
    EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), k.after) << k.stored;
  }
  EXPECT_EQ(s->txtDelayTime->text, "22.5ms");
}

TEST_F(SettingAudioRowsTest, TheVolumeStepsItsBarsAndTheGameVolume) {
  SettingController* s = Open();
  // The level starts at its default of 10, so this press has to leave it there.
  s->OnIncreaseVolume();
  EXPECT_EQ(StoredSettings::VolumeLevel(), 10);
  EXPECT_FLOAT_EQ(StoredSettings::CurrentVolume, 1.0f);
  for (int i = 0; i < 7; ++i) s->OnDecreaseVolume();
  EXPECT_EQ(StoredSettings::VolumeLevel(), 3);
  EXPECT_FLOAT_EQ(StoredSettings::CurrentVolume, 0.3f);
  for (size_t i = 0; i < s->volumeIcons.size(); ++i) EXPECT_EQ(s->volumeIcons[i]->activeSelf(), i < 3) << i;
  // Five presses from level 3 go two past the bottom, and the level must stop at 0.
  for (int i = 0; i < 5; ++i) s->OnDecreaseVolume();
  EXPECT_EQ(StoredSettings::VolumeLevel(), 0);
  EXPECT_FALSE(s->volumeIcons[0]->activeSelf());
}

TEST_F(SettingAudioRowsTest, ClosingReportsOneChangedDelay) {
  SettingController* s = Open();
  s->OnSelectBluetoothDeviceSpeakerSetting();
  s->OnAddDelayTime();
  s->OnAddDelayTime();
  s->gameObject()->SetActive(false);
  ASSERT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"AdjustLatency:Bench:bluetooth"});
  // The value is the delay reached, 400 + 10 + 10 = 420, not the change of 20, and two presses
  // give one event.
  EXPECT_EQ(analytics->Of("design").at(0).value("value", 0.0), 420.0);

  // Both changed: only the speaker's is reported; changed and changed back: nothing.
  analytics->Clear();
  s->gameObject()->SetActive(true);
  s->OnAddDelayTime();  // the speaker, selected again as the connected device
  s->OnSelectBluetoothDeviceSpeakerSetting();
  s->OnMinusDelayTime();
  s->gameObject()->SetActive(false);
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"AdjustLatency:Bench:device"});
  analytics->Clear();
  s->gameObject()->SetActive(true);
  // The delay is compared with its value at this opening. The speaker starts at 10 here, goes to
  // 20 and returns to 10, so nothing is sent although 10 is not its default.
  s->OnAddDelayTime();
  s->OnMinusDelayTime();
  s->gameObject()->SetActive(false);
  EXPECT_TRUE(analytics->DesignEventIds().empty());
}

}  // namespace
}  // namespace game
