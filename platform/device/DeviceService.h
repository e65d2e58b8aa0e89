#pragma once
// Device queries: identity, language, audio outputs, music volume, memory.
// The local form answers configured values; defaults describe a plain desktop.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Output kinds as the phone's audio service numbers them.
enum AudioOutputType : int {
  kBuiltinEarpiece = 1,
  kBuiltinSpeaker = 2,
  kWiredHeadset = 3,
  kWiredHeadphones = 4,
  kBluetoothSco = 7,
  kBluetoothA2dp = 8,
  kUsbDevice = 11,
};

constexpr int kMusicStream = 3;

struct MemoryInfo {
  bool lowMemory = false;
  int64_t availMem = 0;  // bytes
  int64_t totalMem = 0;  // bytes
};

class DeviceService {
 public:
  virtual ~DeviceService() = default;
  virtual std::string deviceModel() const = 0;
  // Personal data: never log it.
  virtual std::string deviceUniqueIdentifier() const = 0;
  // Language name in English ("English", "ChineseSimplified", ...).
  virtual std::string systemLanguage() const = 0;
  virtual std::vector<int> GetConnectedAudioOutputTypes() const = 0;
  virtual int GetStreamVolume(int stream) const = 0;
  virtual int GetStreamMaxVolume(int stream) const = 0;
  virtual MemoryInfo GetMemoryInfo() const = 0;

  // Any output of kind 7 (SCO) or 8 (A2DP).
  bool IsBluetoothAudioConnected() const;
};

// The language name of a POSIX locale ("fr_FR.UTF-8" gives "French", any
// Chinese one "Chinese"); "English" for "C", "POSIX" or none, and "Unknown"
// for a language the list has not.
std::string LanguageOfLocale(const std::string& locale);
// The machine's language: the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string MachineLanguage();

struct DeviceConfig {
  std::string deviceModel = "Desktop";
  std::string deviceUniqueIdentifier;  // empty: the stored local id
  std::string systemLanguage;          // empty: the machine's
  std::vector<int> audioOutputs{kBuiltinSpeaker};
  int musicVolume = 10;
  int musicMaxVolume = 15;
  // Unset (negative) values are read from the machine.
  int64_t availMem = -1;
  int64_t totalMem = -1;
  bool lowMemory = false;
};

class LocalDeviceService : public DeviceService {
 public:
  explicit LocalDeviceService(DeviceConfig config = {}) : config(std::move(config)) {}

  std::string deviceModel() const override { return config.deviceModel; }
  std::string deviceUniqueIdentifier() const override { return config.deviceUniqueIdentifier; }
  std::string systemLanguage() const override {
    return config.systemLanguage.empty() ? MachineLanguage() : config.systemLanguage;
  }
  std::vector<int> GetConnectedAudioOutputTypes() const override { return config.audioOutputs; }
  // Other streams than music read as the music stream: desktop has one mixer.
  int GetStreamVolume(int) const override { return config.musicVolume; }
  int GetStreamMaxVolume(int) const override { return config.musicMaxVolume; }
  MemoryInfo GetMemoryInfo() const override;

  DeviceConfig config;
};

}  // namespace platform
