// Flattening: the main timeline and every symbol laid out on it become
// records with per-frame tables keyed by absolute main-timeline frames.
#include <algorithm>
#include <limits>

#include "core/stage_animation/MainAnimation.h"

namespace game {

using namespace engine;

namespace {
// Every unnamed layer gets this name, so unnamed layers under one prefix share a single record.
const std::string kBlankLayer = "BlankLayer";
const std::string& OrBlank(const std::string& name) { return name.empty() ? kBlankLayer : name; }
}  // namespace

const AtlasSprite* MainAnimation::AtlasSpriteElement(const Element& e) const {
  const AtlasSprite* s = SpriteOf(e);
  return s && !SpriteName(*s).empty() ? s : nullptr;
}

const InstanceProperties* MainAnimation::SymbolElement(const Element& e) const {
  const InstanceProperties* i = InstanceOf(e);
  return i && !SymbolName(*i).empty() ? i : nullptr;
}

std::shared_ptr<LayerStateObj> MainAnimation::Find(const std::string& name) const {
  const auto* found = LayerStateObjDICT.Find(name);
  return found ? *found : nullptr;
}

// The record is not entered in the dictionary here; the caller does that. Without a parent scene
// object it hangs under this component's own object, if there is one.
std::shared_ptr<LayerStateObj> MainAnimation::NewRecord(const std::string& name, LayerStateObj* parent) const {
  auto record = std::make_shared<LayerStateObj>();
  record->objName = name;
  Transform* under = parent && parent->sceneObject ? parent->sceneObject->transform()
                     : gameObject()                ? gameObject()->transform()
                                                   : nullptr;
  record->sceneObject = GameObject::Create(name, under);
  return record;
}

void MainAnimation::Enter(const std::shared_ptr<LayerStateObj>& record) { LayerStateObjDICT[record->objName] = record; }

// One running total covers nested symbols and repeated loop passes alike. Callers charge it before
// they fill their tables, so a file with huge durations fails before the memory is used. A total
// of exactly kMaxFrameEntries still passes.
void MainAnimation::Spend(std::int64_t entries) {
  entriesSpent_ += std::max<std::int64_t>(entries, 0);
  if (entriesSpent_ > kMaxFrameEntries)
    Fail(AnimationFileName(), "the timelines lay out more than " + std::to_string(kMaxFrameEntries) + " frame entries");
}

// Tests the last frame, f + n - 1, so that the casts to int in the per-frame loops lose nothing.
// With f = 2147483647 a span of 1 passes and a span of 2 fails.
void MainAnimation::CheckSpan(std::int64_t f, std::int64_t n) const {
  if (n <= 0) return;
  // Frames are 32-bit keys; keyframes of negative length can also run before 0.
  if (f < INT32_MIN || f + n - 1 > INT32_MAX)
    Fail(AnimationFileName(), "a keyframe lies beyond frame " + std::to_string(INT32_MAX));
}

int MainAnimation::Deeper(std::int64_t depth) const {
  if (depth > INT32_MAX || depth < INT32_MIN) Fail(AnimationFileName(), "the drawing depth runs past its range");
  return static_cast<int>(depth);
}

void MainAnimation::AnimationPreprocessor() {
  LayerStateObj& main = *mainSceneObject;
  if (!main.sceneObject) {
    main.sceneObject = GameObject::Create(main.objName, gameObject() ? gameObject()->transform() : nullptr);
  }
  main.depthByFrame[0] = 0;
  int d = 1;
  // Each layer starts one past the depth where the one before ended. A first layer with a single
  // keyframe of two elements starts at 1 and returns 3, so the second starts at 4.
  for (const Layer& layer : Layers(MainTimeline))
    d = Deeper(static_cast<std::int64_t>(ProcessMainLayer(layer, 0, main, d, main)) + 1);
  Enter(mainSceneObject);
}

// Carries two running values through the keyframes: f, the absolute frame where the next one
// starts, and d, the next depth. f grows by each duration, so keyframes follow one another in list
// order and their stored index plays no part.
int MainAnimation::ProcessMainLayer(const Layer& layer, std::int64_t f, LayerStateObj& P, int d, LayerStateObj& O) {
  std::shared_ptr<LayerStateObj> R = LayerInitialize(P, layer, P.objName, O);
  CheckSpan(f, 1);
  auto parentDepth = P.depthByFrame.find(static_cast<int>(f));
  R->depthByFrame[static_cast<int>(f)] =
      Deeper(static_cast<std::int64_t>(d) + (parentDepth == P.depthByFrame.end() ? 0 : parentDepth->second));
  R->startDepth = -d;
  for (const Frame& K : Frames(layer)) {
    Spend(1);
    d = ProcessMainFrame(K, f, R->objName, *R, d);
    f += Duration(K);
  }
  // By now d has moved past this layer's elements, so the mask record learns how deep its clipped
  // content runs. If several layers share a mask, the last one processed decides the value.
  if (layer.Clipped_by && R->clipperObj) R->clipperObj->clipDepth = -d;
  Enter(R);
  return d;
}

// Elements are taken from last to first, so the first in the list ends up deepest. With d = 1 and
// sprites A, B and C, C gets 1, B 2 and A 3, and 4 is returned.
int MainAnimation::ProcessMainFrame(const Frame& K, std::int64_t f, const std::string& layerName, LayerStateObj& R,
                                    int d) {
  const auto& elements = Elements(K);
  Spend(static_cast<std::int64_t>(elements.size()));
  if (const auto& label = Label(K)) {
    CheckSpan(f, 1);
    FrameLabelDICT[*label] = static_cast<int>(f);
    FrameLevel.push_back(*label);
  }
  // Names and counter start afresh for each keyframe. A symbol that stands alone in two successive
  // keyframes therefore gets the same name twice, and both spans go into one record.
  std::unordered_set<std::string> used;
  int counter = 1;
  std::int64_t e = d;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (const AtlasSprite* sprite = AtlasSpriteElement(*it)) {
      AtlasSpriteInitialize(*sprite, K.zDepth, f, Duration(K), layerName, R, Deeper(e), "atlas");
    } else if (const InstanceProperties* instance = SymbolElement(*it)) {
      std::string name = UniqueName(layerName + "_" + SymbolName(*instance) + InstanceName(*instance), used, counter);
      e = ProcessSymbolInstance(*it, K.zDepth, f, Duration(K), name, R, Deeper(e));
      R.AddChild(name);
    }
    e += 1;
  }
  // Counts only this keyframe's elements: depths used up inside nested symbols do not move the
  // start of the next keyframe.
  return Deeper(static_cast<std::int64_t>(d) + static_cast<std::int64_t>(elements.size()));
}

