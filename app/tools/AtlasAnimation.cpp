/*
 * Makes one small cut-out animation and its pictures in memory: the same animation as JSON with
 * long and with short keys, a sprite atlas with its map, and each sprite as a separate PNG.
 * MakePalCheer drives it: PalCheerModel states the animation in coarse pixels, Finer enlarges it,
 * AnimationJson writes it twice, and DrawRegion paints the regions that are pasted into the atlas.
 * Sprite names tie the parts together, so a name must agree between the model, the region table
 * and DrawRegion. The enlarging factor kPalCheerFine has to reach both the model and the pictures,
 * or places and sprites no longer fit.
 */
#include "app/tools/AtlasAnimation.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "app/tools/Pictures.h"

namespace content {

using engine::Color32;

// The static is built on the first call, and the reference stays valid for the rest of the
// program. The strings are matched to the struct's fields by position, so their order must follow
// its declaration.
const AtlasAnimationFiles& PalCheerFiles() {
  static const AtlasAnimationFiles files{"atlas/pal-cheer",
                                         "atlas/pal-cheer/pal-cheer-long",
                                         "atlas/pal-cheer/pal-cheer-short",
                                         "atlas/pal-cheer/pal-cheer-spritemap",
                                         "atlas/pal-cheer/pal-cheer-spritemap",
                                         "atlas/pal-cheer/sprites"};
  return files;
}

namespace {

// ---- The animation as one model ----

enum class Effect { None, Alpha, Advanced, Tint, Brightness };

// One struct serves all effects; ColourJson writes just the fields that belong to the chosen one
// and ignores the rest. The defaults leave a colour as it is: multipliers 1, offsets 0.
struct ColourEffect {
  Effect effect = Effect::None;
  float alpha = 1;                     // Alpha, Advanced
  float red = 1, green = 1, blue = 1;  // Advanced multipliers
  int redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
  std::string tint;  // "#RRGGBB"
  float tintAmount = 0;
  float brightness = 0;
};

// A 2D placement: turn (degrees), uniform scale, then move (pixels, y down).
struct Place {
  double x = 0, y = 0, degrees = 0, scale = 1;
};

// A sprite placed directly can be moved but not turned or scaled; that takes an instance with a
// Place.
struct SpriteUse {
  std::string sprite;
  double x = 0, y = 0;
};

// A symbol placed on a layer. When bitmap is set, the sprite stands in for the symbol's own
// timeline, and InstanceJson leaves out type, first frame and loop.
struct InstanceUse {
  std::string symbol;
  std::string instance;
  std::string type;  // "graphic" or "movieclip"
  std::string loop;  // "loop", "playonce", "singleframe" (graphics)
  int firstFrame = 1;
  Place place;
  ColourEffect colour;
  std::optional<SpriteUse> bitmap;
};

using Use = std::variant<SpriteUse, InstanceUse>;

// Holds its elements from frame index for duration frames, counted from 0: index 4 with duration 4
// covers frames 4 to 7.
struct Key {
  int index = 0, duration = 0;
  std::string label;
  std::vector<Use> elements;  // back to front
};

// Here clippedBy holds the name of the mask layer, so the two strings must match, as glow's does
// with glowmask.
struct LayerModel {
  std::string name;
  std::string type;  // "Clipper" for a mask
  std::string clippedBy;
  std::vector<Key> keys;
};

struct SymbolModel {
  std::string name;
  std::vector<LayerModel> layers;
};

struct AnimationModel {
  std::string name;
  std::string symbol;
  Place stage;
  Place timeline;
  std::vector<LayerModel> layers;
  std::vector<SymbolModel> symbols;
  double framerate = 0;
  double width = 0, height = 0;
};

// States the animation in its own coarse pixels, 64 by 80, before any enlarging. The nested braces
// fill the structs by position, so reordering fields in a struct would silently shift values here.
AnimationModel PalCheerModel() {
  ColourEffect tint;
  tint.effect = Effect::Tint;
  tint.tint = "#FF8000";
  tint.tintAmount = 0.5f;
  ColourEffect half;
  half.effect = Effect::Alpha;
  half.alpha = 0.5f;
  ColourEffect warm;
  warm.effect = Effect::Advanced;
  warm.red = 1;
  warm.green = 0.5f;
  warm.blue = 0.5f;
  warm.alpha = 1;
  warm.redOffset = 51;
  ColourEffect bright;
  bright.effect = Effect::Brightness;
  bright.brightness = 0.25f;

  // Places are measured from a point at the figure's feet. The body is 24 by 32, so (-12, -32)
  // centres it and stands it on y 0; the head, 20 by 20 at (-10, -52), ends at -32, right on the
  // body's top. BodyPic has no entry among the symbols, as its bitmap names the sprite itself.
  InstanceUse torso{"BodyPic", "torso", "graphic", "loop", 1, {-12, -32, 0, 1}, tint, SpriteUse{"body", 0, 0}};
  InstanceUse face{"Head", "face", "graphic", "loop", 1, {-10, -52, 0, 1}, half, std::nullopt};
  InstanceUse wave{"Arm", "wave", "movieclip", "", 1, {10, -30, 30, 1}, warm, std::nullopt};
  InstanceUse pop{"Spark", "pop", "graphic", "playonce", 1, {14, -40, -15, 1}, bright, std::nullopt};
  InstanceUse look{"Eyes", "look", "graphic", "singleframe", 2, {2, 6, 0, 1}, half, std::nullopt};

  AnimationModel a;
  a.name = "pal-cheer";
  a.symbol = "pal_cheer";
  // Moves the feet to (32, 64) in the 64 by 80 picture, so the body covers x 20 to 44 and y 32 to
  // 64.
  a.stage = {32, 64, 0, 1};
  a.timeline = {0, 0, 0, 1};
  a.framerate = 12;
  a.width = 64;
  a.height = 80;
  // Each layer fills frames 0 to 7, which at 12 frames a second lasts two thirds of a second. The
  // figure layer is split at frame 4 to carry the label cheer; its elements are the same on both
  // sides.
  a.layers = {
      {"spark", "", "", {{0, 8, "", {pop}}}},
      {"figure", "", "", {{0, 4, "", {torso, face, wave}}, {4, 4, "cheer", {torso, face, wave}}}},
      {"glowmask", "Clipper", "", {{0, 8, "", {SpriteUse{"shape", -16, -60}}}}},
      {"glow", "", "glowmask", {{0, 8, "", {SpriteUse{"glow", -16, -60}}}}},
  };
  // Symbols have timelines of their own with their own lengths: Head 4 frames, Eyes 2, Arm 6,
  // Spark 4. They may nest: face shows Head, whose eyes layer shows Eyes through look.
  a.symbols = {
      {"Head",
       {{"eyes", "", "", {{0, 4, "", {look}}}},
        {"face", "", "", {{0, 2, "", {SpriteUse{"head", 0, 0}}}, {2, 2, "", {SpriteUse{"head", 0, 1}}}}}}},
      {"Eyes", {{"look", "", "", {{0, 1, "", {SpriteUse{"eyes", 2, 0}}}, {1, 1, "", {SpriteUse{"eyes", 3, 0}}}}}}},
      {"Arm", {{"swing", "", "", {{0, 3, "", {SpriteUse{"arm", 0, 0}}}, {3, 3, "", {SpriteUse{"arm", 0, -2}}}}}}},
      {"Spark",
       {{"burst", "", "", {{0, 2, "", {SpriteUse{"spark", 0, 0}}}, {2, 2, "", {SpriteUse{"spark", -2, -2}}}}}}},
  };
  return a;
}

// The same animation in pixels `k` times finer: every place and size grows,
// turns and scales stay.
void Finer(std::vector<LayerModel>& layers, double k) {
  for (LayerModel& l : layers)
    for (Key& key : l.keys)
      for (Use& u : key.elements) {
        if (auto* s = std::get_if<SpriteUse>(&u)) {
          s->x *= k, s->y *= k;
          continue;
        }
        auto& i = std::get<InstanceUse>(u);
        // The instance's scale stays at its old value because the symbol's contents are enlarged
        // as well; raising both would enlarge them twice.
        i.place.x *= k, i.place.y *= k;
        if (i.bitmap) i.bitmap->x *= k, i.bitmap->y *= k;
      }
}

// Enlarges each symbol once, however many instances use it. Frame numbers and frame rate are
// untouched. A second call multiplies again, so it must run once per model: with k = 2 the stage
// goes from (32, 64) to (64, 128), and then to (128, 256).
void Finer(AnimationModel& a, double k) {
  a.stage.x *= k, a.stage.y *= k;
  a.timeline.x *= k, a.timeline.y *= k;
  a.width *= k, a.height *= k;
  Finer(a.layers, k);
  for (SymbolModel& s : a.symbols) Finer(s.layers, k);
}

// ---- Writing it in one key set ----

class KeySet {
 public:
  explicit KeySet(bool shortKeys) : s_(shortKeys) {}
  // Chooses between the two spellings at each key, so one writer serves both forms and they cannot
  // drift apart in content.
  const char* operator()(const char* longKey, const char* shortKey) const { return s_ ? shortKey : longKey; }
  bool isShort() const { return s_; }

