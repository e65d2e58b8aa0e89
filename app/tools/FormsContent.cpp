#include "app/tools/FormsContent.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"
#include "engine/json/JsonNode.h"
#include "platform/gif/GifEncoder.h"

namespace content {

namespace {

using engine::Color32;
using engine::OrderedJson;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }
std::vector<uint8_t> JsonBytes(const OrderedJson& j) { return Bytes(j.dump(1, '\t') + "\n"); }

// Bottom-up rows, as the GIF writer takes them.
std::vector<Color32> Rows(const Canvas& c) {
  std::vector<Color32> out(static_cast<size_t>(c.width()) * c.height());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) out[static_cast<size_t>(c.height() - 1 - y) * c.width() + x] = c.At(x, y);
  return out;
}

CharacterLook MakeLook(const std::string& name, Color32 body, Color32 accent, Color32 skin, float height) {
  CharacterLook look;
  look.name = name;
  look.body = body;
  look.accent = accent;
  look.skin = skin;
  look.height = height;
  return look;
}

// The skeletal character's face for its health icons, in its parts' colours.
CharacterLook ReedLook() {
  return MakeLook(kSkeletonCharacter, Color32(150, 90, 200, 255), Color32(60, 50, 90, 255), Color32(250, 210, 170, 255),
                  1.0f);
}

CharacterLook GlimLook() {
  return MakeLook(kGifCharacter, Color32(70, 200, 170, 255), Color32(250, 240, 120, 255), Color32(220, 250, 240, 255),
                  0.9f);
}

struct GifPose {
  const char* name;
  Pose pose;
  bool miss;
  float delay;  // seconds a frame
};

}  // namespace

std::vector<ContentFile> GifCharacterFiles() {
  const std::string dir = std::string("characters/") + kGifCharacter + "/";
  const CharacterLook look = GlimLook();
  static const GifPose kPoses[] = {{"Idle", Pose::Idle, false, 0.25f},  {"Sing0", Pose::Left, false, 0.1f},
                                   {"Sing1", Pose::Down, false, 0.1f},  {"Sing2", Pose::Up, false, 0.1f},
                                   {"Sing3", Pose::Right, false, 0.1f}, {"MissNote0", Pose::Left, true, 0.1f}};
  std::vector<ContentFile> files;
  OrderedJson animations = OrderedJson::array();
  for (const GifPose& p : kPoses) {
    std::vector<platform::GifEncodeFrame> frames;
    for (int f = 0; f < 2; ++f) frames.push_back({Rows(DrawCharacter(look, p.pose, p.miss, f)), p.delay});
    files.emplace_back(dir + p.name + ".gif", platform::GifEncoder::Encode(kFrameW, kFrameH, frames));
    // The picture's pivot is its centre: lift it so its bottom stands on the foot.
    animations.push_back({{"name", p.name},
                          {"url", std::string(kGifHost) + "/" + dir + p.name + ".gif"},
                          {"speed", 1},
                          {"scale", 1},
                          {"xOffset", 0},
                          {"yOffset", kFrameH / 200.0}});
  }
  // Normal, losing and winning side by side: a strip three times as wide as high.
  Canvas strip(48 * 3, 48);
  for (int mood = 0; mood < 3; ++mood) strip.Paste(DrawIcon(look, mood), 48 * mood, 0);
  files.emplace_back(dir + "icons.png", strip.EncodePNG());
  // The lists' picture of it, built in: its normal health icon, as the other characters' lists show theirs.
  files.emplace_back(dir + "icon.png", DrawIcon(look, 0, kFaceFine).EncodePNG());

  OrderedJson data = OrderedJson::object();
  data["id"] = kGifCharacter;
  data["animations"] = animations;
  data["footPosition"] = OrderedJson::array({0, 0});
  data["health_icon_url"] = std::string(kGifHost) + "/" + dir + "icons.png";
  data["health_icon_die_url"] = "";
  data["is_hero"] = false;
  data["healthbar_colors"] = OrderedJson::array({70, 200, 170});
  data["miss_colors"] = OrderedJson::array({90, 60, 200});
  data["camera_position"] = OrderedJson::array({0.1, 0.6});
  data["sing_duration"] = 4;
  data["scale"] = 1;
  data["speed"] = 1;
  data["danceEveryNumBeats"] = 2;
  files.emplace_back(dir + kGifCharacter + ".gif.json", JsonBytes(data));
  return files;
}

// ---------------------------------------------------------------- skeleton

