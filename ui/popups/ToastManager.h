#pragma once
// Short notices over whatever screen is open: each rises 50 units for 2.5 s
// from the same start and vanishes, the newest drawn on top, on a rounded
// rimmed plate as the game's other notices. The toast
// objects live in a pool under one holder that survives scene loads, so a
// toast rising during a scene change goes on rising.
#include <functional>
#include <string>

#include "base/singletons/Singleton.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
using namespace engine;

// Takes back a toast object whose toast has finished.
class IToastCache {
 public:
  virtual ~IToastCache() = default;
  virtual void backToCache(GameObject* toastObject) = 0;
};

class Toast : public Behaviour {
 public:
  std::string TypeName() const override { return "Toast"; }
  static constexpr float kRise = 50;
  static constexpr float kDuration = 2.5f;
  // The plate round its label, as the game's notices are set: room on each
  // side and no narrower than a short message's card.
  static constexpr float kPaddingX = 48, kPaddingY = 28;
  static constexpr float kLeastWidth = 420;
  static constexpr int kTypeSize = 40;

  Ref<Text> infoLabel;
  Ref<RectTransform> rect;
  std::string infoText;
  float startPosition = -400;
  IToastCache* owner = nullptr;
  std::function<void()> onDone;
  // A card the toast keeps clear of for its whole rise: under it, its rise
  // shortened to the room left above the banner (or the screen's foot), or
  // over it when that room is lower than the plate; none: no such card.
  Ref<RectTransform> below;
  // A band of a screen the toast rises in, across its middle (a free strip
  // of a popup's card), shrunk to its height when taller; none: no band.
  Ref<RectTransform> within;

  void showToast(IToastCache* cache, const std::string& message, std::function<void()> done);
  void OnComplete();
  // The card settles its size, the canvases their scale and the banner may
  // come up after the toast shows: the toast is lowered (or raised clear of
  // the banner) then, its rise going on from where it is.
  void LateUpdate() override;

 private:
  static constexpr float kLabelRoom = 1.08f;
  static constexpr float kLineRoom = 1.25f;  // a line's height over the type's size, on two lines or more
  static constexpr float kLabelPadding = 8;  // the label's width beyond its measure
  static constexpr int kPlateRadius = 24;
  static constexpr float kScreenMargin = 16;  // the plate's least room to the screen's sides
  static constexpr float kCardGap = 12;       // the least room to the card above, at the rise's top
  static constexpr float kLeastScale = 0.6f;  // how far a band may shrink the plate, its type still read
  // Where it starts: at startPosition, or higher while a banner would reach its foot.
  float StartY() const;
  // The holder's width in canvas units; 0 when the toast has no canvas.
  float ScreenWidth() const;
  static void FitLabel(Text& label, float screenWidth);
  void FitToText();
  void Rise(float to, float duration);
  // Lays the rise out by the card or in the band (screen pixels, y up).
  void KeepClearOf(const Rect& card, float floor, float scale);
  void RiseWithin(const Rect& band, float scale);
  // Moves the rise to go from `from` to `to` (the plate's centre, in the
  // holder's units) at `x`, as far along as it had come.
  void Steer(float x, float from, float to);
  float riseFrom_ = 0;  // where the current rise starts
  float riseTop_ = 0;   // where the current rise ends
  TweenPtr rise_;
};

class ToastManager : public Singleton<ToastManager>, public IToastCache {
 public:
  static constexpr const char* kHolderTemplate = "Prefabs/ToastHolder";
  static constexpr const char* kToastTemplate = "Toast";
  std::string TypeName() const override { return "ToastManager"; }

  SceneObjectPool toastPool;
  Ref<GameObject> toastHolder;

  ToastManager() = default;
  // A copy starts with its own empty pool.
  ToastManager(const ToastManager& other) : Singleton<ToastManager>(other), IToastCache(other) {}

  // The integer changes nothing (callers pass 0); onDone runs once the toast
  // has vanished and its object is back in the pool.
  void showToast(const std::string& message, int unused = 0, std::function<void()> onDone = nullptr);
  // The same, kept clear of the card for its whole rise (a question it tells of).
  void showToastBelow(const std::string& message, RectTransform* card);
  // The same, rising in that band of the screen (a popup's free strip).
  void showToastWithin(const std::string& message, RectTransform* band);
  void backToCache(GameObject* toastObject) override;

 private:
  GameObject* CreateToast();
  Toast* Show(const std::string& message, std::function<void()> onDone);
};

// Registers the holder and toast templates, drawn in code.
void RegisterToastTemplates();

}  // namespace game
