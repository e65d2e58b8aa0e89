#pragma once
// A row's download arrow: tapped, it queues the row's record for download
// (CharacterSelectCell::OnClickDownloadButton); while that runs a dot circles
// the arrow. The character collection's rows and the skin lists' cells wear
// the same one.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterSelectCell;

struct DownloadArrow {
  // The arrow, `size` units square, on `row`, held by the cell as its
  // download button and loading mark; the caller places it.
  static engine::GameObject* AddTo(CharacterSelectCell& cell, engine::Transform* row, float size);
};

}  // namespace game
