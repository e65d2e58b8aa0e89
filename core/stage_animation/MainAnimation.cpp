/*
 * Loads a player from its two text files and undoes everything when a step fails. The steps run in
 * a fixed order: the sprite table, then the parsed timelines and durations, then the flattened
 * records, then the cues that playback reads. The parser settles which key set the file uses, and
 * the later steps read records through that choice. Failures travel as exceptions up to Init,
 * which empties the player and logs one line.
 */
#include "core/stage_animation/MainAnimation.h"

#include <algorithm>
#include <filesystem>

#include "base/log/DebugLogger.h"
#include "core/stage_animation/AtlasFileReader.h"
#include "engine/log/Debug.h"

namespace game {

using namespace engine;

// The built tables stay behind because records and cues hold raw pointers into the source player's
// own record map.
MainAnimation::MainAnimation(const MainAnimation& other)
    : CopyableComponent(other),
      sprites(other.sprites),
      framerate(other.framerate),
      startFrame(other.startFrame),
      endFrame(other.endFrame),
      animationJson(other.animationJson),
      spritemapJson(other.spritemapJson),
      spritemap(other.spritemap),
      maxSortingOrder(other.maxSortingOrder),
      MinSortingOrder(other.MinSortingOrder) {}

bool MainAnimation::Init(std::shared_ptr<TextAsset> animation, std::shared_ptr<TextAsset> spriteMap,
                         std::shared_ptr<Texture2D> atlas, std::vector<std::shared_ptr<Sprite>> cutSprites) {
  if (initialised_) return Init();  // refused there, inputs kept
  animationJson = std::move(animation);
  spritemapJson = std::move(spriteMap);
  spritemap = std::move(atlas);
  sprites = std::move(cutSprites);
  return Init();
}

bool MainAnimation::Init() {
  initError_.clear();
  auto refuse = [this](const std::string& what) {
    initError_ = "Atlas animation " + AnimationFileName() + ": " + what;
    Debug::LogError(initError_);
    return false;
  };
  // Refused before any step runs, so a working player keeps its tables.
  if (initialised_) return refuse("the player is initialised already");
  if (!animationJson) return refuse("no animation file");
  if (!spritemapJson) return refuse("no sprite map");
  // The parser overwrites the frame rate and ResetToCreated leaves it alone, so it is put back by
  // hand on failure.
  const float framerateBefore = framerate;
  try {
    SpriteSlice();
    AnimationParser();
    AnimationPreprocessor();
    BuildCues();
  } catch (const AtlasAnimationError& e) {
    // This message already names the file because Fail wrote it; other exceptions get that prefix
    // from refuse.
    ResetToCreated();
    framerate = framerateBefore;
    initError_ = e.what();
    Debug::LogError(initError_);
    return false;
  } catch (const std::exception& e) {
    ResetToCreated();
    framerate = framerateBefore;
    return refuse(e.what());
  }
  initialised_ = true;
  return true;
}

void MainAnimation::ResetToCreated() {
  // Every record's object hangs below the main record's.
  if (mainSceneObject && mainSceneObject->sceneObject) Object::DestroyImmediate(mainSceneObject->sceneObject.get());
  // Catches record objects that are still present after the main one has gone.
  for (auto& [name, record] : LayerStateObjDICT)
    if (record->sceneObject) Object::DestroyImmediate(record->sceneObject.get());
  MainTimeline = TimeLine{};
  SpriteDICT.clear();
  SymbolTimelineDICT.clear();
  MovieClipFrameDICT.clear();
  FrameLabelDICT.clear();
  FrameLevel.clear();
  LayerStateObjDICT.Clear();
  mainSceneObject = std::make_shared<LayerStateObj>();
  mainMatrix = Matrix3{};
  mainDecomposedMat = decomposedMat{};
  currentFrame = 0;
  shortKeys = false;
  // Cues point into the records dropped above, so they must go with them.
  cuesByFrame_.clear();
  entriesSpent_ = 0;
  symbolPath_.clear();
}

void MainAnimation::Fail(const std::string& file, const std::string& what) const {
  throw AtlasAnimationError("Atlas animation " + file + ": " + what);
}

const std::string& MainAnimation::AnimationFileName() const {
  static const std::string none = "(none)";
  return animationJson ? animationJson->name : none;
}

const std::string& MainAnimation::SpriteMapFileName() const {
  static const std::string none = "(none)";
  return spritemapJson ? spritemapJson->name : none;
}

void MainAnimation::SpriteSlice() {
  auto map = AtlasFileReader::ReadSpriteMap(spritemapJson ? spritemapJson->text : std::string());
  if (!map) Fail(SpriteMapFileName(), map.error);
  DebugLogger::LogInfo("Sprite Count: " + std::to_string(sprites.size()));
  for (const auto& sprite : sprites) {
    if (!sprite) continue;
    // The table is keyed by name, so a second sprite of the same name could not be told apart from
    // the first.
    if (SpriteDICT.count(sprite->name)) Fail(SpriteMapFileName(), "sprite \"" + sprite->name + "\" is supplied twice");
    SpriteDICT.emplace(sprite->name, AtlasSpriteEntry{sprite, sprite->name, false});
  }
  for (const Sprite1& region : map->ATLAS.SPRITES) {
    // Only rotated regions must have a supplied sprite; an upright region without one passes.
    if (!region.SPRITE.rotated) continue;
    auto it = SpriteDICT.find(region.SPRITE.name);
    if (it == SpriteDICT.end())
      Fail(SpriteMapFileName(), "rotated region \"" + region.SPRITE.name + "\" matches no supplied sprite");
    it->second.isRotated = true;
  }
}

// Stretches each layer to the end of its last frame and the timeline to its longest layer;
// durations already stated are never shortened. Frames at index 0 for 5 and index 5 for 10 give a
// layer of 15.
void MainAnimation::ComputeDurations(TimeLine& t) const {
  std::int64_t timeline = t.TimelineDuration;
  for (Layer& layer : shortKeys ? t.L : t.LAYERS) {
    std::int64_t end = layer.LayerDuration;
    // Summed in 64 bits, since an index and a duration near the int limit would overflow together;
    // the result is capped below.
    for (const Frame& k : Frames(layer)) end = std::max(end, static_cast<std::int64_t>(Index(k)) + Duration(k));
    layer.LayerDuration = static_cast<int>(std::min<std::int64_t>(end, INT32_MAX));
    timeline = std::max(timeline, static_cast<std::int64_t>(layer.LayerDuration));
  }
  t.TimelineDuration = static_cast<int>(timeline);
}

void MainAnimation::AnimationParser() {
  auto parsed = AtlasFileReader::ReadAnimation(animationJson ? animationJson->text : std::string());
  if (!parsed) Fail(AnimationFileName(), parsed.error);
  ParsedAnimation& file = *parsed;
  // Must be set before anything else is read: ComputeDurations and the key-set helpers pick their
  // fields by it.
  shortKeys = file.UsesShortKeys();
  std::optional<AnimationFile>& animation = shortKeys ? file.AN : file.ANIMATION;
  const std::optional<meta>& metadata = shortKeys ? file.MD : file.metadata;
  // Without metadata the frame rate already set on the player stands.
  if (metadata) framerate = shortKeys ? metadata->FRT : metadata->framerate;
  // A file without an animation block is read as an empty one, not as an error.
  if (!animation) animation.emplace();
  mainSceneObject->objName = shortKeys ? animation->SN : animation->SYMBOL_name;

  const auto& stage = shortKeys ? animation->STI : animation->StageInstance;
  if (stage) {
    const auto& instance = shortKeys ? stage->SI : stage->SYMBOL_Instance;
    if (instance) {
      // Long-key files supply the decomposed matrix directly; short-key files supply only a
      // matrix, which is decomposed here.
      if (!shortKeys) {
        mainSceneObject->transformByFrame[0] = instance->DecomposedMatrix;
      } else {
        Matrix3 m;
        try {
          m = instance->Maxtrix_M3D();
        } catch (const std::out_of_range& e) {
          // Rethrown through Fail so that the error names the file and the item.
          Fail(AnimationFileName(), std::string("the stage instance: ") + e.what());
        }
        mainSceneObject->transformByFrame[0] = ComputeDecomposedMat(m, "");
      }
    }
  }

  std::optional<TimeLine>& timeline = shortKeys ? animation->TL : animation->TIMELINE;
  // The timeline is moved out, so the parsed file no longer holds it after this.
  MainTimeline = timeline ? std::move(*timeline) : TimeLine{};
  if (!shortKeys) {
    if (MainTimeline.DecomposedMatrix) mainDecomposedMat = *MainTimeline.DecomposedMatrix;
  } else if (MainTimeline.M3D) {
    mainMatrix = *MainTimeline.M3D;
    mainDecomposedMat = ComputeDecomposedMat(mainMatrix, "");
  }
  ComputeDurations(MainTimeline);

  std::optional<SymbolDict>& dictionary = shortKeys ? file.SD : file.SYMBOL_DICTIONARY;
  if (!dictionary) return;
  for (Symbol& symbol : shortKeys ? dictionary->S : dictionary->Symbols) {
    // A symbol name that occurs twice keeps its last timeline, as the entry is found again and
    // overwritten.
    TimeLine& t = SymbolTimelineDICT[shortKeys ? symbol.SN : symbol.SYMBOL_name];
    t = std::move(shortKeys ? symbol.TL : symbol.TIMELINE);
    ComputeDurations(t);
  }
}

int MainAnimation::SpriteCount(const std::string& directory) {
  namespace fs = std::filesystem;
  int count = 0;
  std::error_code ec;
  // A folder that cannot be opened gives 0, and an error while advancing ends the count with what
  // was found so far.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& p = it->path();
    // Both tests are case-sensitive: spritemap1.png counts, Spritemap1.PNG does not.
    if (p.extension().string().find("png") != std::string::npos &&
        p.filename().string().find("spritemap") != std::string::npos)
      ++count;
  }
  return count;
}

}  // namespace game
