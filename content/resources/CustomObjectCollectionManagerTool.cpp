/*
 * Turns the records of a collection into PNG files by loading each template, placing a copy of it
 * under this object and cutting a rectangle out of the rendered screen. MakeListHealthBarAvatar
 * creates the folders first and then starts MakeAvatars as a coroutine, which works through one
 * record at a time and awaits Capture for each picture. The counter running_ goes up when
 * MakeAvatars starts and down when its frame is destroyed, which is what IsRunning reports.
 */
#include "content/resources/CustomObjectCollectionManagerTool.h"

#include <filesystem>

#include "core/scoring/HealthBar.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/image/ScreenCapture.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "ui/toolkit/ShowAnimation.h"

namespace game {
using namespace engine;

std::string CustomObjectCollectionManagerTool::Under(const std::string& relative) const {
  // Without the empty case the result would start with "/" and name the root of the disk instead
  // of the working folder.
  return projectFolder.empty() ? relative : projectFolder + "/" + relative;
}

void CustomObjectCollectionManagerTool::MakeListHealthBarAvatar() {
  PrepareFolders("healthbars");
  StartCoroutine(MakeAvatars(listHealthBars, Under("Assets/Resources/healthbars/avatars/")));
}

void CustomObjectCollectionManagerTool::PrepareFolders(const std::string& kind) {
  // The kind becomes part of a path, so one that fails the check creates no folder, and the caller
  // gets no sign of it.
  if (!SafePath::IsSafeId(kind)) return;
  for (const char* part : {"/items", "/prefabs", "/avatars"}) {
    const std::string folder = Under("Assets/Resources/" + kind + part);
    if (!Directory::Exists(folder)) Directory::CreateDirectory(folder);
  }
}

// Both parameters are taken by value because the coroutine outlives the call that started it: a
// reference to the path built in MakeListHealthBarAvatar would dangle after the first wait.
Routine CustomObjectCollectionManagerTool::MakeAvatars(std::shared_ptr<CustomObjectCollection> collection,
                                                       std::string subFolder) {
  ++running_;
  // The interface comes back however the run ends.
  struct ShowAgain {
    Ref<GameObject> hud;
    int* running;
    ~ShowAgain() {
      if (hud) hud->SetActive(true);
      --*running;
    }
  } showAgain{hudContainer, &running_};
  if (hudContainer) hudContainer->SetActive(false);
  co_await Seconds(0.5f);
  // A copy of the list, so a change to the collection during the waits below cannot invalidate the
  // loop. A null collection gives an empty list, and the run ends without a picture.
  const auto records = collection ? collection->collection : std::vector<std::shared_ptr<CustomObjectResource>>{};
  for (const auto& record : records) {
    if (!record) continue;
    const std::string id = record->Id();
    Debug::Log("Start make avatar for object :: " + id);
    // The id names the picture's file.
    if (!SafePath::IsSafeId(id)) {
      Debug::LogWarning("Avatar skipped: the id is not a plain name: " + id);
      continue;
    }
    LoadRoutine load = record->LoadCharacter(this);
    while (load.MoveNext()) {
      // A step of the load is either a wait, passed on to whoever runs this coroutine, or a value.
      // A failure costs one frame and does not leave the loop, which ends only when the load
      // itself does.
      if (!load.HasValue()) {
        Wait step = load.Current();
        co_await step;
        continue;
      }
      const LoadValue value = load.Value();
      if (IsFailure(value)) {
        co_await NextFrame();
        continue;
      }
      const LoadSuccessResult* success = AsSuccess(value);
      if (!success) {
        co_await NextFrame();
        continue;
      }
      GameObject* templ = success->As<GameObject>();
      if (!templ) continue;
      GameObject* instance = Object::Instantiate(templ, transform());
      // Removed before SetActive, so the component is gone by the time the copy is shown and
      // captured.
      if (ShowAnimation* show = instance->GetComponent<ShowAnimation>()) Object::DestroyImmediate(show);
      instance->transform()->localScale = Vector3(1, 1, 1);
      instance->transform()->localPosition = Vector3(0, 0, 0);
      instance->SetActive(true);
      if (HealthBar* bar = instance->GetComponent<HealthBar>()) bar->Init();
      co_await Seconds(0.5f);
      Routine capture = Capture(Ref<GameObject>(instance), subFolder + id + ".png", kAvatarWidth, kAvatarHeight);
      co_await std::move(capture);
      co_await Seconds(1.0f);
      Debug::Log("Make avatar for " + id + " COMPLETED!");
      // The copies all sit at the same local position, so this one has to go before the next is
      // placed, or both would be in the next picture.
      Object::DestroyImmediate(instance);
      co_await Seconds(0.5f);
    }
  }
}

Routine CustomObjectCollectionManagerTool::Capture(Ref<GameObject> target, std::string savePath, int w, int h) {
  if (!target) co_return;
  const Vector3 at = target->transform()->position();
  const int hw = static_cast<int>(w * 0.5f);
  const int hh = static_cast<int>(h * 0.5f);
  // The target's position is used directly as pixels: with 900 x 340 and a target at (960, 540),
  // left is 510 and bottom is 370. An odd size loses a pixel, as 901 gives a half of 450 and a
  // picture 900 wide.
  const int left = static_cast<int>(at.x) - hw;
  const int bottom = static_cast<int>(at.y) - hh;
  // Frame and flag are shared with the callback, so an answer that comes after this coroutine is
  // destroyed still writes to valid memory. The flag is separate because the answer can be a null
  // picture.
  auto frame = std::make_shared<std::shared_ptr<Texture2D>>();
  auto answered = std::make_shared<bool>(false);
  ScreenCapture::RequestNextFrame([frame, answered](std::shared_ptr<Texture2D> picture) {
    *frame = std::move(picture);
    *answered = true;
  });
  auto drawn = Until([answered] { return *answered; });
  co_await drawn;
  if (!*frame) {
    Debug::LogError("No picture of the screen for " + savePath + ": no window draws the frames");
    co_return;
  }
  // Pixels outside the screen stay clear.
  Texture2D picture(2 * hw, 2 * hh);
  const Texture2D& screen = **frame;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const int sx = left + x, sy = bottom + y;
      // A target at x = 100 with a width of 900 gives left = -350, so the first 350 columns are
      // transparent.
      const bool inside = sx >= 0 && sy >= 0 && sx < screen.width() && sy < screen.height();
      picture.SetPixel32(x, y, inside ? screen.GetPixel32(sx, sy) : Color32(0, 0, 0, 0));
    }
  picture.Apply();
  if (!File::WriteAllBytes(savePath, picture.EncodeToPNG())) Debug::LogError("Could not write " + savePath);
}

}  // namespace game