// The counter moves only on a clash and is shared by all names of a keyframe: Hand, Hand and Foot
// become Hand1, Hand2 and Foot2.
std::string MainAnimation::UniqueName(const std::string& base, std::unordered_set<std::string>& used,
                                      int& counter) const {
  std::string name = base + std::to_string(counter);
  while (used.count(name)) name = base + std::to_string(++counter);
  used.insert(name);
  return name;
}

// Type, mask role and owners are settled when the record is created; a later visit, such as
// another loop pass, reuses them. The caller must enter a new record before the next layer starts,
// or that layer could not find it as its mask.
std::shared_ptr<LayerStateObj> MainAnimation::LayerInitialize(LayerStateObj& P, const Layer& layer,
                                                              const std::string& prefix, LayerStateObj& O) {
  Spend(1);
  const std::string name = prefix + OrBlank(LayerName(layer));
  std::shared_ptr<LayerStateObj> R = Find(name);
  if (!R) {
    R = NewRecord(name, &P);
    R->ownerLayer = P.ownerLayer;
    R->clippedBy = layer.Clipped_by;
    if (LayerType(layer)) R->layerType = LayerType(layer);
    // A layer inside a symbol takes the type of the layer that holds the symbol.
    if (P.parentObj && P.parentObj->layerType) R->layerType = P.parentObj->layerType;
    // Needs the final layerType, after the enclosing layer's type has replaced the layer's own, so
    // content of a mask layer takes no clipped role here. The enclosing layer's role is applied
    // last and wins.
    if (R->layerType != MaskType() && layer.Clipped_by) R->maskRole = shortKeys ? "Clpb" : "Clippedby";
    if (P.parentObj && !P.parentObj->maskRole.empty()) R->maskRole = P.parentObj->maskRole;
    R->colorOwner = &O;
    R->parentObj = &P;
    if (R->clippedBy) {
      // The mask is looked up under the same prefix, so among the layers of the same timeline, and
      // must already be entered. A mask listed after the layer it clips ends in the error below.
      const std::string maskName = prefix + OrBlank(*R->clippedBy);
      std::shared_ptr<LayerStateObj> mask = Find(maskName);
      if (!mask)
        Fail(AnimationFileName(), "layer \"" + name + "\" is clipped by a missing mask layer \"" + maskName + "\"");
      R->clipperObj = mask.get();
    }
  }
  P.AddChild(name);
  return R;
}

