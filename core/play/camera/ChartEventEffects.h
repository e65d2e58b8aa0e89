#pragma once
// The play's answer to a fired chart event: reads the event's three mapped
// parameters and performs its effect (zoom, animation, character swap,
// lyric line, shake, scroll speed). The play controller forwards its
// HandleEvent here.
#include <string>

#include "core/notes/NoteEventItem.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/camera/PlayEffectsHost.h"

namespace game {

using EventTriggerType = NoteTriggerType;

class ChartEventEffects {
 public:
  ChartEventEffects(IPlayEffectsHost& host, PlayCamera& camera) : host_(host), camera_(camera) {}

  void HandleEvent(NoteEventItem& item);

  // A chart number: any number style, invariant culture; `fallback` when the
  // text is empty or does not parse.
  static float ParseNumber(const std::string& text, float fallback);

 private:
  void PlayAnimation(const NoteEventItem& item);
  void ChangeCharacter(const NoteEventItem& item);
  void Lyric(const NoteEventItem& item);

  IPlayEffectsHost& host_;
  PlayCamera& camera_;
};

}  // namespace game
