/*
 * Turns key presses into calls on one character. Start settles which character that is and hooks
 * it to the beat; Update then reads the mode keys, arrows and special keys each frame, and the two
 * mode flags decide what an arrow does.
 */
#include "core/stage/TestCharacterController.h"

#include "core/stage/Character.h"
#include "core/timing/BPMTick.h"
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"

namespace game {

using namespace engine;

void TestCharacterController::Start() {
  if (!character) {
    std::vector<Character*> all = Object::FindObjectsOfType<Character>();
    if (!all.empty()) character = all.front();
  }
  if (!character) return;
  // The ticker must sit on this same object; without one the character is simply not registered
  // for beats.
  if (auto* ticker = GetComponent<BPMTick>()) ticker->Add(character->gameObject());
}

void TestCharacterController::OnDirectionDown(int direction) {
  if (!character) return;
  // Tap wins if both flags were set in the scene; with neither set, the press starts a hold.
  if (tapMode) character->Sing(direction);
  else if (missMode) character->MissNote(direction);
  else character->SingLongStart(direction);
}

void TestCharacterController::OnDirectionUp(int direction) {
  // Only a hold has an end to play; taps and misses finish by themselves as far as this bench is
  // concerned.
  if (character && !tapMode && !missMode) character->SingLongEnd(direction);
}

void TestCharacterController::Update() {
  // Modes are read before the arrows, so a mode key and an arrow pressed in one frame already use
  // the new mode.
  if (Input::GetKeyDown(KeyCode::Alpha0)) tapMode = missMode = false;
  if (Input::GetKeyDown(KeyCode::Alpha1)) {
    tapMode = true;
    missMode = false;
  }
  if (Input::GetKeyDown(KeyCode::Alpha2)) {
    tapMode = false;
    missMode = true;
  }
  // Presses go before releases, so a key reported as both in one frame starts its hold and then
  // ends it.
  for (const DirectionKey& k : kDirectionKeys)
    if (Input::GetKeyDown(k.key)) OnDirectionDown(k.direction);
  for (const DirectionKey& k : kDirectionKeys)
    if (Input::GetKeyUp(k.key)) OnDirectionUp(k.direction);
  // Keys and animations pair by index, and extras in the longer list are ignored. The animator
  // serves only when there is no character.
  for (size_t i = 0; i < specialKeys.size() && i < specialAnims.size(); ++i) {
    if (!Input::GetKeyDown(specialKeys[i])) continue;
    if (character) character->PlayAnimationByName(specialAnims[i]);
    else if (animator) animator->Play(specialAnims[i]);
  }
}

}  // namespace game
