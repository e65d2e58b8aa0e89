#pragma once
// A development tool that draws the list icons of the health bars: each bar
// of the collection is loaded through its own load, shown alone on screen
// with the play interface hidden, and a 900 x 340 picture around it is
// written as "<id>.png" into the avatars folder of the project's resources.
// It writes under `projectFolder` only (ids that are no plain names get no
// picture) and shows the interface again at the end, whatever happened.
#include <memory>
#include <string>

#include "content/resources/CustomObjectCollection.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace game {

class CustomObjectCollectionManagerTool
    : public engine::CopyableComponent<CustomObjectCollectionManagerTool, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CustomObjectCollectionManagerTool"; }
  static constexpr int kAvatarWidth = 900;
  static constexpr int kAvatarHeight = 340;

  std::shared_ptr<CustomObjectCollection> listHealthBars;
  engine::Ref<engine::Transform> rootTransform;
  engine::Ref<engine::GameObject> hudContainer;
  engine::Ref<engine::Camera> mainCamera;
  // Where "Assets/Resources/..." lies; empty: the working folder.
  std::string projectFolder;

  void MakeListHealthBarAvatar();
  // Makes "Assets/Resources/<kind>/items", "/prefabs" and "/avatars" when missing.
  void PrepareFolders(const std::string& kind);
  engine::Routine MakeAvatars(std::shared_ptr<CustomObjectCollection> collection, std::string subFolder);
  // The picture of `w` x `h` pixels centred on the target's screen position.
  static engine::Routine Capture(engine::Ref<engine::GameObject> target, std::string savePath, int w, int h);

  // Routines of this tool still running.
  bool IsRunning() const { return running_ > 0; }

 private:
  std::string Under(const std::string& relative) const;
  int running_ = 0;
};

}  // namespace game
