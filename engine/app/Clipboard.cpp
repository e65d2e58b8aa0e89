/*
 * Reads and writes go through the installed system hooks, with one process-wide string as the
 * fallback.
 */
#include "engine/app/Clipboard.h"

#include "engine/objects/EngineStatics.h"

namespace engine {

namespace {
std::string& Kept() {
  static std::string text = [] {
    EngineStatics::OnReset([] { Kept().clear(); });
    return std::string();
  }();
  return text;
}
}  // namespace

std::string Clipboard::Text() { return system.read ? system.read() : Kept(); }

void Clipboard::SetText(const std::string& text) {
  // Stored even when a writer exists, so pasting still works once the hooks are gone.
  Kept() = text;
  if (system.write) system.write(text);
}

}  // namespace engine
