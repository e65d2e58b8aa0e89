#pragma once
// A preview bench: drives a stage character from the keyboard. The arrow
// keys play its hold (start), sing or miss poses in the four directions,
// keys 0, 1 and 2 switch between those modes, further keys play named
// animations, and the character idles to the bench's own beat ticker.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"

namespace game {

class Character;

class TestCharacterController : public engine::CopyableComponent<TestCharacterController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TestCharacterController"; }

  // The direction each arrow key plays, in the order they are read.
  struct DirectionKey {
    engine::KeyCode key;
    int direction;
  };
  static constexpr DirectionKey kDirectionKeys[] = {{engine::KeyCode::LeftArrow, 0},
                                                    {engine::KeyCode::DownArrow, 1},
                                                    {engine::KeyCode::UpArrow, 2},
                                                    {engine::KeyCode::RightArrow, 3}};

  // Set with the scene, or the first stage character of the scene at start.
  engine::Ref<Character> character;
  engine::Ref<engine::Animator> animator;
  bool tapMode = false;
  bool missMode = false;
  std::vector<std::string> specialAnims{"jump"};
  std::vector<engine::KeyCode> specialKeys{engine::KeyCode::Space};

  void OnDirectionDown(int direction);
  void OnDirectionUp(int direction);

  void Start() override;
  void Update() override;
};

}  // namespace game
