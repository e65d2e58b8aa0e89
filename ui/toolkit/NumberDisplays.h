#pragma once
// Numbers on screen: one digit picture per slot (NumberSprite), and a label
// that counts from one value to another over a time (NumberRunning).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class NumberSprite : public Behaviour {
 public:
  std::string TypeName() const override { return "NumberSprite"; }
  // Entry d is the picture of digit d.
  std::vector<std::shared_ptr<Sprite>> numberSprites;
  // Slots in reading order, most significant digit first.
  std::vector<Ref<Image>> numberImages;

  // Digits fill the slots from the first, the rest are hidden; a value too
  // long for the slots shows as nines, zero and below show no digit.
  void SetNumber(int value);
  void RemapRefs(const RefRemap& remap) override {
    for (auto& i : numberImages) remap(i);
  }
};

class NumberRunning : public Behaviour {
 public:
  std::string TypeName() const override { return "NumberRunning"; }
  Ref<Text> text;
  double numFrom = 0;
  double numTo = 0;
  std::string prefix, suffix;
  float timeRun = 0;
  bool isDotFormat = false;
  bool isSlowDownAtEnd = false;
  float slowDownRange = 5;
  float slowDownOffset = 50;
  std::shared_ptr<AudioClip> sound;
  float soundTimeLength = 0.2f;
  std::function<void()> onComplete;
  double offset = 0;
  bool isRunning = false;
  float soundTimer = 0;
  int lastSoundValue = 0;

  // A count in progress is replaced and its callback dropped.
  void startRun(double from, double to, float duration, std::function<void()> callback);
  void setText(const std::string& value);
  void setPrefix(const std::string& value) { prefix = value; }
  void setSuffic(const std::string& value) { suffix = value; }
  std::string FormatNumber(double value) const;
  // Appends the text of FormatNumber to out.
  void WriteNumber(std::string& out, double value) const;

  void Start() override;
  void Update() override;
  void RemapRefs(const RefRemap& remap) override { remap(text); }

 private:
  std::string line_;  // the label's text, built in place
};

}  // namespace game