// The same sprite under the same prefix returns to its existing record and adds frames to it;
// frames already present are overwritten. An empty span still creates and enters the record.
void MainAnimation::AtlasSpriteInitialize(const AtlasSprite& S, float z, std::int64_t f, std::int64_t n,
                                          const std::string& prefix, LayerStateObj& P, int d, const std::string& kind) {
  const std::string& spriteName = SpriteName(S);
  const std::string name = prefix + spriteName;
  std::shared_ptr<LayerStateObj> R = Find(name);
  if (!R) {
    R = NewRecord(name, &P);
    R->parentObj = &P;
    R->spriteKind = kind;
    R->spriteZDepth = z;
    R->clippedBy = P.clippedBy;
    // For an atlas sprite P is the layer, which passes on its own colour owner. For a bitmap P is
    // the symbol instance: it owns the colour itself, and its ownerLayer supplies the layer.
    if (kind == "atlas") {
      R->colorOwner = P.colorOwner;
      R->ownerLayer = &P;
    } else {
      R->colorOwner = &P;
      R->ownerLayer = P.ownerLayer;
    }
  }
  CheckSpan(f, n);
  Spend(4 * std::max<std::int64_t>(n, 0));  // transform, depth, sprite and colour
  const Vector3 position = shortKeys ? S.POS : S.Position;
  // On a mask layer the names go into maskSpriteByFrame. spriteByFrame then stays empty, which
  // means no renderer below and no cues in BuildCues.
  const bool mask = IsMaskLayer(R->ownerLayer);
  for (std::int64_t frame = f; frame < f + n; ++frame) {
    const int g = static_cast<int>(frame);
    R->transformByFrame[g] = decomposedMat{position, Vector3(0, 0, 0), Vector3(1, 1, 1)};
    R->depthByFrame[g] = d;
    // Reads what the owner's table holds now, so that table must be filled first. The entry shares
    // the owner's transform object, and frames the owner lacks get none.
    if (R->colorOwner) {
      auto c = R->colorOwner->colorByFrame.find(g);
      if (c != R->colorOwner->colorByFrame.end()) R->colorByFrame[g] = c->second;
    }
    (mask ? R->maskSpriteByFrame : R->spriteByFrame)[g] = spriteName;
    if (R->ownerLayer && !R->ownerLayer->maskRole.empty()) R->maskRole = R->ownerLayer->maskRole;
  }
  if (!R->spriteByFrame.empty() && !R->spriteRenderer && R->sceneObject)
    R->spriteRenderer = R->sceneObject->AddComponent<SpriteRenderer>();
  P.AddChild(name);
  Enter(R);
}

