/*
 * Keeps the slots' loops in step. Update adds up frame time and, once more than a loop length has
 * passed with a character on the stage, has the slots play their next loop together and then tells
 * the listeners of onLoop. Start must run first, as it collects the slots and gives them their
 * players.
 */
#include "modes/musicloop/LoopMusicController.h"

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "modes/musicloop/MusicLoopGameController.h"
#include "ui/music_loop/LoopCharacterSlot.h"

namespace game {
using namespace engine;

// 4.8 s gives a hair over 0.6 s a beat in floats, so 60 / 0.6 lands just below 100 and is cut to
// 99; 6.8 s gives 0.85 s and 70.
int32_t LoopMusicController::BpmForLoop(float loopSeconds) {
  const float perBeat = loopSeconds * 0.125f;
  return Mathf::TruncToInt(60.0f / perBeat);
}

void LoopMusicController::Start() {
  BPMTick::Start();
  slotSources.clear();
  loopSlots.clear();
  if (MusicLoopGameController* game = MusicLoopGameController::instance.get()) loopSlots = game->loopCharacterSlots;
  for (size_t i = 0; i < loopSlots.size(); ++i) {
    GameObject* player = GameObject::Create("SlotPlayer" + std::to_string(i), transform());
    auto* source = player->AddComponent<AudioSource>();
    source->playOnAwake = false;
    slotSources.emplace_back(source);
    if (LoopCharacterSlot* slot = loopSlots[i].get()) slot->audioSource = source;
  }
  TIME_LOOP = kNormalLoop;
  bpm = 99;
  timePerBeat = 0.6f;
}

void LoopMusicController::Update() {
  BPMTick::Update();
  loopTime += Time::deltaTime();
  if (loopSlots.empty() || slotSources.empty()) return;
  bool anyPlaced = false;
  for (const auto& s : loopSlots) {
    if (LoopCharacterSlot* slot = s.get(); slot && !slot->IsDefaultCharacter()) {
      anyPlaced = true;
      break;
    }
  }
  // loopTime grows even on an empty stage, so a character placed after a longer wait starts on the
  // next update.
  if (!anyPlaced) return;
  if (loopTime > TIME_LOOP) {
    // The beat clock jumps to its next boundary, so the next beat falls right after the loop start.
    timePlay = timePerBeat * static_cast<float>(beatIndex);
    loopTime = 0;  // the time past the boundary is dropped
    ++loopIndex_;
    for (const auto& s : loopSlots)
      if (LoopCharacterSlot* slot = s.get()) slot->PlayMusic(loopIndex_);
    onLoop.Invoke();
  }
  // The bar moves once a beat. In the first half beat it shows full, marking the loop just ended;
  // at 2.4 s of 4.8 it shows 0.5.
  if (lastBarBeat != beatIndex) {
    lastBarBeat = beatIndex;
    if (Image* bar = timeBar.get()) bar->set_fillAmount(loopTime < timePerBeat * 0.5f ? 1.0f : loopTime / TIME_LOOP);
  }
}

void LoopMusicController::Restart() {
  StopAllCoroutines();
  for (const auto& s : slotSources)
    if (AudioSource* source = s.get()) source->Stop();
  loopIndex_ = 0;
  lastBarBeat = 0;
  // Set to the limit, not zero, so the next frame's time carries it over and a placed loop starts
  // at once.
  loopTime = TIME_LOOP;
  if (Image* bar = timeBar.get()) bar->set_fillAmount(0);
}

void LoopMusicController::AddMusic(LoopCharacterSlot* slot) {
  if (!slot || !slot->character || !slot->character->musicLoop) return;
  int playing = 0;
  for (const auto& s : slotSources)
    if (AudioSource* source = s.get(); source && source->isPlaying()) ++playing;
  // The second loop restarts the mix so both begin together; later ones wait for the boundary.
  if (playing == 1) Restart();
}

void LoopMusicController::RemoveMusic(LoopCharacterSlot* slot) {
  if (!slot || !slot->character || !slot->character->musicLoop || !slot->audioSource) return;
  slot->audioSource->Stop();
}

void LoopMusicController::SetDefaultMusic(bool isHorror) {
  TIME_LOOP = isHorror ? kHorrorLoop : kNormalLoop;
  timePerBeat = TIME_LOOP * 0.125f;
  bpm = BpmForLoop(TIME_LOOP);
}

}  // namespace game