namespace {

struct Part {
  const char* name;
  int w, h;  // hundredths of a world unit
  Color32 color;
};

// Atlas pixels to a hundredth of a unit: the bench draws the figure 300 to
// 480 pixels a unit in a phone's window, so a 100-pixel atlas was drawn three
// or more times its size, soft, and blocky where a part turns.
constexpr int kAtlasFine = 5;

const Part kParts[] = {{"head", 40, 40, Color32(250, 210, 170, 255)},
                       {"torso", 36, 48, Color32(150, 90, 200, 255)},
                       {"arm", 12, 36, Color32(120, 70, 170, 255)},
                       {"leg", 14, 40, Color32(60, 50, 90, 255)},
                       // The cap of hair his icons show, in their accent colour.
                       {"hair", 40, 19, Color32(60, 50, 90, 255)}};

OrderedJson Key(float t, std::initializer_list<double> v) {
  OrderedJson k = OrderedJson::array({t});
  for (double x : v) k.push_back(x);
  return k;
}

// Arms for a direction: left, down, up, right (angles from hanging down).
std::pair<double, double> ArmAngles(int d) {
  switch (d) {
    case 0: return {-95, -20};
    case 1: return {25, -25};
    case 2: return {170, -170};
    default: return {20, 95};
  }
}

}  // namespace