// Fills the instance's own tables first and lays out its contents after that, because nested
// elements read their colours from this record while they are placed. Returns d unchanged for a
// bitmap, otherwise the depth where the contents ended.
int MainAnimation::ProcessSymbolInstance(const Element& E, float z, std::int64_t f, std::int64_t n,
                                         const std::string& name, LayerStateObj& P, int d) {
  const InstanceProperties* found = InstanceOf(E);
  if (!found) Fail(AnimationFileName(), "element \"" + name + "\" places no symbol instance");
  const InstanceProperties& I = *found;
  const std::string& symbol = SymbolName(I);
  // A missing timeline is no error yet: an instance with a bitmap does not need one, so the check
  // waits until contents are placed.
  auto timeline = SymbolTimelineDICT.find(symbol);
  std::shared_ptr<LayerStateObj> R = Find(name);
  if (!R) {
    R = NewRecord(name, &P);
    R->parentObj = &P;
    R->colorOwner = P.colorOwner;
    R->ownerLayer = &P;
    R->clippedBy = P.clippedBy;
    if (timeline != SymbolTimelineDICT.end()) R->symbolDuration = timeline->second.TimelineDuration;
  }

  CheckSpan(f, n);
  Spend(4 * std::max<std::int64_t>(n, 0));  // transform, depth, matrix and colour
  std::optional<Matrix3> matrix;
  std::optional<decomposedMat> transform;
  if (n > 0) {
    if (!shortKeys) {
      matrix = I.Matrix3D;
      transform = I.DecomposedMatrix;
    } else {
      try {
        matrix = I.Maxtrix_M3D();
      } catch (const std::out_of_range& e) {
        Fail(AnimationFileName(), "instance \"" + name + "\": " + e.what());
      }
      transform = ComputeDecomposedMat(*matrix, InstanceName(I));
    }
  }
  const Colour* own = I.color && !ColourMode(*I.color).empty() ? &*I.color : nullptr;
  ColorTransformRef converted, identity;
  static const std::map<int, ColorTransformRef> kNoOwner;
  const auto& ownerTable = R->colorOwner ? R->colorOwner->colorByFrame : kNoOwner;
  for (std::int64_t frame = f; frame < f + n; ++frame) {
    const int g = static_cast<int>(frame);
    R->transformByFrame[g] = transform;
    R->depthByFrame[g] = d;
    R->matrixByFrame[g] = matrix;
    // An empty owner table and a missing frame are separate cases. With an empty table the
    // instance uses its own colour, or identity. With a table that lacks this frame, an instance
    // without a colour gets no entry, and one with a colour is blended with identity.
    const bool ownerEmpty = ownerTable.empty();
    auto enclosing = ownerTable.find(g);
    if (!own) {
      if (!ownerEmpty) {
        if (enclosing != ownerTable.end()) R->colorByFrame[g] = enclosing->second;
      } else {
        if (!identity) identity = std::make_shared<ColorTransform>(ColorTransform::Identity());
        R->colorByFrame[g] = identity;
      }
    } else {
      if (!converted) converted = std::make_shared<ColorTransform>(Convert(*own));
      if (ownerEmpty) {
        R->colorByFrame[g] = converted;
      } else {
        const ColorTransform outer =
            enclosing != ownerTable.end() && enclosing->second ? *enclosing->second : ColorTransform::Identity();
        R->colorByFrame[g] = std::make_shared<ColorTransform>(BlendColor(*converted, outer));
      }
    }
  }

  if (!SpriteName(Bitmap(I)).empty()) {
    R->clippedBy = P.clippedBy;
    R->layerType = P.layerType;
    AtlasSpriteInitialize(Bitmap(I), z, f, n, name, *R, d, "bitmap");
  } else {
    if (timeline == SymbolTimelineDICT.end())
      Fail(AnimationFileName(),
           "instance \"" + name + "\" places symbol \"" + symbol + "\", which the symbol dictionary lacks");
    // symbolPath_ holds the symbols being laid out right now, outermost first. With Body and Arm
    // on it, placing Body again fails; two Arms side by side pass, because the first is popped
    // before the second starts.
    if (std::find(symbolPath_.begin(), symbolPath_.end(), symbol) != symbolPath_.end())
      Fail(AnimationFileName(), "symbol \"" + symbol + "\" contains itself (placed as \"" + name + "\")");
    if (static_cast<int>(symbolPath_.size()) >= kMaxSymbolNesting)
      Fail(AnimationFileName(),
           "symbols nest deeper than " + std::to_string(kMaxSymbolNesting) + " levels at \"" + name + "\"");
    const TimeLine& T = timeline->second;
    const std::string& type = shortKeys ? I.ST : I.symbolType;
    const std::string& loop = shortKeys ? I.LP : I.loop;
    symbolPath_.push_back(symbol);
    // Any other type or loop mode lays out no contents: the record keeps its own tables and d
    // comes back unchanged.
    if (type == (shortKeys ? "MC" : "movieclip")) {
      d = ProcessMovieClip(E, T, f, n, name, *R, d);
    } else if (type == (shortKeys ? "G" : "graphic")) {
      if (loop == (shortKeys ? "LP" : "loop")) d = ProcessGraphicLoop(E, T, f, n, name, *R, d);
      else if (loop == (shortKeys ? "PO" : "playonce")) d = ProcessGraphicPlayOnce(E, T, f, n, name, *R, d);
      else if (loop == (shortKeys ? "SF" : "singleframe")) d = ProcessGraphicSingleFrame(E, T, f, n, name, *R, d);
    }
    symbolPath_.pop_back();
  }
  Enter(R);
  return d;
}

// ---- Symbol timelines over an instance's span ----

size_t MainAnimation::HoldingKeyframe(const std::vector<Frame>& frames, std::int64_t s) const {
  // The end is exclusive: for keyframes at 0 and 5 lasting 5 and 3 frames, s = 5 gives the second.
  // The result is also 0 when no keyframe holds s or the list is empty, so callers check for an
  // empty list themselves.
  for (size_t i = 0; i < frames.size(); ++i) {
    const std::int64_t index = Index(frames[i]);
    if (index <= s && s < index + Duration(frames[i])) return i;
  }
  return 0;
}

