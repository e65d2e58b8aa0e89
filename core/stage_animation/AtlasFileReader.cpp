/*
 * Turns the JSON text of an atlas animation or its sprite map into plain records. ReadRoot parses
 * the text and checks the root, then the Read overloads walk down through Fields, which picks the
 * conversion from the type of the field being filled. Only a parse error or a root that is no
 * object fails the read; below the root, a missing key or a value of the wrong kind leaves the
 * field's default, and unknown keys are passed over. Both key sets are tried on each record, so
 * choosing between them is left to the user of the result.
 */
#include "core/stage_animation/AtlasFileReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json/Json.h"

namespace game {

using RawJson = nlohmann::json;

Matrix3 InstanceProperties::Maxtrix_M3D() const {
  if (M3D.size() < 16)
    throw std::out_of_range("M3D holds " + std::to_string(M3D.size()) + " numbers, a matrix needs 16");
  // The cells follow the declaration order of Matrix3, so v[12], v[13] and v[14] become the
  // translation m30, m31, m32.
  const float* v = M3D.data();
  return Matrix3{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]};
}

namespace {

// A JSON number as a 32-bit float; values past its range become infinite
// instead of an undefined conversion.
float ToFloat(const RawJson& v) {
  // Read as a double first so the range can be tested before narrowing: 1e39 becomes infinity,
  // -1e39 negative infinity.
  const double d = v.get<double>();
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

// Truncated toward zero and clamped to the 32-bit range.
int ToInt(const RawJson& v) {
  // A double holds both 32-bit limits exactly, so the comparisons below are exact at the edges.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Must come before the signed test, because the library counts unsigned numbers as integers too,
  // and a value above the signed 64-bit range would turn negative there. 3000000000 gives
  // 2147483647.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(hi) ? std::numeric_limits<int>::max() : static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    return i < lo ? std::numeric_limits<int>::min() : i > hi ? std::numeric_limits<int>::max() : static_cast<int>(i);
  }
  // Fractions and exponents land here: -2.7 gives -2, and 1e10 gives the largest int.
  const double d = std::trunc(v.get<double>());
  return d <= lo ? std::numeric_limits<int>::min() : d >= hi ? std::numeric_limits<int>::max() : static_cast<int>(d);
}

// Every record reader, declared before the field helper that calls them.
void Read(const RawJson& o, engine::Vector2& v);
void Read(const RawJson& o, engine::Vector3& v);
void Read(const RawJson& o, Matrix3& m);
void Read(const RawJson& o, decomposedMat& d);
void Read(const RawJson& o, AtlasSprite& s);
void Read(const RawJson& o, Colour& c);
void Read(const RawJson& o, InstanceProperties& p);
void Read(const RawJson& o, StageProperties& s);
void Read(const RawJson& o, Element& e);
void Read(const RawJson& o, Frame& k);
void Read(const RawJson& o, Layer& l);
void Read(const RawJson& o, TimeLine& t);
void Read(const RawJson& o, Symbol& s);
void Read(const RawJson& o, SymbolDict& d);
void Read(const RawJson& o, Size& s);
void Read(const RawJson& o, meta& m);
void Read(const RawJson& o, AnimationFile& a);
void Read(const RawJson& o, ParsedAnimation& p);
void Read(const RawJson& o, SubSprite& s);
void Read(const RawJson& o, Sprite1& s);
void Read(const RawJson& o, Atlas& a);
void Read(const RawJson& o, ParsedSpriteMap& m);

// Fills `out` from the member `key` of the object `o` when it has the right kind.
class Fields {
 public:
  // Keeps a reference only, so the JSON object must outlive this helper.
  explicit Fields(const RawJson& o) : o_(o) {}

