// The machine's locale (LC_ALL, LC_MESSAGES or LANG, set by whoever starts
// the game) read as the device's language. Input: the variable's text. The
// result is always a language name of the device list, never empty.
#include <string>

#include "fuzz/FuzzEngine.h"
#include "platform/device/DeviceService.h"

namespace {

const char* const kNames[] = {"Afrikaans", "Arabic",        "Basque",     "Belarusian", "Bulgarian",  "Catalan",
                              "Chinese",   "Czech",         "Danish",     "Dutch",      "English",    "Estonian",
                              "Faroese",   "Finnish",       "French",     "German",     "Greek",      "Hebrew",
                              "Hungarian", "Icelandic",     "Indonesian", "Italian",    "Japanese",   "Korean",
                              "Latvian",   "Lithuanian",    "Norwegian",  "Polish",     "Portuguese", "Romanian",
                              "Russian",   "SerboCroatian", "Slovak",     "Slovenian",  "Spanish",    "Swedish",
                              "Thai",      "Turkish",       "Ukrainian",  "Vietnamese", "Hindi",      "Unknown"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::string name = platform::LanguageOfLocale(text);
  bool known = false;
  for (const char* n : kNames) known = known || name == n;
  RB_FUZZ_CHECK(known);
  return 0;
}
