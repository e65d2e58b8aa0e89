#pragma once
// What an atlas animation file and its sprite map read into. Every class
// declares the fields of both key sets side by side (long keys first); a file
// uses one set and the player reads only that one. Nested objects a step
// tests for are optional; a key missing from the file leaves its field empty,
// 0 or false.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace game {

// 4x4 matrix in row-vector form: the translation is m30, m31, m32.
struct Matrix3 {
  float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
  float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
  float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
  float m30 = 0, m31 = 0, m32 = 0, m33 = 0;
  bool operator==(const Matrix3&) const = default;
};

// Position, rotation (radians when computed) and scale.
struct decomposedMat {
  engine::Vector3 Position;
  engine::Vector3 Rotation;
  engine::Vector3 Scaling;
  bool operator==(const decomposedMat&) const = default;
};

struct AtlasSprite {
  std::string name;
  engine::Vector3 Position;
  std::string N;
  engine::Vector3 POS;
};

struct Colour {
  std::string mode;
  std::string tintColor;
  float tintMultiplier = 0;
  float RedMultiplier = 0;
  float greenMultiplier = 0;
  float blueMultiplier = 0;
  float alphaMultiplier = 0;
  int redOffset = 0;
  int greenOffset = 0;
  int blueOffset = 0;
  int AlphaOffset = 0;
  float brightness = 0;
  std::string M;
  std::string TC;
  float TM = 0;
  float RM = 0;
  float GM = 0;
  float BM = 0;
  float AM = 0;
  int RO = 0;
  int GO = 0;
  int BO = 0;
  int AO = 0;
  float BRT = 0;
};

// One placed instance of a symbol.
struct InstanceProperties {
  std::string SYMBOL_name;
  std::string Instance_Name;
  AtlasSprite bitmap;
  std::string symbolType;
  int firstFrame = 0;
  std::string loop;
  engine::Vector2 transformationPoint;
  std::optional<Matrix3> Matrix3D;
  std::string SN;
  std::string IN;
  AtlasSprite BM;
  std::string ST;
  int FF = 0;
  std::string LP;
  engine::Vector2 TRP;
  std::vector<float> M3D;
  std::optional<decomposedMat> DecomposedMatrix;
  std::optional<Colour> color;

  // A new matrix from the 16 numbers of M3D, row by row; std::out_of_range
  // when there are fewer (numbers past the 16th are ignored).
  Matrix3 Maxtrix_M3D() const;
};

struct StageProperties {
  std::optional<InstanceProperties> SYMBOL_Instance;
  std::optional<InstanceProperties> SI;
};

struct Element {
  std::optional<InstanceProperties> SYMBOL_Instance;
  std::optional<AtlasSprite> ATLAS_SPRITE_instance;
  std::optional<InstanceProperties> SI;
  std::optional<AtlasSprite> ASI;
};

struct Frame {
  std::optional<std::string> name;  // the frame label
  int index = 0;
  int duration = 0;
  std::optional<std::string> N;
  int I = 0;
  int DU = 0;
  float zDepth = 0;
  std::vector<Element> elements;
  std::vector<Element> E;
};

struct Layer {
  std::string Layer_name;
  std::optional<std::string> Layer_type;
  std::string LN;
  std::optional<std::string> LT;
  std::optional<std::string> Clipped_by;
  std::vector<Frame> Frames;
  std::vector<Frame> FR;
  int LayerDuration = 0;
};

struct TimeLine {
  std::vector<Layer> LAYERS;
  std::vector<Layer> L;
  int TimelineDuration = 0;
  std::optional<Matrix3> M3D;
  std::optional<decomposedMat> DecomposedMatrix;
};

struct Symbol {
  std::string SYMBOL_name;
  TimeLine TIMELINE;
  std::string SN;
  TimeLine TL;
};

struct SymbolDict {
  std::vector<Symbol> Symbols;
  std::vector<Symbol> S;
};

struct Size {
  float w = 0;
  float h = 0;
};

struct meta {
  float framerate = 0;
  float FRT = 0;
  Size size;
};

struct AnimationFile {
  std::string name;
  std::optional<StageProperties> StageInstance;
  std::string SYMBOL_name;
  std::optional<TimeLine> TIMELINE;
  std::string N;
  std::optional<StageProperties> STI;
  std::string SN;
  std::optional<TimeLine> TL;
};

// The root of an animation file.
struct ParsedAnimation {
  std::optional<AnimationFile> ANIMATION;
  std::optional<SymbolDict> SYMBOL_DICTIONARY;
  std::optional<meta> metadata;
  std::optional<AnimationFile> AN;
  std::optional<SymbolDict> SD;
  std::optional<meta> MD;

  // Long keys only when "ANIMATION" has a "TIMELINE"; short keys otherwise.
  bool UsesShortKeys() const { return !(ANIMATION && ANIMATION->TIMELINE); }
};

// Sprite-map file: the regions of the atlas picture.
struct SubSprite {
  std::string name;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool rotated = false;
};

struct Sprite1 {
  SubSprite SPRITE;
};

struct Atlas {
  std::vector<Sprite1> SPRITES;
};

struct ParsedSpriteMap {
  Atlas ATLAS;
  game::meta meta;  // not read
};

// c -> c * colorMultiplier + colorOffset per channel (0 to 1). New ones are
// all zero; shared between records and frames once stored, never changed.
struct ColorTransform {
  engine::Color colorMultiplier{0, 0, 0, 0};
  engine::Color colorOffset{0, 0, 0, 0};
  static ColorTransform Identity() { return {{1, 1, 1, 1}, {0, 0, 0, 0}}; }
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace game
