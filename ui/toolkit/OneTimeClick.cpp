/*
 * Keeps a number per key in the settings, where a missing entry reads as 1 (show) and a click
 * writes 0 (hide).
 */
#include "ui/toolkit/OneTimeClick.h"

#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"

namespace game {
using namespace engine;

void OneTimeClick::Start() {
  if (key.empty()) key = gameObject()->name;
  gameObject()->SetActive(Settings::GetInt(key, 1) > 0);
}

void OneTimeClick::Click() {
  // Click can come before Start has filled in the key, hence the same fallback to the name.
  Settings::SetInt(key.empty() ? gameObject()->name : key, 0);
  gameObject()->SetActive(false);
}

void OneTimeClick::ResetClick() { Settings::DeleteKey(key.empty() ? gameObject()->name : key); }

}  // namespace game
