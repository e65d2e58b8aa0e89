#pragma once
// Plays a texture-atlas animation. Init reads the animation file and its
// sprite map, builds the sprite table and flattens the main timeline and every
// symbol placed on it into records (one per layer, placed instance and shown
// sprite) with frame-by-frame tables; UpdateTimeline then shows one frame of
// those tables per call on the sprite records' renderers.
//
// Animation files are outside data: a failure of Init is one error naming the
// file and the item, and leaves the player as it was created (empty, inert).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/stage_animation/AtlasAnimationData.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/OrderedMap.h"

namespace game {

using ColorTransformRef = std::shared_ptr<const ColorTransform>;

// One entry of the sprite table.
struct AtlasSpriteEntry {
  std::shared_ptr<engine::Sprite> sprite;
  std::string spriteName;
  bool isRotated = false;  // the sprite map stores the region rotated
};

// One record of the flattened animation: the main record, a layer, a placed
// symbol instance or a shown sprite ("atlas" or "bitmap"). Frames are
// absolute frames of the main timeline. The links are non-owning pointers
// into the player's record map.
struct LayerStateObj {
  engine::Ref<engine::GameObject> sceneObject;        // under the parent record's object
  engine::Ref<engine::Animation> animationComponent;  // not added: nothing would drive it
  std::string objName;
  std::optional<std::string> clippedBy;
  std::optional<std::string> layerType;
  std::string maskRole;    // "Clippedby" / "Clpb" inside a clipped layer, else empty
  std::string spriteKind;  // "atlas" or "bitmap" on sprite records
  float spriteZDepth = 0;
  int clipDepth = 0;
  int startDepth = 0;
  int symbolDuration = 0;
  LayerStateObj* clipperObj = nullptr;
  LayerStateObj* ownerLayer = nullptr;
  LayerStateObj* parentObj = nullptr;
  LayerStateObj* colorOwner = nullptr;
  std::vector<std::string> childNames;  // each once
  std::map<int, std::string> maskSpriteByFrame;
  std::map<int, std::string> spriteByFrame;
  std::map<int, std::optional<decomposedMat>> transformByFrame;
  std::map<int, std::optional<Matrix3>> matrixByFrame;
  std::map<int, int> depthByFrame;
  std::map<int, ColorTransformRef> colorByFrame;
  // The renderer playback drives, on every record that shows sprites.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void AddChild(const std::string& name) {
    if (childSet_.insert(name).second) childNames.push_back(name);
  }

 private:
  std::unordered_set<std::string> childSet_;
};

// Raised inside initialisation; Init turns it into its one error line.
class AtlasAnimationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MainAnimation : public engine::CopyableComponent<MainAnimation, engine::Behaviour> {
 public:
  // Bounds on what one file may make the flattening do: symbols inside
  // symbols, and frame entries plus layout steps.
  static constexpr int kMaxSymbolNesting = 32;
  static constexpr std::int64_t kMaxFrameEntries = 2'000'000;

  std::string TypeName() const override { return "MainAnimation"; }

  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // pre-cut, named like their regions; empty slots allowed
  float framerate = 0;
  TimeLine MainTimeline;
  std::unordered_map<std::string, AtlasSpriteEntry> SpriteDICT;
  std::unordered_map<std::string, TimeLine> SymbolTimelineDICT;
  std::unordered_map<std::string, int> MovieClipFrameDICT;
  std::unordered_map<std::string, int> FrameLabelDICT;
  std::vector<std::string> FrameLevel;
  engine::OrderedMap<std::string, std::shared_ptr<LayerStateObj>> LayerStateObjDICT;
  std::shared_ptr<LayerStateObj> mainSceneObject = std::make_shared<LayerStateObj>();
  Matrix3 mainMatrix;
  decomposedMat mainDecomposedMat;
  int currentFrame = 0;
  // The play range: settings of the player (scene data or the stage file).
  int startFrame = 0;
  int endFrame = 0;
  bool shortKeys = false;
  std::shared_ptr<engine::TextAsset> animationJson;
  std::shared_ptr<engine::TextAsset> spritemapJson;
  std::shared_ptr<engine::Texture2D> spritemap;  // kept, not read
  int maxSortingOrder = 20;                      // not read
  int MinSortingOrder = 1000;                    // not read

