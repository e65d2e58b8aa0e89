/*
 * Loads the game's asset bundles and sprites behind a progress bar, then opens the next scene.
 * SetLoadingState drives it: entering a state starts that state's work, and the work enters the
 * next state when its count reaches the total, going from bundles to discrete names to assets to
 * complete. Both loading steps are coroutines that handle one item at a time and share
 * loadedCount_ and totalCount_, which are set anew for each step. A failed bundle leads to the
 * error state, and the next scene is not loaded.
 */
#include "ui/sceneflow/LoadingSceneTransition.h"

#include <exception>
#include <optional>

#include "engine/app/Application.h"
#include "engine/files/Path.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {
std::string FileNamePart(const std::string& path) {
  auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The streaming folder as an address: a plain folder on desktops, a package
// address already on phones.
std::string StreamingAddress(const std::string& name) {
  std::string path = Path::Combine(Application::streamingAssetsPath(), name);
  return path.find("://") == std::string::npos ? "file://" + path : path;
}

// The asset manager refuses a name registered twice; the loading goes on.
template <class F>
void Register(const std::string& what, F&& add) {
  // The exception ends here, so the caller still counts the item. A refused name therefore does
  // not keep the count from reaching its total.
  try {
    add();
  } catch (const std::exception& e) {
    Debug::LogWarning("Could not register " + what + ": " + e.what());
  }
}
}  // namespace