// uniqueSpriteNames gives each copy of a sprite its own record: on layer record A, two copies of
// eye become A_eye1eye and A_eye2eye. Without it both are named Aeye and share one record.
void MainAnimation::PlaceKeyframe(const Frame& K, std::int64_t c, std::int64_t span, LayerStateObj& LR,
                                  bool uniqueSpriteNames, int depth) {
  const auto& elements = Elements(K);
  Spend(1 + static_cast<std::int64_t>(elements.size()));
  std::unordered_set<std::string> used;
  int counter = 1;
  std::int64_t e = depth;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (const AtlasSprite* sprite = AtlasSpriteElement(*it)) {
      const std::string prefix =
          uniqueSpriteNames ? UniqueName(LR.objName + "_" + SpriteName(*sprite), used, counter) : LR.objName;
      AtlasSpriteInitialize(*sprite, K.zDepth, c, span, prefix, LR, Deeper(e), "atlas");
    } else if (const InstanceProperties* instance = SymbolElement(*it)) {
      std::string name = UniqueName(LR.objName + "_" + SymbolName(*instance) + InstanceName(*instance), used, counter);
      e = ProcessSymbolInstance(*it, K.zDepth, c, span, name, LR, Deeper(e));
      LR.AddChild(name);
    }
    e += 1;
  }
}

namespace {
// Frames of keyframe j laid out from the start s of the first one, k0.
std::int64_t FirstLength(std::int64_t index, std::int64_t duration, std::int64_t s) { return index + duration - s; }
}  // namespace

int MainAnimation::ProcessGraphicSingleFrame(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n,
                                             const std::string& N, LayerStateObj& R, int d) {
  const InstanceProperties& I = *InstanceOf(E);
  std::int64_t result = d;
  size_t m = 0;
  for (const Layer& layer : Layers(T)) {
    std::shared_ptr<LayerStateObj> LR = LayerInitialize(R, layer, N, R);
    const auto& frames = Frames(layer);
    if (!frames.empty()) {
      const Frame& K = frames[HoldingKeyframe(frames, static_cast<std::int64_t>(shortKeys ? I.FF : I.firstFrame) - 1)];
      // m is the largest element count so far and is not reset between layers. From depth 10,
      // layers of 3 and 1 elements go in at 10 and 13, and 16 is returned.
      m = std::max(m, Elements(K).size());
      PlaceKeyframe(K, f, n, *LR, false, Deeper(result));
    }
    if (!Find(LR->objName)) Enter(LR);
    result += static_cast<std::int64_t>(m);
  }
  return Deeper(result);
}

int MainAnimation::ProcessGraphicPlayOnce(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n,
                                          const std::string& N, LayerStateObj& R, int d) {
  const InstanceProperties& I = *InstanceOf(E);
  const std::int64_t end = f + n;
  std::int64_t result = d;
  size_t m = 0;
  for (const Layer& layer : Layers(T)) {
    std::shared_ptr<LayerStateObj> LR = LayerInitialize(R, layer, N, R);
    const auto& frames = Frames(layer);
    if (!frames.empty()) {
      const std::int64_t s = static_cast<std::int64_t>(shortKeys ? I.FF : I.firstFrame) - 1;
      const size_t k0 = HoldingKeyframe(frames, s);
      std::int64_t c = f;
      for (size_t j = k0; j < frames.size(); ++j) {
        const Frame& K = frames[j];
        // The start may fall inside the first keyframe. With indices 0 and 5, durations of 5,
        // firstFrame 3, f = 100 and n = 8, the first fills 100 to 102 and the second 103 to 107.
        const std::int64_t len = j == k0 ? FirstLength(Index(K), Duration(K), s) : Duration(K);
        const std::int64_t span = c + len < end ? len : end - c;
        m = std::max(m, Elements(K).size());
        PlaceKeyframe(K, c, span, *LR, true, Deeper(result));
        if (c + len >= end) break;
        c += len;
      }
    }
    if (!Find(LR->objName)) Enter(LR);
    result += static_cast<std::int64_t>(m);
  }
  return Deeper(result);
}

