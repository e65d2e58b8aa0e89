/*
 * Walks the listed objects once at start and logs one error for each part a character object
 * lacks, leaving the objects unchanged.
 */
#include "content/resources/CharacterDataUnitTest.h"

#include "core/stage/Character.h"
#include "engine/log/Debug.h"

namespace game {

void CharacterDataUnitTest::CheckCharacter(const engine::GameObject* object) {
  if (!object) return;
  const std::string& name = object->name;
  // The text is matched anywhere in the name, not just at its front.
  if (name.find("default-") != std::string::npos) return;
  engine::Debug::Log("START Checking character " + name);
  const Character* c = object->GetComponent<Character>();
  if (!c) {
    engine::Debug::LogError(name + " :: thieu class Character");
    return;
  }
  // The four checks are independent, so one object can log up to four errors.
  if (!c->idleClip) engine::Debug::LogError(name + " :: Character thieu idleClip");
  if (!c->iconDie) engine::Debug::LogError(name + " :: Character thieu iconDie");
  if (!c->icon) engine::Debug::LogError(name + " :: Character thieu icon");
  if (!c->animator) engine::Debug::LogError(name + " :: Character thieu animator");
}

void CharacterDataUnitTest::Start() {
  for (const auto& object : listCharacters) CheckCharacter(object.get());
}

}  // namespace game
