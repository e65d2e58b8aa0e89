/*
 * Checks how LocalDeviceService turns its public config, and for the language the process
 * environment, into answers about audio routes, language and memory. The tests change the config
 * or environment between calls on one living object, so an answer fixed at construction would fail
 * them. The language test alters process-wide variables and restores them at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceService.h"

namespace platform {
namespace {

TEST(DeviceService, BluetoothMeansAnScoOrA2dpOutput) {
  const std::vector<std::pair<std::vector<int>, bool>> cases = {
      {{}, false},
      {{kBuiltinSpeaker}, false},
      {{kWiredHeadset, kWiredHeadphones, kUsbDevice}, false},
      {{kBluetoothSco}, true},
      {{kBluetoothA2dp}, true},
      {{kBuiltinSpeaker, kBluetoothA2dp}, true},
  };
  LocalDeviceService device;
  for (const auto& [outputs, expected] : cases) {
    device.config.audioOutputs = outputs;
    EXPECT_EQ(device.IsBluetoothAudioConnected(), expected) << outputs.size();
  }
}

TEST(DeviceService, TheMachinesLanguageComesFromItsLocale) {
  // The language part alone picks the name: zh_CN and zh_TW both give Chinese, and a codeset after
  // the dot or a modifier after @ changes nothing. C, POSIX and an empty locale count as English,
  // while an unlisted code gives Unknown.
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "French"},
      {"de_DE@euro", "German"},
      {"ja_JP.eucJP", "Japanese"},
      {"pt_BR", "Portuguese"},
      {"zh_CN.UTF-8", "Chinese"},
      {"zh_TW.Big5", "Chinese"},
      {"en_GB.UTF-8", "English"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;

  // LC_ALL over LC_MESSAGES over LANG, as the C library reads them.
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The optional keeps an unset variable apart from one set to empty, so the loop at the end can
  // unset it again.
  std::vector<std::optional<std::string>> saved;
  for (const char* n : names)
    saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
  setenv("LANG", "ko_KR.UTF-8", 1);
  setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
  setenv("LC_ALL", "es_ES.UTF-8", 1);
  LocalDeviceService device;
  EXPECT_EQ(device.systemLanguage(), "Spanish");
  // Each removal uncovers the variable next in rank.
  unsetenv("LC_ALL");
  EXPECT_EQ(device.systemLanguage(), "Italian");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(device.systemLanguage(), "Korean");
  device.config.systemLanguage = "Russian";
  EXPECT_EQ(device.systemLanguage(), "Russian") << "a configured language wins";
  for (size_t i = 0; i < std::size(names); ++i) {
    if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    else unsetenv(names[i]);
  }
}

TEST(DeviceService, ConfiguredMemoryIsKeptConsistent) {
  DeviceConfig config;
  config.totalMem = 1000;
  config.availMem = 5000;  // more free than there is: clamped
  LocalDeviceService device(config);
  EXPECT_EQ(device.GetMemoryInfo().availMem, 1000);
  device.config.availMem = 250;
  EXPECT_EQ(device.GetMemoryInfo().availMem, 250);
}

}  // namespace
}  // namespace platform