int MainAnimation::ProcessGraphicLoop(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n,
                                      const std::string& N, LayerStateObj& R, int d) {
  const InstanceProperties& I = *InstanceOf(E);
  const std::int64_t end = f + n;
  std::int64_t result = d;
  std::int64_t reached = 0;
  size_t m = 0;
  bool first = true;
  while (reached < end) {
    // Later passes start where the longest layer of the pass before ended, so shorter layers wait
    // for it. With f = 10, n = 12, firstFrame 3 and one keyframe of 5 frames, the passes fill 10
    // to 12, 13 to 17 and 18 to 21.
    const std::int64_t p = first ? f : reached;
    std::int64_t b = reached;
    for (const Layer& layer : Layers(T)) {
      std::shared_ptr<LayerStateObj> LR = LayerInitialize(R, layer, N, R);
      std::int64_t s = 0;
      size_t k0 = 0;
      const auto& frames = Frames(layer);
      if (first) {
        CheckSpan(f, 1);
        LR->depthByFrame[static_cast<int>(f)] = Deeper(result);
        s = static_cast<std::int64_t>(shortKeys ? I.FF : I.firstFrame) - 1;
        k0 = HoldingKeyframe(frames, s);
      }
      std::int64_t c = p;
      for (size_t j = k0; j < frames.size(); ++j) {
        const Frame& K = frames[j];
        const std::int64_t len = j == k0 ? FirstLength(Index(K), Duration(K), s) : Duration(K);
        const std::int64_t span = c + len < end ? len : end - c;
        m = std::max(m, Elements(K).size());
        PlaceKeyframe(K, c, span, *LR, true, Deeper(result));
        c += span;
        b = std::max(b, c);
        if (c >= end) break;
      }
      if (!Find(LR->objName)) Enter(LR);
      // Carries on across passes as well as layers, so each repetition starts from the depth the
      // previous one reached.
      result += static_cast<std::int64_t>(m);
    }
    // A pass that reaches no further (no layers, or keyframes of no length)
    // would repeat for ever.
    if (b == reached) break;
    reached = b;
    first = false;
  }
  return Deeper(result);
}

// Unlike a graphic, a clip remembers its position: each layer resumes at the frame that the
// previous span of the same instance name left in MovieClipFrameDICT, or at 0 the first time.
int MainAnimation::ProcessMovieClip(const Element& E, const TimeLine& T, std::int64_t f, std::int64_t n,
                                    const std::string& N, LayerStateObj& R, int d) {
  (void)E;
  const std::int64_t end = f + n;
  std::int64_t result = d;
  std::int64_t reached = 0;
  std::int64_t r = 0;
  size_t m = 0;
  bool first = true;
  std::vector<std::pair<std::string, int>> stops;
  while (reached < end) {
    const std::int64_t p = f + r;
    std::int64_t b = reached;
    stops.clear();
    for (const Layer& layer : Layers(T)) {
      const std::string key = N + LayerName(layer);
      std::shared_ptr<LayerStateObj> LR = LayerInitialize(R, layer, N, R);
      std::int64_t s = 0;
      size_t k0 = 0;
      const auto& frames = Frames(layer);
      if (first) {
        CheckSpan(f, 1);
        LR->depthByFrame[static_cast<int>(f)] = Deeper(result);
        auto stored = MovieClipFrameDICT.find(key);
        s = stored == MovieClipFrameDICT.end() ? 0 : stored->second;
        k0 = HoldingKeyframe(frames, s);
      }
      std::int64_t c = p;
      for (size_t j = k0; j < frames.size(); ++j) {
        const Frame& K = frames[j];
        const std::int64_t len = j == k0 ? FirstLength(Index(K), Duration(K), s) : Duration(K);
        const std::int64_t span = c + len < end ? len : end - c;
        m = std::max(m, Elements(K).size());
        PlaceKeyframe(K, c, span, *LR, false, Deeper(result));
        c += span;
        if (c > b) {
          r += span;
          b = c;
        }
        if (c >= end) break;
      }
      // c is an absolute frame, so the stored position is that frame modulo the symbol's duration:
      // 27 with a duration of 10 gives 7. A duration of 0 cannot divide, so c itself is kept.
      const std::int64_t stop = T.TimelineDuration == 0 ? c : c % T.TimelineDuration;
      stops.emplace_back(key, static_cast<int>(std::clamp<std::int64_t>(stop, INT32_MIN, INT32_MAX)));
      if (!Find(LR->objName)) Enter(LR);
      result += static_cast<std::int64_t>(m);
    }
    const bool progressed = b != reached;
    reached = b;
    for (auto& [key, frame] : stops) MovieClipFrameDICT[key] = frame;
    if (!progressed) break;
    first = false;
  }
  return Deeper(result);
}

}  // namespace game