 private:
  bool s_;
};

// Row-vector matrix of a placement, row by row.
std::vector<double> MatrixOf(const Place& p) {
  // With row vectors the move sits in the last row. For 30 degrees, scale 1 and a move of (10,
  // -30) the rows start (0.866, 0.5), (-0.5, 0.866), (0, 0) and (10, -30). As y points down, a
  // positive turn goes clockwise.
  const double r = p.degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(r) * p.scale, s = std::sin(r) * p.scale;
  return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, p.x, p.y, 0, 1};
}

// Names the same 16 numbers by row and column: entry 4 becomes m10, and entry 12, the x move,
// becomes m30.
OrderedJson MatrixObject(const Place& p) {
  static const char* kNames[16] = {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13",
                                   "m20", "m21", "m22", "m23", "m30", "m31", "m32", "m33"};
  OrderedJson m = OrderedJson::object();
  auto v = MatrixOf(p);
  for (int i = 0; i < 16; ++i) m[kNames[i]] = v[static_cast<size_t>(i)];
  return m;
}

OrderedJson Vec3(double x, double y, double z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// The turn is written in radians, though Place keeps degrees. z stays at 0 with scale 1, as the
// animation is flat.
OrderedJson Decomposed(const Place& p) {
  OrderedJson d = OrderedJson::object();
  d["Position"] = Vec3(p.x, p.y, 0);
  d["Rotation"] = Vec3(0, 0, p.degrees * 3.14159265358979323846 / 180.0);
  d["Scaling"] = Vec3(p.scale, p.scale, 1);
  return d;
}

// The uneven capitals, such as RedMultiplier beside greenMultiplier, are part of the output, so
// tidying them would change the files. Effect::None gives an empty object, and InstanceJson then
// leaves the color key out altogether.
OrderedJson ColourJson(const ColourEffect& c, const KeySet& k) {
  OrderedJson j = OrderedJson::object();
  switch (c.effect) {
    case Effect::None: break;
    case Effect::Alpha:
      j[k("mode", "M")] = k("Alpha", "CA");
      j[k("alphaMultiplier", "AM")] = c.alpha;
      break;
    case Effect::Advanced:
      j[k("mode", "M")] = k("Advanced", "AD");
      j[k("RedMultiplier", "RM")] = c.red;
      j[k("greenMultiplier", "GM")] = c.green;
      j[k("blueMultiplier", "BM")] = c.blue;
      j[k("alphaMultiplier", "AM")] = c.alpha;
      j[k("redOffset", "RO")] = c.redOffset;
      j[k("greenOffset", "GO")] = c.greenOffset;
      j[k("blueOffset", "BO")] = c.blueOffset;
      j[k("AlphaOffset", "AO")] = c.alphaOffset;
      break;
    case Effect::Tint:
      j[k("mode", "M")] = k("Tint", "T");
      j[k("tintColor", "TC")] = c.tint;
      j[k("tintMultiplier", "TM")] = c.tintAmount;
      break;
    case Effect::Brightness:
      j[k("mode", "M")] = k("Brightness", "CBRT");
      j[k("brightness", "BRT")] = c.brightness;
      break;
  }
  return j;
}

OrderedJson SpriteJson(const SpriteUse& s, const KeySet& k) {
  return {{k("name", "N"), s.sprite}, {k("Position", "POS"), Vec3(s.x, s.y, 0)}};
}

OrderedJson InstanceJson(const InstanceUse& i, const KeySet& k) {
  OrderedJson j = OrderedJson::object();
  j[k("SYMBOL_name", "SN")] = i.symbol;
  j[k("Instance_Name", "IN")] = i.instance;
  if (i.bitmap) j[k("bitmap", "BM")] = SpriteJson(*i.bitmap, k);
  if (!i.bitmap) {
    j[k("symbolType", "ST")] = i.type == "movieclip" ? k("movieclip", "MC") : k("graphic", "G");
    if (i.type == "graphic") {
      j[k("firstFrame", "FF")] = i.firstFrame;
      // Whatever is neither loop nor playonce is written as singleframe, so a misspelt mode gives
      // no error.
      j[k("loop", "LP")] = i.loop == "loop"       ? k("loop", "LP")
                           : i.loop == "playonce" ? k("playonce", "PO")
                                                  : k("singleframe", "SF");
    }
  }
  j[k("transformationPoint", "TRP")] = {{"x", 0}, {"y", 0}};
  // The short form carries the flat matrix alone; the long form gives the placement twice, as
  // named entries and as position, rotation and scaling.
  if (k.isShort()) {
    j["M3D"] = MatrixOf(i.place);
  } else {
    j["Matrix3D"] = MatrixObject(i.place);
    j["DecomposedMatrix"] = Decomposed(i.place);
  }
  if (i.colour.effect != Effect::None) j["color"] = ColourJson(i.colour, k);
  return j;
}

// Used for the main timeline and for each symbol's. Empty type, clippedBy and label leave their
// keys out. Clipper is the one layer type with a short spelling; another would be written
// unchanged in both forms.
OrderedJson LayersJson(const std::vector<LayerModel>& layers, const KeySet& k) {
  OrderedJson out = OrderedJson::array();
  for (const LayerModel& l : layers) {
    OrderedJson lj = OrderedJson::object();
    lj[k("Layer_name", "LN")] = l.name;
    if (!l.type.empty()) lj[k("Layer_type", "LT")] = l.type == "Clipper" ? k("Clipper", "Clp") : l.type;
    if (!l.clippedBy.empty()) lj["Clipped_by"] = l.clippedBy;
    OrderedJson frames = OrderedJson::array();
    for (const Key& key : l.keys) {
      OrderedJson f = OrderedJson::object();
      if (!key.label.empty()) f[k("name", "N")] = key.label;
      f[k("index", "I")] = key.index;
      f[k("duration", "DU")] = key.duration;
      OrderedJson elements = OrderedJson::array();
      for (const Use& u : key.elements) {
        // Each element is wrapped in an object whose single key tells a sprite from an instance.
        // The double braces make that object; single ones would give a two-entry array.
        if (const auto* s = std::get_if<SpriteUse>(&u))
          elements.push_back({{k("ATLAS_SPRITE_instance", "ASI"), SpriteJson(*s, k)}});
        else elements.push_back({{k("SYMBOL_Instance", "SI"), InstanceJson(std::get<InstanceUse>(u), k)}});
      }
      f[k("elements", "E")] = elements;
      frames.push_back(f);
    }
    lj[k("Frames", "FR")] = frames;
    out.push_back(lj);
  }
  return out;
}

// Writes the whole document from one model; it changes nothing in the model, so both key sets can
// be made from it in turn.
OrderedJson AnimationJson(const AnimationModel& a, bool shortKeys) {
  const KeySet k(shortKeys);
  OrderedJson stageInstance = OrderedJson::object();
  stageInstance[k("SYMBOL_name", "SN")] = a.symbol;
  if (shortKeys) {
    stageInstance["M3D"] = MatrixOf(a.stage);
  } else {
    stageInstance["Matrix3D"] = MatrixObject(a.stage);
    stageInstance["DecomposedMatrix"] = Decomposed(a.stage);
  }
  OrderedJson timeline = OrderedJson::object();
  timeline[k("LAYERS", "L")] = LayersJson(a.layers, k);
  if (shortKeys) timeline["M3D"] = MatrixObject(a.timeline);
  else timeline["DecomposedMatrix"] = Decomposed(a.timeline);

  OrderedJson animation = OrderedJson::object();
  animation[k("name", "N")] = a.name;
  animation[k("StageInstance", "STI")] = {{k("SYMBOL_Instance", "SI"), stageInstance}};
  animation[k("SYMBOL_name", "SN")] = a.symbol;
  animation[k("TIMELINE", "TL")] = timeline;

  OrderedJson symbols = OrderedJson::array();
  for (const SymbolModel& s : a.symbols)
    symbols.push_back(
        {{k("SYMBOL_name", "SN"), s.name}, {k("TIMELINE", "TL"), {{k("LAYERS", "L"), LayersJson(s.layers, k)}}}});

  OrderedJson root = OrderedJson::object();
  root[k("ANIMATION", "AN")] = animation;
  root[k("SYMBOL_DICTIONARY", "SD")] = {{k("Symbols", "S"), symbols}};
  root[k("metadata", "MD")] = {{k("framerate", "FRT"), a.framerate}, {"size", {{"w", a.width}, {"h", a.height}}}};
  return root;
}

// ---- The pictures ----

const Color32 kPalBody(246, 196, 48, 255);
const Color32 kPalAccent(236, 92, 160, 255);
const Color32 kPalSkin(255, 224, 190, 255);
const Color32 kAtlasInk(40, 30, 50, 255);

// A region `w` x `h` of the animation's own pixels, drawn `fine` times finer.
Canvas DrawRegion(const std::string& name, int w, int h, int fine) {
  // The canvas starts at the enlarged size while the shapes below keep coarse coordinates. A name
  // that matches no branch gives back a canvas with nothing drawn on it, without an error.
  Canvas canvas(w * fine, h * fine);
  const Fine c{canvas, static_cast<float>(fine)};
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  if (name == "body") {
    // Radii one pixel short of the half size keep the shape off the region's border, since regions
    // touch in the atlas: 24 by 32 gives radii 11 and 15.
    c.FillEllipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, kPalBody);
    c.FillRect(2, h / 2 - 2, w - 2, h / 2 + 2, kPalAccent);
  } else if (name == "head") {
    c.FillEllipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, kPalSkin);
    c.FillEllipse(fw / 2, 4, fw / 2 - 2, 3, kPalAccent);
  } else if (name == "arm") {
    c.Line(fw / 2, fh - 3, fw / 2, 6, 4, kPalAccent);
    c.FillEllipse(fw / 2, 4, 3, 3, kPalSkin);  // the hand is up
  } else if (name == "eyes") {
    c.FillEllipse(3, fh / 2, 2, 2, kAtlasInk);
    c.FillEllipse(fw - 3, fh / 2, 2, 2, kAtlasInk);
  } else if (name == "spark") {
    c.Line(fw / 2, 0, fw / 2, fh, 2, Color32(255, 250, 200, 255));
    c.Line(0, fh / 2, fw, fh / 2, 2, Color32(255, 250, 200, 255));
  } else if (name == "glow") {
    // Four translucent ellipses of radius 16, 12, 8 and 4 lie on top of each other, so the middle
    // gets four coats and the edge one, and the glow fades outward.
    for (int r = 0; r < 4; ++r)
      c.FillEllipse(fw / 2, fh / 2, fw / 2 - 4 * r, fh / 2 - 4 * r, Color32(255, 230, 120, 50));
  } else if (name == "shape") {
    c.FillEllipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, Color32(255, 255, 255, 255));
  }
  return canvas;
}