  MainAnimation() = default;
  // A copy takes the settings and inputs only and must be initialised itself.
  MainAnimation(const MainAnimation& other);

  // Stores the inputs, then Init() (an initialised player refuses and keeps its own).
  bool Init(std::shared_ptr<engine::TextAsset> animation, std::shared_ptr<engine::TextAsset> spriteMap,
            std::shared_ptr<engine::Texture2D> atlas, std::vector<std::shared_ptr<engine::Sprite>> cutSprites);
  // SpriteSlice, AnimationParser and AnimationPreprocessor. False, with one
  // error line naming the file and the item, on any failure (and on a player
  // that is initialised already); the player is then left empty.
  bool Init();
  bool isInitialised() const { return initialised_; }
  const std::string& initError() const { return initError_; }

  // The steps of Init; each raises AtlasAnimationError on bad input.
  void SpriteSlice();
  void AnimationParser();
  void AnimationPreprocessor();
  // PNG files directly in the folder whose name contains "spritemap".
  static int SpriteCount(const std::string& directory);

  // Flattening of the main timeline.
  int ProcessMainLayer(const Layer& layer, std::int64_t f, LayerStateObj& P, int d, LayerStateObj& O);
  int ProcessMainFrame(const Frame& K, std::int64_t f, const std::string& layerName, LayerStateObj& R, int d);
  // The layer record, found or created; the caller enters it into the map.
  std::shared_ptr<LayerStateObj> LayerInitialize(LayerStateObj& P, const Layer& layer, const std::string& prefix,
                                                 LayerStateObj& O);
  void AtlasSpriteInitialize(const AtlasSprite& S, float z, std::int64_t f, std::int64_t n, const std::string& prefix,
                             LayerStateObj& P, int d, const std::string& kind);
  int ProcessSymbolInstance(const Element& E, float z, std::int64_t f, std::int64_t n, const std::string& name,
                            LayerStateObj& P, int d);
  // Layouts of a placed symbol's timeline over its span.
  int ProcessGraphicSingleFrame(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n,
                                const std::string& N, LayerStateObj& R, int d);
  int ProcessGraphicPlayOnce(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n, const std::string& N,
                             LayerStateObj& R, int d);
  int ProcessGraphicLoop(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n, const std::string& N,
                         LayerStateObj& R, int d);
  int ProcessMovieClip(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n, const std::string& N,
                       LayerStateObj& R, int d);

  // Matrix decomposition (32-bit float arithmetic).
  decomposedMat ComputeDecomposedMat(const Matrix3& matrix, const std::string& name) const;
  static engine::Vector3 ConvertToEulerAngles(const Matrix3& rotation);

  // Colour effects in the key set in use.
  ColorTransform AlphaToAdvanced(const Colour& c) const;
  ColorTransform Advanced(const Colour& c) const;
  ColorTransform TintToAdvanced(const Colour& c) const;  // AtlasAnimationError on a bad colour text
  ColorTransform BrightnessToAdvanced(const Colour& c) const;
  static ColorTransform BlendColor(const ColorTransform& own, const ColorTransform& enclosing);

  // Playback. The time step is not read: each call shows one frame.
  void UpdateTimeline(float time);
  void PlayAnimation(const std::string& state);
  void PlayAnimationInChild(const std::string& state);
  void HideAllSceneObjects();
  // Set by HideAllSceneObjects; nothing here shows the sprites again.
  bool spritesHidden() const { return spritesHidden_; }
  void PlayAnimation(const std::string& clip, engine::GameObject* object);
  void PlaySceneObject(const std::string& name, const std::string& clip);
  engine::Vector3 GetScaling() const;