void LoadingSceneTransition::Start() {
  // A manager assigned beforehand is kept. None may be found either, so each use below checks for
  // null.
  if (!gameAssetManager.IsSet()) gameAssetManager = GameAssetManager::Find();
  pendingAssets_.clear();
  SetLoadingState(LoadingState::LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::LoadNextScene() { SceneManager::LoadScene(sceneToLoad); }

void LoadingSceneTransition::SetHeader(const std::string& text) {
  if (headerText != nullptr) headerText->text = text;
}

// Takes a fraction from 0 to 1 despite the setter's name: three of four items is 0.75.
void LoadingSceneTransition::SetProgress(float fraction) {
  if (progressBar != nullptr) progressBar->set_PercentComplete(fraction);
}

void LoadingSceneTransition::SetLoadingState(LoadingState state) {
  // Entering the current state again does nothing, so its work is not started twice and a second
  // failed bundle changes nothing more.
  if (state == loadingState_) return;
  // Stored before the switch because a case can enter a further state from inside this call, as
  // LOADING_DISCRETE does. Stored afterwards, the older state would overwrite the newer one.
  loadingState_ = state;
  switch (state) {
    case LoadingState::LOADING_ASSETBUNDLES:
      SetHeader("Loading AssetBundles");
      if (!usingAssetPacks) StartAssetBundleLoading();
      break;
    case LoadingState::LOADING_DISCRETE: QueueDiscreteAssets(); break;
    case LoadingState::LOADING_ASSETS:
      SetHeader("Loading assets");
      QueueBundleAssets();
      break;
    case LoadingState::LOADING_COMPLETE:
      SetHeader("Loading complete");
      LoadNextScene();
      break;
    case LoadingState::LOADING_ERROR:
      SetHeader("Error loading assets");
      SetProgress(0);
      break;
    case LoadingState::LOADING_STARTUP: break;
  }
}

void LoadingSceneTransition::StartAssetBundleLoading() {
  GameAssetManager* store = gameAssetManager.get();
  std::vector<std::string> names = store ? store->GetAssetPackNameList() : std::vector<std::string>{};
  loadedCount_ = 0;
  totalCount_ = static_cast<int32_t>(names.size());
  // The coroutine gets its own queue of names by value, since it goes on after this method has
  // returned.
  StartCoroutine(LoadAssetBundles(std::deque<std::string>(names.begin(), names.end())));
}

Routine LoadingSceneTransition::LoadAssetBundles(std::deque<std::string> names) {
  while (!names.empty()) {
    std::string path = StreamingAddress(names.front());
    names.pop_front();
    std::shared_ptr<WebRequest> request = WebRequest::GetArchive(path);
    std::shared_ptr<WebRequestAsyncOperation> sent = request->Send();
    co_await sent;
    std::shared_ptr<AssetArchive> bundle = DownloadHandlerArchive::GetContent(*request);
    if (request->result() != WebRequest::Result::Success || !bundle) {
      // Also a file that is no archive: there is nothing to register.
      Debug::LogWarning("Asset bundle " + path + " failed: " + request->error());
      // The remaining bundles are still requested, but in this state they are neither registered
      // nor counted, so the total is not reached and the asset step does not begin.
      SetLoadingState(LoadingState::LOADING_ERROR);
    } else if (loadingState_ != LoadingState::LOADING_ERROR) {
      Debug::Log("Loaded asset bundle: " + bundle->name);
      // The bundle is registered under its bare file name, not its full address.
      Register("asset bundle " + path, [&] {
        if (GameAssetManager* store = gameAssetManager.get()) store->AddAssetBundle(FileNamePart(path), bundle);
      });
      loadedCount_ += 1;
      // The casts avoid integer division, which would give 0 until the last bundle. With 1 of 4
      // loaded the bar stands at 0.25.
      float fraction = static_cast<float>(loadedCount_) / static_cast<float>(totalCount_);
      SetProgress(fraction);
      Debug::Log("AssetBundleLoad Progress: " + Format("{0} {1} {2}", loadedCount_, totalCount_, fraction));
      if (loadedCount_ == totalCount_) {
        Debug::Log("All asset bundles loaded");
        SetLoadingState(LoadingState::LOADING_DISCRETE);
      }
    }
    // Reached after success and failure alike, once the bundle and the error text have been read
    // from the request.
    request->Dispose();
  }
}

// Queues the names that belong to no bundle and moves straight on. They are loaded in the next
// state, ahead of the bundles' assets.
void LoadingSceneTransition::QueueDiscreteAssets() {
  if (GameAssetManager* store = gameAssetManager.get())
    for (const std::string& name : store->GetDiscreteAssetNameList())
      pendingAssets_.push_back(SceneAssetRequest(name, "", nullptr, 0, 0));
  SetLoadingState(LoadingState::LOADING_ASSETS);
}

void LoadingSceneTransition::QueueBundleAssets() {
  // Until now the counters held bundles; from here they count single assets.
  totalCount_ = 0;
  loadedCount_ = 0;
  if (GameAssetManager* store = gameAssetManager.get())
    for (const auto& bundle : store->AssetBundles().Values()) {
      if (!bundle) continue;
      for (const std::string& name : bundle->GetAllAssetNames()) {
        Debug::Log(Format("Loading {0} from bundle {1}", name, bundle->name));
        pendingAssets_.push_back(SceneAssetRequest(name, "", bundle, 0, 0));
      }
    }
  // Taken once everything is queued and before LoadAssets starts emptying the queue. It includes
  // the discrete names: 3 of them and two bundles of 5 assets make 13.
  totalCount_ = static_cast<int32_t>(pendingAssets_.size());
  StartCoroutine(LoadAssets());
}

Routine LoadingSceneTransition::LoadAssets() {
  while (!pendingAssets_.empty()) {
    // Copied, because pop_front destroys the queue's own element while the item is still needed
    // across the waits below.
    SceneAssetRequest item = pendingAssets_.front();
    pendingAssets_.pop_front();
    if (item.FromBundle()) {
      std::shared_ptr<AssetArchiveRequest> load = item.assetBundle->LoadAssetAsync(item.assetName);
      // Without a load request there is nothing to wait for; the sprite is then null, and the item
      // still counts.
      if (load) co_await load;
      std::shared_ptr<Sprite> sprite = load ? Sprite::OfAsset(load->asset) : nullptr;
      Debug::Log("Finished load of " + item.assetName);
      AddSprite(item.assetName, sprite);
      loadedCount_ += 1;
    } else if (item.FromPackFile()) {
      std::optional<std::vector<uint8_t>> bytes = item.ReadPackBytes();
      // Gives the game a frame between pack files, since their bytes are read without waiting.
      co_await NextFrame();
      if (bytes) {
        Debug::Log("Finished pack load of " + item.assetName);
        AddSprite(item.assetName, GameAssetManager::GenerateSpriteFromRawImage(*bytes));
        loadedCount_ += 1;
      }
    } else {
      std::shared_ptr<WebRequest> request = WebRequest::Get(StreamingAddress(item.assetName));
      std::shared_ptr<WebRequestAsyncOperation> sent = request->Send();
      co_await sent;
      if (request->result() != WebRequest::Result::ConnectionError) {
        Debug::Log("Finished discrete load of " + item.assetName);
        AddSprite(item.assetName, GameAssetManager::GenerateSpriteFromRawImage(request->data()));
        loadedCount_ += 1;
      }
      request->Dispose();
    }
    float fraction = static_cast<float>(loadedCount_) / static_cast<float>(totalCount_);
    SetProgress(fraction);
    Debug::Log("Asset Load Progress: " + Format("{0} {1} {2}", loadedCount_, totalCount_, fraction));
    if (loadedCount_ == totalCount_) {
      Debug::Log("All assets loaded");
      SetLoadingState(LoadingState::LOADING_COMPLETE);
    }
  }
}

void LoadingSceneTransition::AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite) {
  // Register calls the lambda at once and only once, so it can capture by reference and move the
  // sprite out.
  Register("sprite " + name, [&] {
    if (GameAssetManager* store = gameAssetManager.get()) store->AddSpriteAsset(name, std::move(sprite));
  });
}

}  // namespace game