  void Get(const char* key, float& out) const {
    if (const RawJson* v = Find(key); v && v->is_number()) out = ToFloat(*v);
  }
  void Get(const char* key, int& out) const {
    if (const RawJson* v = Find(key); v && v->is_number()) out = ToInt(*v);
  }
  void Get(const char* key, bool& out) const {
    // Only true and false count; a 1 or "true" leaves the field as it was.
    if (const RawJson* v = Find(key); v && v->is_boolean()) out = v->get<bool>();
  }
  void Get(const char* key, std::string& out) const {
    if (const RawJson* v = Find(key); v && v->is_string()) out = v->get_ref<const std::string&>();
  }
  void Get(const char* key, std::optional<std::string>& out) const {
    // An empty string in the file still sets the optional, which keeps it distinct from a missing
    // key.
    if (const RawJson* v = Find(key); v && v->is_string()) out = v->get_ref<const std::string&>();
  }
  void Get(const char* key, std::vector<float>& out) const {
    const RawJson* v = Find(key);
    if (!v || !v->is_array()) return;
    // An entry that is no number stays 0 so the later ones keep their index: [1, null, 3] reads as
    // 1, 0, 3.
    out.assign(v->size(), 0.0f);
    for (size_t i = 0; i < v->size(); ++i)
      if ((*v)[i].is_number()) out[i] = ToFloat((*v)[i]);
  }
  template <class T>
  void Get(const char* key, T& out) const {
    // The overload is chosen by the record's type. A new record type needs its Read declared above
    // this class, or this call will not find it.
    if (const RawJson* v = Find(key); v && v->is_object()) Read(*v, out);
  }
  template <class T>
  void Get(const char* key, std::optional<T>& out) const {
    // The optional is set as soon as the object exists, even an empty one: "ANIMATION":
    // {"TIMELINE": {}} is enough for UsesShortKeys to return false.
    if (const RawJson* v = Find(key); v && v->is_object()) Read(*v, out.emplace());
  }
  template <class T>
  void Get(const char* key, std::vector<T>& out) const {
    const RawJson* v = Find(key);
    if (!v || !v->is_array()) return;
    // Cleared before resizing so every element starts from its defaults and nothing from earlier
    // contents remains.
    out.clear();
    out.resize(v->size());
    // An element that is no object stays empty, so positions hold.
    for (size_t i = 0; i < v->size(); ++i)
      if ((*v)[i].is_object()) Read((*v)[i], out[i]);
  }

