#pragma once
// The privacy policy button: opens the configured address in the browser,
// and hides itself when it starts without a usable address. The address
// comes from remote configuration, so only a web address is taken.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {
using namespace engine;

class PrivacyPolicyUI : public Behaviour {
 public:
  std::string TypeName() const override { return "PrivacyPolicyUI"; }
  void Start() override;
  // Opens the address; false when it is not an http or https address with a host.
  bool OnClick();
  static bool IsWebAddress(const std::string& url);
};

}  // namespace game
