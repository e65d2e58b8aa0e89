#pragma once
// The hook where a platform that needs it configures the device's audio
// session. This game's platform needs none, so both steps leave everything as
// it is.
#include <string>

#include "base/singletons/Singleton.h"

namespace game {

class AudioSessionSetter : public Singleton<AudioSessionSetter> {
 public:
  std::string TypeName() const override { return "AudioSessionSetter"; }

  void Start() override {}
  static void SetAudioSession() {}
};

}  // namespace game