 private:
  // Returns a pointer into the document, or null when the key is absent. A JSON null is found but
  // fails each kind test, so it acts like a missing key.
  const RawJson* Find(const char* key) const {
    auto it = o_.find(key);
    return it == o_.end() ? nullptr : &*it;
  }
  const RawJson& o_;
};

void Read(const RawJson& o, engine::Vector2& v) {
  Fields f(o);
  f.Get("x", v.x);
  f.Get("y", v.y);
}
void Read(const RawJson& o, engine::Vector3& v) {
  Fields f(o);
  f.Get("x", v.x);
  f.Get("y", v.y);
  f.Get("z", v.z);
}
void Read(const RawJson& o, Matrix3& m) {
  Fields f(o);
  f.Get("m00", m.m00);
  f.Get("m01", m.m01);
  f.Get("m02", m.m02);
  f.Get("m03", m.m03);
  f.Get("m10", m.m10);
  f.Get("m11", m.m11);
  f.Get("m12", m.m12);
  f.Get("m13", m.m13);
  f.Get("m20", m.m20);
  f.Get("m21", m.m21);
  f.Get("m22", m.m22);
  f.Get("m23", m.m23);
  f.Get("m30", m.m30);
  f.Get("m31", m.m31);
  f.Get("m32", m.m32);
  f.Get("m33", m.m33);
}
void Read(const RawJson& o, decomposedMat& d) {
  Fields f(o);
  f.Get("Position", d.Position);
  f.Get("Rotation", d.Rotation);
  f.Get("Scaling", d.Scaling);
}
void Read(const RawJson& o, AtlasSprite& s) {
  Fields f(o);
  f.Get("name", s.name);
  f.Get("Position", s.Position);
  f.Get("N", s.N);
  f.Get("POS", s.POS);
}
void Read(const RawJson& o, Colour& c) {
  Fields f(o);
  f.Get("mode", c.mode);
  f.Get("tintColor", c.tintColor);
  f.Get("tintMultiplier", c.tintMultiplier);
  // Lookup is case-sensitive and the long keys are not uniform: this one and AlphaOffset begin
  // with a capital. Respelling one to match its neighbours would silently leave the field at 0.
  f.Get("RedMultiplier", c.RedMultiplier);
  f.Get("greenMultiplier", c.greenMultiplier);
  f.Get("blueMultiplier", c.blueMultiplier);
  f.Get("alphaMultiplier", c.alphaMultiplier);
  f.Get("redOffset", c.redOffset);
  f.Get("greenOffset", c.greenOffset);
  f.Get("blueOffset", c.blueOffset);
  f.Get("AlphaOffset", c.AlphaOffset);
  f.Get("brightness", c.brightness);
  f.Get("M", c.M);
  f.Get("TC", c.TC);
  f.Get("TM", c.TM);
  f.Get("RM", c.RM);
  f.Get("GM", c.GM);
  // A number here, while the same key in an instance holds a bitmap object.
  f.Get("BM", c.BM);
  f.Get("AM", c.AM);
  f.Get("RO", c.RO);
  f.Get("GO", c.GO);
  f.Get("BO", c.BO);
  f.Get("AO", c.AO);
  f.Get("BRT", c.BRT);
}
void Read(const RawJson& o, InstanceProperties& p) {
  Fields f(o);
  f.Get("SYMBOL_name", p.SYMBOL_name);
  f.Get("Instance_Name", p.Instance_Name);
  f.Get("bitmap", p.bitmap);
  f.Get("symbolType", p.symbolType);
  f.Get("firstFrame", p.firstFrame);
  f.Get("loop", p.loop);
  f.Get("transformationPoint", p.transformationPoint);
  f.Get("Matrix3D", p.Matrix3D);
  f.Get("SN", p.SN);
  f.Get("IN", p.IN);
  f.Get("BM", p.BM);
  f.Get("ST", p.ST);
  f.Get("FF", p.FF);
  f.Get("LP", p.LP);
  f.Get("TRP", p.TRP);
  // A flat list of numbers, kept at whatever length the file gives; the count is checked only when
  // Maxtrix_M3D builds the matrix.
  f.Get("M3D", p.M3D);
  f.Get("DecomposedMatrix", p.DecomposedMatrix);
  // This key and DecomposedMatrix have a single spelling, shared by both key sets.
  f.Get("color", p.color);
}
void Read(const RawJson& o, StageProperties& s) {
  Fields f(o);
  f.Get("SYMBOL_Instance", s.SYMBOL_Instance);
  f.Get("SI", s.SI);
}
void Read(const RawJson& o, Element& e) {
  Fields f(o);
  f.Get("SYMBOL_Instance", e.SYMBOL_Instance);
  f.Get("ATLAS_SPRITE_instance", e.ATLAS_SPRITE_instance);
  f.Get("SI", e.SI);
  f.Get("ASI", e.ASI);
}
void Read(const RawJson& o, Frame& k) {
  Fields f(o);
  f.Get("name", k.name);
  f.Get("index", k.index);
  f.Get("duration", k.duration);
  f.Get("N", k.N);
  f.Get("I", k.I);
  f.Get("DU", k.DU);
  f.Get("zDepth", k.zDepth);
  f.Get("elements", k.elements);
  f.Get("E", k.E);
}
void Read(const RawJson& o, Layer& l) {
  Fields f(o);
  f.Get("Layer_name", l.Layer_name);
  f.Get("Layer_type", l.Layer_type);
  f.Get("LN", l.LN);
  f.Get("LT", l.LT);
  // Has no short form, and neither does LayerDuration below.
  f.Get("Clipped_by", l.Clipped_by);
  f.Get("Frames", l.Frames);
  f.Get("FR", l.FR);
  f.Get("LayerDuration", l.LayerDuration);
}
void Read(const RawJson& o, TimeLine& t) {
  Fields f(o);
  f.Get("LAYERS", t.LAYERS);
  f.Get("L", t.L);
  f.Get("TimelineDuration", t.TimelineDuration);
  // Unlike an instance's list of the same name, this is filled only from an object with named
  // cells m00 to m33.
  f.Get("M3D", t.M3D);
  f.Get("DecomposedMatrix", t.DecomposedMatrix);
}
void Read(const RawJson& o, Symbol& s) {
  Fields f(o);
  f.Get("SYMBOL_name", s.SYMBOL_name);
  // Not optional in a symbol: a missing timeline reads as one without layers, whereas
  // AnimationFile can tell missing from empty.
  f.Get("TIMELINE", s.TIMELINE);
  f.Get("SN", s.SN);
  f.Get("TL", s.TL);
}
void Read(const RawJson& o, SymbolDict& d) {
  Fields f(o);
  f.Get("Symbols", d.Symbols);
  f.Get("S", d.S);
}
void Read(const RawJson& o, Size& s) {
  Fields f(o);
  f.Get("w", s.w);
  f.Get("h", s.h);
}
void Read(const RawJson& o, meta& m) {
  Fields f(o);
  f.Get("framerate", m.framerate);
  f.Get("FRT", m.FRT);
  f.Get("size", m.size);
}
void Read(const RawJson& o, AnimationFile& a) {
  Fields f(o);
  f.Get("name", a.name);
  f.Get("StageInstance", a.StageInstance);
  f.Get("SYMBOL_name", a.SYMBOL_name);
  f.Get("TIMELINE", a.TIMELINE);
  f.Get("N", a.N);
  f.Get("STI", a.STI);
  f.Get("SN", a.SN);
  f.Get("TL", a.TL);
}
void Read(const RawJson& o, ParsedAnimation& p) {
  Fields f(o);
  f.Get("ANIMATION", p.ANIMATION);
  f.Get("SYMBOL_DICTIONARY", p.SYMBOL_DICTIONARY);
  f.Get("metadata", p.metadata);
  f.Get("AN", p.AN);
  f.Get("SD", p.SD);
  f.Get("MD", p.MD);
}
void Read(const RawJson& o, SubSprite& s) {
  Fields f(o);
  f.Get("name", s.name);
  f.Get("x", s.x);
  f.Get("y", s.y);
  f.Get("w", s.w);
  f.Get("h", s.h);
  f.Get("rotated", s.rotated);
}
// Each sprite sits in a wrapper object of its own, so the region is one level below the array
// element.
void Read(const RawJson& o, Sprite1& s) { Fields(o).Get("SPRITE", s.SPRITE); }
void Read(const RawJson& o, Atlas& a) { Fields(o).Get("SPRITES", a.SPRITES); }
void Read(const RawJson& o, ParsedSpriteMap& m) {
  Fields f(o);
  f.Get("ATLAS", m.ATLAS);
  f.Get("meta", m.meta);
}

// Shared by both entry points. A parse error is passed on with its position; a root such as []
// fails with a message only, and {} succeeds with every field at its default.
template <class T>
engine::JsonResult<T> ReadRoot(std::string_view text) {
  auto doc = engine::Json::ParseDocument(text);
  if (!doc) return engine::JsonResult<T>::Fail(doc.error, doc.position);
  if (!doc->is_object()) return engine::JsonResult<T>::Fail("the JSON text is not an object");
  T value;
  Read(*doc, value);
  return engine::JsonResult<T>::Ok(std::move(value));
}

}  // namespace

// Success does not mean there is something to play: both ANIMATION and AN may be unset, so test
// them before use.
engine::JsonResult<ParsedAnimation> AtlasFileReader::ReadAnimation(std::string_view text) {
  return ReadRoot<ParsedAnimation>(text);
}

// A text without ATLAS also succeeds, with an empty sprite list.
engine::JsonResult<ParsedSpriteMap> AtlasFileReader::ReadSpriteMap(std::string_view text) {
  return ReadRoot<ParsedSpriteMap>(text);
}

}  // namespace game
