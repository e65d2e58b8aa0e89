/*
 * Builds animation and sprite-map JSON in memory and loads it into a player, so that a test spells
 * out only the timeline it is about. The builders nest from the inside out: elements go into
 * keyframes, keyframes into layers, layers into symbols or the main timeline. The fixture dumps
 * the result to text, wraps it in named assets and runs Init on a newly created object. That
 * player becomes the current one, and the record lookups read from it until the next load replaces
 * it.
 */
#pragma once
// Small atlas animation files built in code, and a player on a live object
// that reads them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/stage_animation/MainAnimation.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace atlas_test {

using J = nlohmann::ordered_json;

// Long-key pieces of an animation file.
inline J SpriteUse(const std::string& name, float x = 0, float y = 0) {
  return {{"ATLAS_SPRITE_instance", {{"name", name}, {"Position", {{"x", x}, {"y", y}, {"z", 0}}}}}};
}
inline J MatrixOf(float tx = 0, float ty = 0) {
  return {{"m00", 1}, {"m01", 0}, {"m02", 0}, {"m03", 0}, {"m10", 0},  {"m11", 1},  {"m12", 0}, {"m13", 0},
          {"m20", 0}, {"m21", 0}, {"m22", 1}, {"m23", 0}, {"m30", tx}, {"m31", ty}, {"m32", 0}, {"m33", 1}};
}
// A graphic (loop "loop", "playonce", "singleframe") or, with loop empty and
// type "movieclip", a movie clip.
inline J Placed(const std::string& symbol, const std::string& name, const std::string& type = "graphic",
                const std::string& loop = "loop", int firstFrame = 1, J color = nullptr) {
  J i = {{"SYMBOL_name", symbol},
         {"Instance_Name", name},
         {"symbolType", type},
         {"firstFrame", firstFrame},
         {"loop", loop},
         {"Matrix3D", MatrixOf()},
         {"DecomposedMatrix",
          {{"Position", {{"x", 0}, {"y", 0}, {"z", 0}}},
           {"Rotation", {{"x", 0}, {"y", 0}, {"z", 0}}},
           {"Scaling", {{"x", 1}, {"y", 1}, {"z", 1}}}}}};
  // Without a colour the key is left out altogether, so the reader meets an absent colour and not
  // a null one.
  if (!color.is_null()) i["color"] = color;
  return {{"SYMBOL_Instance", i}};
}
inline J BitmapUse(const std::string& symbol, const std::string& name, const std::string& sprite) {
  J e = Placed(symbol, name);
  e["SYMBOL_Instance"]["bitmap"] = {{"name", sprite}, {"Position", {{"x", 0}, {"y", 0}, {"z", 0}}}};
  return e;
}
inline J KeyAt(int index, int duration, std::vector<J> elements, const std::string& label = "") {
  J k = {{"index", index}, {"duration", duration}, {"elements", elements}};
  // An unlabelled keyframe has no "name" key at all, which the reader keeps apart from an empty
  // label.
  if (!label.empty()) k["name"] = label;
  return k;
}
inline J LayerOf(const std::string& name, std::vector<J> keys, const std::string& type = "",
                 const std::string* clippedBy = nullptr) {
  J l = {{"Layer_name", name}, {"Frames", keys}};
  if (!type.empty()) l["Layer_type"] = type;
  // The pointer is tested, not the text: a pointer to an empty string still writes the key, which
  // is not the same as leaving it out.
  if (clippedBy) l["Clipped_by"] = *clippedBy;
  return l;
}
inline J SymbolOf(const std::string& name, std::vector<J> layers) {
  return {{"SYMBOL_name", name}, {"TIMELINE", {{"LAYERS", layers}}}};
}
inline J AnimationOf(const std::string& main, std::vector<J> layers, std::vector<J> symbols = {}) {
  return {{"ANIMATION", {{"SYMBOL_name", main}, {"TIMELINE", {{"LAYERS", layers}}}}},
          {"SYMBOL_DICTIONARY", {{"Symbols", symbols}}},
          {"metadata", {{"framerate", 24}}}};
}
inline J SpriteMapOf(const std::vector<std::pair<std::string, bool>>& regions) {
  // Made an array explicitly, so that an empty region list dumps as [] and not as null.
  J sprites = J::array();
  for (const auto& [name, rotated] : regions)
    sprites.push_back({{"SPRITE", {{"name", name}, {"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}, {"rotated", rotated}}}});
  return {{"ATLAS", {{"SPRITES", sprites}}}, {"meta", J::object()}};
}

class AtlasTest : public engine::EngineTest {
 protected:
  static std::shared_ptr<engine::TextAsset> TextNamed(const std::string& name, const std::string& text) {
    auto t = std::make_shared<engine::TextAsset>();
    t->name = name;
    t->text = text;
    return t;
  }
  std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // One texture serves all sprites of a test, and they share one rectangle too, so only their
    // names tell them apart.
    if (!texture_) texture_ = std::make_shared<engine::Texture2D>(8, 8);
    auto s = engine::Sprite::Create(texture_, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    s->name = name;
    return s;
  }
  std::vector<std::shared_ptr<engine::Sprite>> Sprites(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (const auto& n : names) out.push_back(n.empty() ? nullptr : MakeSprite(n));
    return out;
  }
  // A player on a new live object, initialised from the texts.
  MainAnimation* LoadText(const std::string& animation, const std::string& spriteMap = SpriteMapOf({}).dump(),
                          const std::vector<std::string>& spriteNames = {}) {
    // Init's result is dropped and the player is returned even after a failure; callers look at
    // isInitialised() and initError(). The asset names given here are the ones the expected error
    // texts quote.
    player_ = Create("Player")->AddComponent<MainAnimation>();
    player_->Init(TextNamed("hero-wave", animation), TextNamed("hero-wave-spritemap", spriteMap), nullptr,
                  Sprites(spriteNames));
    return player_;
  }
  MainAnimation* Load(const J& animation, const std::vector<std::string>& spriteNames = {}) {
    std::vector<std::pair<std::string, bool>> regions;
    // Regions made here are unrotated; a test that needs a rotated one passes its own map to
    // LoadText.
    for (const auto& n : spriteNames) regions.emplace_back(n, false);
    return LoadText(animation.dump(), SpriteMapOf(regions).dump(), spriteNames);
  }
  LayerStateObj& Record(const std::string& name) {
    const auto* r = player_->LayerStateObjDICT.Find(name);
    if (!r) {
      ADD_FAILURE() << "no record " << name;
      // A missing record fails the test without stopping it. The blank is one static object, reset
      // on each miss so that nothing written to it earlier shows up again.
      static LayerStateObj none;
      none = LayerStateObj{};
      return none;
    }
    return **r;
  }
  bool Has(const std::string& name) const { return player_->LayerStateObjDICT.ContainsKey(name); }

  MainAnimation* player_ = nullptr;

 private:
  std::shared_ptr<engine::Texture2D> texture_;
};

// The frames of a per-frame table, in order.
template <class V>
std::vector<int> FramesOf(const std::map<int, V>& table) {
  std::vector<int> out;
  for (const auto& [frame, value] : table) out.push_back(frame);
  return out;
}
inline std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  // Both ends are included: Range(0, 3) is 0, 1, 2, 3, the frames of a four-frame keyframe
  // starting at 0.
  for (int f = from; f <= to; ++f) out.push_back(f);
  return out;
}

}  // namespace atlas_test
}  // namespace game