// Turns by 180 degrees by mirroring both axes: in an 8 by 20 canvas pixel (0, 0) lands on (7, 19).
// Width and height stay the same, so a rotated region needs no swapped size.
Canvas HalfTurn(const Canvas& src) {
  Canvas out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.Blend(src.width() - 1 - x, src.height() - 1 - y, src.At(x, y));
  return out;
}

// The rectangle has to lie inside src; the regions passed in all fit the 64 by 64 coarse atlas.
Canvas Cut(const Canvas& src, int x0, int y0, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.Blend(x, y, src.At(x0 + x, y0 + y));
  return out;
}

}  // namespace

AtlasAnimationOutput MakePalCheer() {
  AtlasAnimationOutput out;
  AnimationModel model = PalCheerModel();
  // Must come before both writers, or the JSON would keep coarse places beside the enlarged
  // sprites.
  Finer(model, kPalCheerFine);
  out.longKeys = AnimationJson(model, false);
  out.shortKeys = AnimationJson(model, true);

  // Coarse pixels at first: name, x, y, w, h and whether it is stored rotated. The regions do not
  // overlap, and their order is also the order of spritePngs.
  out.regions = {
      {"glow", 0, 0, 32, 32, false},   {"shape", 32, 0, 32, 32, false}, {"body", 0, 32, 24, 32, false},
      {"head", 24, 32, 20, 20, false}, {"arm", 44, 32, 8, 20, true},    {"spark", 52, 32, 8, 8, false},
      {"eyes", 24, 52, 16, 4, false},
  };
  constexpr int k = kPalCheerFine;
  // Just the corners are enlarged here. DrawRegion multiplies the size itself, so w and h must
  // stay coarse until it has run.
  for (AtlasRegion& r : out.regions) r.x *= k, r.y *= k;
  Canvas atlas(64 * k, 64 * k);
  OrderedJson sprites = OrderedJson::array();
  for (AtlasRegion& r : out.regions) {
    Canvas drawn = DrawRegion(r.name, r.w, r.h, k);
    // Comes after the drawing and before the map entry, which needs the final size. With a factor
    // of 2 the arm, 8 by 20 at (44, 32), would be recorded as 16 by 40 at (88, 64). The loop works
    // on references, so the caller also receives the enlarged regions.
    r.w *= k, r.h *= k;
    atlas.Paste(r.rotated ? HalfTurn(drawn) : drawn, r.x, r.y);
    sprites.push_back(
        {{"SPRITE", {{"name", r.name}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}, {"rotated", r.rotated}}}});
  }
  // The sprites are cut from the atlas as stored, so a rotated one is upside down.
  for (const AtlasRegion& r : out.regions) out.spritePngs.push_back(Cut(atlas, r.x, r.y, r.w, r.h).EncodePNG());
  out.atlasPng = atlas.EncodePNG();
  // The image name has to match the sprite map path in PalCheerFiles with .png added, and the size
  // is the enlarged one, in the same pixels as the entries.
  out.spriteMap = {{"ATLAS", {{"SPRITES", sprites}}},
                   {"meta",
                    {{"image", "pal-cheer-spritemap.png"},
                     {"size", {{"w", atlas.width()}, {"h", atlas.height()}}},
                     {"resolution", "1"}}}};
  return out;
}

}  // namespace content