 private:
  void ApplyMainScaling();
  void ValidateVector(engine::Vector3& v, const std::string& label, const std::string& name, float value) const;
  void ResetToCreated();
  [[noreturn]] void Fail(const std::string& file, const std::string& what) const;
  const std::string& AnimationFileName() const;
  const std::string& SpriteMapFileName() const;

  // Key-set views of the file's records.
  const std::vector<Layer>& Layers(const TimeLine& t) const { return shortKeys ? t.L : t.LAYERS; }
  const std::string& LayerName(const Layer& l) const { return shortKeys ? l.LN : l.Layer_name; }
  const std::optional<std::string>& LayerType(const Layer& l) const { return shortKeys ? l.LT : l.Layer_type; }
  const std::vector<Frame>& Frames(const Layer& l) const { return shortKeys ? l.FR : l.Frames; }
  int Index(const Frame& k) const { return shortKeys ? k.I : k.index; }
  int Duration(const Frame& k) const { return shortKeys ? k.DU : k.duration; }
  const std::optional<std::string>& Label(const Frame& k) const { return shortKeys ? k.N : k.name; }
  const std::vector<Element>& Elements(const Frame& k) const { return shortKeys ? k.E : k.elements; }
  const InstanceProperties* InstanceOf(const Element& e) const {
    const auto& i = shortKeys ? e.SI : e.SYMBOL_Instance;
    return i ? &*i : nullptr;
  }
  const AtlasSprite* SpriteOf(const Element& e) const {
    const auto& s = shortKeys ? e.ASI : e.ATLAS_SPRITE_instance;
    return s ? &*s : nullptr;
  }
  const std::string& SpriteName(const AtlasSprite& s) const { return shortKeys ? s.N : s.name; }
  const std::string& SymbolName(const InstanceProperties& i) const { return shortKeys ? i.SN : i.SYMBOL_name; }
  const std::string& InstanceName(const InstanceProperties& i) const { return shortKeys ? i.IN : i.Instance_Name; }
  const AtlasSprite& Bitmap(const InstanceProperties& i) const { return shortKeys ? i.BM : i.bitmap; }
  const std::string& ColourMode(const Colour& c) const { return shortKeys ? c.M : c.mode; }
  const char* MaskType() const { return shortKeys ? "Clp" : "Clipper"; }
  bool IsMaskLayer(const LayerStateObj* layer) const { return layer && layer->layerType == MaskType(); }
  // A symbol-instance or atlas-sprite element, in the key set in use.
  const AtlasSprite* AtlasSpriteElement(const Element& e) const;
  const InstanceProperties* SymbolElement(const Element& e) const;

  // Building helpers.
  std::shared_ptr<LayerStateObj> Find(const std::string& name) const;
  std::shared_ptr<LayerStateObj> NewRecord(const std::string& name, LayerStateObj* parent) const;
  void Enter(const std::shared_ptr<LayerStateObj>& record);
  void Spend(std::int64_t entries);
  void CheckSpan(std::int64_t f, std::int64_t n) const;
  int Deeper(std::int64_t depth) const;
  size_t HoldingKeyframe(const std::vector<Frame>& frames, std::int64_t s) const;
  void PlaceKeyframe(const Frame& K, std::int64_t c, std::int64_t span, LayerStateObj& LR, bool uniqueSpriteNames,
                     int depth);
  std::string UniqueName(const std::string& base, std::unordered_set<std::string>& used, int& counter) const;
  ColorTransform Convert(const Colour& c) const;
  void ComputeDurations(TimeLine& t) const;
  void BuildCues();

  // What playback shows at one frame, resolved once after Init.
  struct Cue {
    LayerStateObj* record = nullptr;
    const AtlasSpriteEntry* sprite = nullptr;
    const ColorTransform* color = nullptr;
    int depth = 0;
    bool hasDepth = false;
  };
  std::map<int, std::vector<Cue>> cuesByFrame_;

  bool initialised_ = false;
  bool spritesHidden_ = false;
  std::string initError_;
  std::int64_t entriesSpent_ = 0;
  std::vector<std::string> symbolPath_;  // symbols being laid out, outermost first
};

}  // namespace game