std::vector<ContentFile> SkeletonCharacterFiles() {
  const std::string name = kSkeletonCharacter;
  const std::string dir = "characters/" + name + "/";
  std::vector<ContentFile> files;

  // Atlas: the parts side by side, each a rounded shape with a dark rim on
  // a clear ground, so only the shape is drawn on the stage.
  constexpr int kFine = kAtlasFine;
  constexpr float kF = static_cast<float>(kFine);
  const int height = 48 * kFine;
  int width = 0;
  for (const Part& p : kParts) width += (p.w + 2) * kFine;
  Canvas sheet(width, height);
  OrderedJson regions = OrderedJson::array();
  int x = 0;
  for (const Part& p : kParts) {
    const int w = p.w * kFine, h = p.h * kFine;
    const float cx = static_cast<float>(x) + w / 2.0f, cy = h / 2.0f;
    sheet.FillEllipse(cx, cy, w / 2.0f, h / 2.0f, Color32(30, 24, 40, 255));
    sheet.FillEllipse(cx, cy, w / 2.0f - 2 * kF, h / 2.0f - 2 * kF, p.color);
    if (std::string(p.name) == "head") {
      sheet.FillEllipse(static_cast<float>(x) + 13 * kF, 21 * kF, 3 * kF, 4 * kF, Color32(30, 24, 40, 255));
      sheet.FillEllipse(static_cast<float>(x) + 27 * kF, 21 * kF, 3 * kF, 4 * kF, Color32(30, 24, 40, 255));
    }
    // Regions count rows from the bottom of the picture.
    regions.push_back({{"name", p.name}, {"x", x}, {"y", height - h}, {"width", w}, {"height", h}});
    x += w + 2 * kFine;
  }
  files.emplace_back(dir + name + "_atlas.png", sheet.EncodePNG());
  // Its health icons: normal, losing and winning.
  const CharacterLook look = ReedLook();
  const char* moods[] = {"icon", "iconDie", "iconFull"};
  for (int m = 0; m < 3; ++m)
    files.emplace_back(dir + moods[m] + ".png", DrawIcon(look, m, m == 0 ? kFaceFine : kIconFine).EncodePNG());
  files.emplace_back(dir + name + "_atlas.json", JsonBytes({{"image", dir + name + "_atlas"}, {"regions", regions}}));

  auto bone = [](const char* n, const char* parent, double bx, double by) {
    OrderedJson b = {{"name", n}, {"x", bx}, {"y", by}, {"rotation", 0}, {"scaleX", 1}, {"scaleY", 1}};
    if (parent[0]) b["parent"] = parent;
    return b;
  };
  OrderedJson bones = OrderedJson::array({bone("root", "", 0, 0), bone("hips", "root", 0, 0.4),
                                          bone("torso", "hips", 0, 0.02), bone("head", "torso", 0, 0.46),
                                          bone("armL", "torso", -0.2, 0.42), bone("armR", "torso", 0.2, 0.42),
                                          bone("legL", "hips", -0.08, 0), bone("legR", "hips", 0.08, 0)});
  auto slot = [](const char* n, const char* b, const char* region, double ax, double ay, double w, double h) {
    return OrderedJson{
        {"name", n},
        {"bone", b},
        {"color", OrderedJson::array({1, 1, 1, 1})},
        {"attachment", {{"region", region}, {"x", ax}, {"y", ay}, {"rotation", 0}, {"width", w}, {"height", h}}}};
  };
  // Drawing order: back to front.
  OrderedJson slots = OrderedJson::array(
      {slot("legL", "legL", "leg", 0, -0.2, 0.14, 0.4), slot("legR", "legR", "leg", 0, -0.2, 0.14, 0.4),
       slot("armL", "armL", "arm", 0, -0.16, 0.12, 0.36), slot("torso", "torso", "torso", 0, 0.24, 0.36, 0.48),
       slot("armR", "armR", "arm", 0, -0.16, 0.12, 0.36), slot("head", "head", "head", 0, 0.18, 0.4, 0.4),
       // Over the head's top down to the eyes, as on his icons.
       slot("hair", "head", "hair", 0, 0.31, 0.4, 0.19)});

  OrderedJson animations = OrderedJson::object();
  animations["idle"] = {
      {"duration", 1.0},
      {"loop", true},
      {"bones",
       {{"torso", {{"rotate", OrderedJson::array({Key(0, {-3}), Key(0.5f, {3}), Key(1, {-3})})}}},
        {"head", {{"translate", OrderedJson::array({Key(0, {0, 0}), Key(0.5f, {0, -0.03}), Key(1, {0, 0})})}}}}}};
  for (int d = 0; d < 4; ++d) {
    auto [left, right] = ArmAngles(d);
    const double lean = d == 0 ? 8 : d == 3 ? -8 : 0;
    const double dip = d == 1 ? -0.06 : d == 2 ? 0.06 : 0;
    OrderedJson pose = {
        {"armL", {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.1f, {left}), Key(0.4f, {left})})}}},
        {"armR", {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.1f, {right}), Key(0.4f, {right})})}}},
        {"torso", {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.1f, {lean})})}}},
        {"hips", {{"translate", OrderedJson::array({Key(0, {0, 0}), Key(0.1f, {0, dip})})}}}};
    animations["Sing" + std::to_string(d)] = {{"duration", 0.4}, {"loop", false}, {"bones", pose}};
    // A miss slumps and greys the head and torso.
    OrderedJson slump = pose;
    slump["head"] = {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.15f, {-20})})}};
    OrderedJson grey = OrderedJson::array({Key(0, {1, 1, 1, 1}), Key(0.15f, {0.55, 0.55, 0.7, 1})});
    animations["MissNote" + std::to_string(d)] = {
        {"duration", 0.4},
        {"loop", false},
        {"bones", slump},
        {"slots", {{"head", {{"color", grey}}}, {"hair", {{"color", grey}}}, {"torso", {{"color", grey}}}}}};
  }
  animations["Hey"] = {
      {"duration", 0.5},
      {"loop", false},
      {"bones",
       {{"armL", {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.2f, {-160})})}}},
        {"armR", {{"rotate", OrderedJson::array({Key(0, {0}), Key(0.2f, {160})})}}},
        {"root", {{"translate", OrderedJson::array({Key(0, {0, 0}), Key(0.2f, {0, 0.12}), Key(0.5f, {0, 0})})}}}}}};
  files.emplace_back(dir + name + "_skeleton.json",
                     JsonBytes({{"bones", bones}, {"slots", slots}, {"animations", animations}}));

  // Animator: a trigger per pose from any state; poses return to idle at their end.
  OrderedJson params = OrderedJson::array();
  OrderedJson transitions = OrderedJson::array();
  auto trigger = [&](const std::string& t, const std::string& to) {
    params.push_back({{"name", t}, {"type", "Trigger"}});
    transitions.push_back({{"from", ""}, {"trigger", t}, {"to", to}});
  };
  trigger("Idle", "idle");
  trigger("Hey", "Hey");
  OrderedJson states = OrderedJson::array({{{"name", "idle"}, {"clip", "idle"}, {"speedParameter", "IdleSpeed"}},
                                           {{"name", "Hey"}, {"clip", "Hey"}, {"speedParameter", ""}}});
  transitions.push_back({{"from", "Hey"}, {"exitTime", 1}, {"to", "idle"}});
  for (int d = 0; d < 4; ++d) {
    const std::string n = std::to_string(d);
    trigger("Sing" + n, "Sing" + n);
    trigger("SingLongStart" + n, "Sing" + n);
    trigger("SingLongEnd" + n, "idle");
    trigger("MissNote" + n, "MissNote" + n);
    for (const std::string& s : {"Sing" + n, "MissNote" + n}) {
      states.push_back({{"name", s}, {"clip", s}, {"speedParameter", ""}});
      transitions.push_back({{"from", s}, {"exitTime", 1}, {"to", "idle"}});
    }
  }
  params.push_back({{"name", "IdleSpeed"}, {"type", "Float"}, {"default", 1}});
  for (int d = 0; d < 4; ++d)
    params.push_back({{"name", "SingLongSpeed" + std::to_string(d)}, {"type", "Float"}, {"default", 1}});

  OrderedJson j = OrderedJson::object();
  j["name"] = name;
  j["form"] = "skeleton";
  j["skeleton"] = dir + name + "_skeleton";
  j["atlas"] = dir + name + "_atlas";
  j["isHeroPrefab"] = false;
  j["characterSelectionScale"] = 1;
  j["danceEveryNumBeats"] = 2;
  j["tags"] = OrderedJson::array();
  j["animComboName"] = "Hey";
  j["isCustomHealthBarColor"] = true;
  j["healthBarColor"] = "#9A5AC8";
  j["foot"] = OrderedJson::array({0, 0});
  for (const char* mood : moods) j[mood] = dir + mood;
  j["defaultState"] = "idle";
  j["states"] = states;
  j["parameters"] = params;
  j["transitions"] = transitions;
  files.emplace_back(dir + name + ".json", JsonBytes(j));
  return files;
}

