/*
 * Answers device queries from configured values and, where those are unset, from the machine. The
 * language path goes from environment variables through the locale parser to an English name,
 * while the memory path fills unset sizes from sysconf and then bounds them. The Bluetooth check
 * is built on the virtual output list, so it follows whatever a derived service reports.
 */
#include "platform/device/DeviceService.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {

std::string LanguageOfLocale(const std::string& locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_.@");
  // Without a separator `end` is npos and the whole string is kept: "fr" stays "fr", and
  // "fr_FR.UTF-8" is cut to "fr".
  std::string language = locale.substr(0, end);
  // The unsigned char cast matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language.empty() || language == "c" || language == "posix") return "English";
  // A locale names the language, not a script: the general value.
  if (language == "zh") return "Chinese";
  static const std::pair<const char*, const char*> kNames[] = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},  {"id", "Indonesian"},
      {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
      {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
      {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}, {"hi", "Hindi"}};
  for (const auto& [code, name] : kNames)
    if (language == code) return name;
  return "Unknown";
}

std::string MachineLanguage() {
  // A variable that is set but empty counts as unset, so the next one is tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
  return "English";
}

bool DeviceService::IsBluetoothAudioConnected() const {
  auto outputs = GetConnectedAudioOutputTypes();
  return std::any_of(outputs.begin(), outputs.end(), [](int t) { return t == kBluetoothSco || t == kBluetoothA2dp; });
}

MemoryInfo LocalDeviceService::GetMemoryInfo() const {
  MemoryInfo info;
  info.lowMemory = config.lowMemory;
  int64_t page = sysconf(_SC_PAGESIZE);
  int64_t total = config.totalMem >= 0 ? config.totalMem : static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * page;
  int64_t avail = config.availMem >= 0 ? config.availMem : static_cast<int64_t>(sysconf(_SC_AVPHYS_PAGES)) * page;
  // The total is bounded first, so the clamp below never gets an upper bound under 0. A configured
  // availMem of 500 with a totalMem of 400 reports 400.
  info.totalMem = std::max<int64_t>(total, 0);
  info.availMem = std::clamp<int64_t>(avail, 0, info.totalMem);
  return info;
}

}  // namespace platform
