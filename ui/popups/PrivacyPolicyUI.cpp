/*
 * Shows or hides the button at its start by testing the configured address, and tests it again
 * before opening it.
 */
#include "ui/popups/PrivacyPolicyUI.h"

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"

namespace game {

bool PrivacyPolicyUI::IsWebAddress(const std::string& url) {
  size_t rest = 0;
  // rest is where the host begins. A bare https prefix gives rest 8 and size 8, so it is refused
  // below.
  if (url.rfind("https://", 0) == 0) rest = 8;
  else if (url.rfind("http://", 0) == 0) rest = 7;
  else return false;
  // A host must follow, and no blanks or control characters anywhere.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == ':') return false;
  // Unsigned, because bytes above 0x7f could otherwise be negative and count as control
  // characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

void PrivacyPolicyUI::Start() { gameObject()->SetActive(IsWebAddress(GameConfig::PRIVACY_POLICY_URL)); }

bool PrivacyPolicyUI::OnClick() {
  const std::string& url = GameConfig::PRIVACY_POLICY_URL;
  // Tested on every press too, as the configured value may have changed since Start.
  if (!IsWebAddress(url)) {
    Debug::LogWarning("[PrivacyPolicy] the configured address is not a web address; not opened");
    return false;
  }
  return Application::OpenURL(url);
}

}  // namespace game