// ---------------------------------------------------------------- sheets

std::vector<ContentFile> SheetFiles() {
  // Four bursts of confetti, 32 x 32 each, in a row.
  Canvas sheet(128, 32);
  const Color32 colors[] = {Color32(250, 90, 120, 255), Color32(90, 200, 250, 255), Color32(250, 220, 80, 255),
                            Color32(140, 240, 120, 255)};
  for (int f = 0; f < 4; ++f)
    for (int k = 0; k < 6; ++k) {
      const float a = static_cast<float>(k) * 1.047f + static_cast<float>(f) * 0.3f;
      const float r = 4.0f + 3.0f * static_cast<float>(f);
      sheet.FillEllipse(32.0f * f + 16 + r * std::cos(a), 16 + r * std::sin(a), 2.5f, 2.5f, colors[(k + f) % 4]);
    }
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"confetti_sheet.png\">\n";
  for (int f = 0; f < 4; ++f)
    xml += "  <SubTexture name=\"burst000" + std::to_string(f) + "\" x=\"" + std::to_string(32 * f) +
           "\" y=\"0\" width=\"32\" height=\"32\"/>\n";
  // Drawn twice by the exporter: the same cell a fraction off, which the cutter drops.
  xml += "  <SubTexture name=\"burst0004\" x=\"96.6\" y=\"0.4\" width=\"31\" height=\"31\"/>\n";
  xml += "</TextureAtlas>\n";
  return {{"skins/confetti/confetti_sheet.png", sheet.EncodePNG()}, {"skins/confetti/confetti.xml", Bytes(xml)}};
}

std::vector<ContentFile> FrameListFiles() {
  // A tap pad: a ring that swells when pressed (the default list), and a
  // red flash for a miss (the "press" list).
  Canvas sheet(40 * 5, 40);
  for (int f = 0; f < 4; ++f) {
    const float r = 12.0f + 2.5f * static_cast<float>(f);
    sheet.FillEllipse(40.0f * f + 20, 20, r, r, Color32(240, 240, 255, 255));
    sheet.FillEllipse(40.0f * f + 20, 20, r - 4, r - 4, Color32(90, 120, 220, 255));
  }
  sheet.FillEllipse(4 * 40.0f + 20, 20, 16, 16, Color32(230, 60, 70, 255));
  auto cell = [](int f) { return OrderedJson::array({40 * f, 0, 40, 40}); };
  OrderedJson j = OrderedJson::object();
  j["sheet"] = "skins/tap-pulse/tap-pulse_sheet";
  j["pixelsPerUnit"] = 100;
  j["timeChange"] = 0.05;
  j["isLoop"] = false;
  j["autoPlay"] = false;
  j["spriteList"] = OrderedJson::array({cell(0), cell(1), cell(2), cell(3)});
  j["dataList"] = OrderedJson::array({{{"name", "press"}, {"spriteList", OrderedJson::array({cell(4), cell(0)})}}});
  return {{"skins/tap-pulse/tap-pulse_sheet.png", sheet.EncodePNG()}, {"skins/tap-pulse/tap-pulse.json", JsonBytes(j)}};
}

}  // namespace content
