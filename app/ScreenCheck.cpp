#include "app/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Registered.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace app {

namespace {
using engine::GameObject;
using engine::Graphic;
using engine::Rect;

// A graphic on a screen-space canvas, where it is on the screen and when it is drawn.
struct Placed {
  Graphic* graphic = nullptr;
  Rect rect;         // screen pixels, y up
  size_t order = 0;  // drawing order, back to front
};

bool Within(const GameObject* go, const GameObject* ancestor) {
  for (const GameObject* o = go; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
  const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
  return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), x1 = std::max(a.xMax(), b.xMax());
  const float y0 = std::min(a.yMin(), b.yMin()), y1 = std::max(a.yMax(), b.yMax());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Inside(const Rect& r, const Rect& bound, float slack) {
  return r.xMin() >= bound.xMin() - slack && r.xMax() <= bound.xMax() + slack && r.yMin() >= bound.yMin() - slack &&
         r.yMax() <= bound.yMax() + slack;
}

int Px(float v) { return static_cast<int>(std::lround(v)); }

std::string Box(const Rect& r) {
  return "(" + std::to_string(Px(r.xMin())) + "," + std::to_string(Px(r.yMin())) + ")-(" +
         std::to_string(Px(r.xMax())) + "," + std::to_string(Px(r.yMax())) + ")";
}

// Where a UI rect is on the screen, as the raycast reads it; none off a screen-space canvas.
std::optional<Rect> OnScreen(engine::RectTransform* rt, engine::Canvas* canvas) {
  if (!rt || !canvas) return std::nullopt;
  engine::Canvas* root = canvas->rootCanvas();
  if (!root || root->renderMode == engine::RenderMode::WorldSpace) return std::nullopt;
  const Rect wr = engine::RectGeometry::WorldRect(rt);
  engine::Vector3 a(wr.xMin(), wr.yMin(), 0), b(wr.xMax(), wr.yMax(), 0);
  if (engine::Camera* cam = root->worldCamera.get(); root->renderMode == engine::RenderMode::ScreenSpaceCamera && cam) {
    a = cam->WorldToScreenPoint(a);
    b = cam->WorldToScreenPoint(b);
  }
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
}

// Every enabled graphic of the screen-space canvases, back to front.
std::vector<Placed> PlacedGraphics() {
  struct Entry {
    Placed placed;
    int sorting;
    engine::detail::PlaceSpan span;
  };
  std::vector<Entry> entries;
  std::vector<size_t> places;
  for (engine::Registered<Graphic>* entry : engine::Registered<Graphic>::All()) {
    Graphic* g = entry->Self();
    if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
    GameObject* go = g->gameObject();
    if (!go || !go->activeInHierarchy()) continue;
    auto* canvas = g->GetComponentInParent<engine::Canvas>();
    const std::optional<Rect> rect = OnScreen(g->rectTransform(), canvas);
    if (!rect) continue;
    const size_t at = places.size();
    if (!engine::detail::ComponentPlaceInto(g, places)) continue;
    entries.push_back({{g, *rect, 0}, canvas->effectiveSortingOrder(), {at, places.size() - at}});
  }
  std::sort(entries.begin(), entries.end(), [&](const Entry& x, const Entry& y) {
    return x.sorting != y.sorting ? x.sorting < y.sorting : engine::detail::PlaceBefore(places, x.span, y.span);
  });
  std::vector<Placed> out;
  out.reserve(entries.size());
  for (Entry& e : entries) {
    e.placed.order = out.size();
    out.push_back(e.placed);
  }
  return out;
}

// How far the object pokes out before the start of the scroll content holding
// it (above its top, left of its left edge), where no scrolling ever shows it.
float BeforeContentStart(GameObject* go, const Rect& rect, float slack) {
  for (GameObject* o = go->ParentObject(); o; o = o->ParentObject()) {
    auto* scroll = o->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content) continue;
    if (!Within(go, scroll->content->gameObject())) continue;
    auto* canvas = o->GetComponentInParent<engine::Canvas>();
    const auto content = OnScreen(scroll->content.get(), canvas);
    engine::RectTransform* viewRect =
        scroll->viewport ? scroll->viewport.get() : dynamic_cast<engine::RectTransform*>(o->transform());
    const auto view = OnScreen(viewRect, canvas);
    if (!content || !view) return 0;
    // Only a list at rest at its start: one scrolled along shows its start nowhere.
    float out = 0;
    if (scroll->vertical && std::fabs(content->yMax() - view->yMax()) <= slack)
      out = std::max(out, rect.yMax() - content->yMax());
    if (scroll->horizontal && std::fabs(content->xMin() - view->xMin()) <= slack)
      out = std::max(out, content->xMin() - rect.xMin());
    return out;
  }
  return 0;
}

// The viewport of the scroll view whose content holds the object; none outside one.
std::optional<Rect> ScrollViewport(GameObject* go) {
  for (GameObject* o = go->ParentObject(); o; o = o->ParentObject()) {
    auto* scroll = o->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content) continue;
    if (!Within(go, scroll->content->gameObject())) continue;
    engine::RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : dynamic_cast<engine::RectTransform*>(o->transform());
    return OnScreen(view, o->GetComponentInParent<engine::Canvas>());
  }
  return std::nullopt;
}

bool IsWhite(const engine::Color& c) { return c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f; }

float Luminance(const engine::Color& c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The colour a face shows in its middle: its tint over what its sprite draws there.
std::optional<engine::Color> FaceColour(const engine::Image& face) {
  engine::Color mean(0, 0, 0, 0);
  const std::shared_ptr<engine::Sprite> sprite = face.activeSprite();
  const engine::Texture2D* texture = sprite ? sprite->sharedTexture().get() : nullptr;
  if (!texture) {
    mean = engine::Color(1, 1, 1, 1);
  } else {
    const Rect& r = sprite->rect();
    float weight = 0;
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) {
        const int x = static_cast<int>(r.xMin() + r.width * (0.2f + 0.1f * static_cast<float>(i)));
        const int y = static_cast<int>(r.yMin() + r.height * (0.2f + 0.1f * static_cast<float>(j)));
        const engine::Color c =
            texture->GetPixel(std::clamp(x, 0, texture->width() - 1), std::clamp(y, 0, texture->height() - 1));
        mean.r += c.r * c.a;
        mean.g += c.g * c.a;
        mean.b += c.b * c.a;
        weight += c.a;
      }
    if (weight <= 0.5f) return std::nullopt;  // a frame with an open middle
    mean = engine::Color(mean.r / weight, mean.g / weight, mean.b / weight, 1);
  }
  const engine::Color tint = face.color;
  if (tint.a < 0.5f) return std::nullopt;
  return engine::Color(mean.r * tint.r, mean.g * tint.g, mean.b * tint.b, 1);
}

// "~songName~" or "{0}": a placeholder nothing filled in.
std::optional<std::string> Placeholder(const std::string& text) {
  static const std::regex token(R"(~[A-Za-z_][A-Za-z0-9_.]*~|\{[0-9]+(:[^{}]*)?\})");
  std::smatch m;
  if (std::regex_search(text, m, token)) return m.str();
  return std::nullopt;
}

// Words of the game's English texts no other language it speaks writes.
bool EnglishWord(std::string word) {
  static const std::vector<std::string> words = {
      "the",      "you",    "your",     "and",       "with",   "will",        "this",   "that",   "to",
      "of",       "for",    "not",      "is",        "are",    "be",          "by",     "from",   "can",
      "get",      "more",   "watch",    "tap",       "hold",   "back",        "select", "unlock", "unlocked",
      "new",      "best",   "play",     "playing",   "song",   "songs",       "week",   "clear",  "free",
      "settings", "search", "download", "character", "custom", "achievement", "reward", "claim",  "close",
      "buy",      "sound",  "music",    "off",       "how",    "all",         "use",    "try",    "again",
      "loading",  "level",  "easy",     "hard",      "story",  "home",        "day",
  };
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Quoted(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  if (engine::Utf16Length(text) > 40) {
    size_t cut = 37;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    text = text.substr(0, cut) + "...";
  }
  return "\"" + text + "\"";
}

// The colour of the frontmost picture drawn before `order` at that point.
std::optional<engine::Color> ColourUnder(const std::vector<Placed>& placed, size_t order, engine::Vector2 at) {
  for (size_t k = std::min(order, placed.size()); k-- > 0;) {
    const Placed& q = placed[k];
    if (!q.rect.Contains(at)) continue;
    auto* image = dynamic_cast<engine::Image*>(q.graphic);
    if (!image) continue;
    if (const auto colour = FaceColour(*image)) return colour;
  }
  return std::nullopt;
}

// An object that takes presses and where on the screen it does.
struct Pressable {
  GameObject* go = nullptr;
  Rect rect;
  size_t front = 0, back = 0;  // the orders of its graphics
};

// A graphic that takes taps over most of the screen: what is behind it is out of reach.
struct Panel {
  const Placed* placed = nullptr;
  GameObject* holder = nullptr;  // the panel: the graphic's object when it holds a card, else its parent
};

// Where a picture over a rectangle of the screen lets it show: at how many
// points of a grid over it (nine across and down, the outer ones half a
// pixel inside its edges) it is not opaque, and its least opacity there.
struct Seen {
  static constexpr int kSteps = 8;
  static constexpr int kPoints = (kSteps + 1) * (kSteps + 1);
  int through = 0;
  float least = 1;
};
// The picture drawn at `drawn` with opacity `alpha`: its tint's over what
// its sprite draws at each point, stretched over its rectangle.
Seen SeenThrough(const engine::Image& cover, const Rect& drawn, float alpha, const Rect& under) {
  const std::shared_ptr<engine::Sprite> sprite = cover.activeSprite();
  const engine::Texture2D* texture = sprite ? sprite->sharedTexture().get() : nullptr;
  auto opacity = [&](engine::Vector2 at) {
    if (!drawn.Contains(at)) return 0.0f;
    if (!texture) return alpha;
    const Rect& s = sprite->rect();
    const int x = static_cast<int>(s.xMin() + s.width * (at.x - drawn.xMin()) / drawn.width);
    const int y = static_cast<int>(s.yMin() + s.height * (at.y - drawn.yMin()) / drawn.height);
    return alpha * texture->GetPixel(std::clamp(x, 0, texture->width() - 1), std::clamp(y, 0, texture->height() - 1)).a;
  };
  constexpr float kOpaque = 0.995f;
  Seen seen;
  for (int i = 0; i <= Seen::kSteps; ++i)
    for (int j = 0; j <= Seen::kSteps; ++j) {
      const float fx = static_cast<float>(i) / Seen::kSteps, fy = static_cast<float>(j) / Seen::kSteps;
      const engine::Vector2 at(under.xMin() + 0.5f + (under.width - 1) * fx,
                               under.yMin() + 0.5f + (under.height - 1) * fy);
      const float a = opacity(at);
      seen.least = std::min(seen.least, a);
      if (a < kOpaque) ++seen.through;
    }
  return seen;
}
}  // namespace

std::optional<engine::Color> ScreenCheck::FaceColour(const engine::Image& face) { return app::FaceColour(face); }

float ScreenCheck::Contrast(const engine::Color& a, const engine::Color& b) {
  const float x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

std::string ScreenCheck::WhyNotCovered(const engine::Image& cover, const GameObject& hidden) {
  const std::vector<Placed> placed = PlacedGraphics();
  const Placed* front = nullptr;
  for (const Placed& p : placed)
    if (p.graphic == &cover) front = &p;
  if (!front) return PathOf(cover.gameObject()) + " is not drawn";
  std::optional<Rect> under;
  for (const Placed& p : placed) {
    if (&p == front || !Within(p.graphic->gameObject(), &hidden)) continue;
    if (p.order > front->order) return PathOf(p.graphic->gameObject()) + " is drawn in front of it";
    under = under ? Union(*under, p.rect) : p.rect;
  }
  if (!under) return PathOf(&hidden) + " draws nothing";
  const Seen seen = SeenThrough(cover, front->rect, cover.color.a, *under);
  if (seen.through == 0) return {};
  std::ostringstream out;
  out << PathOf(&hidden) << " shows at " << seen.through << " of " << Seen::kPoints
      << " points (the cover's least opacity there " << std::round(seen.least * 100) / 100 << ")";
  return out.str();
}

std::string ScreenCheck::WithoutNames(const std::string& text, std::vector<std::string> names) {
  // The longest first: a name holding another goes whole.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string rest = text;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    for (size_t at = rest.find(name); at != std::string::npos; at = rest.find(name, at))
      rest.replace(at, name.size(), " ");
  }
  static const std::string kCut = "\u2026";
  for (size_t cut = rest.find(kCut); cut != std::string::npos; cut = rest.find(kCut, cut + 1)) {
    // The longest run of words before the mark that starts a name.
    for (size_t from = 0; from < cut; ++from) {
      if (from > 0 && rest[from - 1] != ' ') continue;
      const std::string head = rest.substr(from, cut - from);
      if (head.empty()) continue;
      const bool starts = std::any_of(names.begin(), names.end(),
                                      [&](const std::string& n) { return n.compare(0, head.size(), head) == 0; });
      if (starts) {
        rest.replace(from, cut - from, " ");
        cut = from + 1;  // the mark's place now
        break;
      }
    }
  }
  return rest;
}

std::string ScreenCheck::WholeWords(std::string text, bool typing) {
  // A line still typing ends mid-word: "not" on its way to "notes" is no word yet.
  if (!typing) return text;
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    if (!std::isalnum(c) && !(c & 0x80) && c != '\'') break;
    text.pop_back();
  }
  return text;
}

bool ScreenCheck::ReadsAsEnglish(const std::string& text) {
  // Tags and placeholders are no words of the text.
  static const std::regex markup(R"(<[^<>]*>|~[A-Za-z_][A-Za-z0-9_.]*~|\{[^{}]*\})");
  const std::string words = std::regex_replace(text, markup, " ");
  std::string word;
  auto ends = [&] {
    const bool english = EnglishWord(word);
    word.clear();
    return english;
  };
  for (const char c : words) {
    // A letter outside ASCII or a digit is part of a word: "tôt" is not "t", nor "be12" "be".
    if (std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80) || c == '\'') {
      word += c;
    } else if (!word.empty() && ends()) {
      return true;
    }
  }
  return !word.empty() && ends();
}

std::optional<std::pair<std::string, std::string>> ScreenCheck::TranslatedLine(const std::string& text) const {
  if (!translation || text.find('\n') == std::string::npos) return std::nullopt;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (std::find(alike.begin(), alike.end(), line) != alike.end()) continue;
    if (const auto theirs = translation(line)) return std::make_pair(line, *theirs);
  }
  return std::nullopt;
}

std::string ScreenCheck::PathOf(const GameObject* go) {
  std::string path;
  for (const GameObject* o = go; o; o = o->ParentObject()) path = path.empty() ? o->name : o->name + "/" + path;
  return path;
}

int ScreenCheck::DrawnTypeSize(const engine::TextLabel& label, float pixelsPerUnit, float width, float height) const {
  if (!label.resizeTextForBestFit) return label.fontSize;
  const bool wrap = label.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
  if (!measure_ || !(pixelsPerUnit > 0)) {
    const float unit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return engine::BestFitSize(label, width / unit, height / unit, [&](int size) {
      return engine::EvenAdvanceLayout(label, size, wrap ? width / unit : 0);
    });
  }
  return engine::BestFitSize(label, width, height, [&](int size) {
    engine::LaidText laid;
    if (const std::optional<TextBlock> block = measure_(label, pixelsPerUnit, wrap ? std::max(width, 1.0f) : 0, size)) {
      laid.width = block->width;
      for (float line : block->lineHeights) laid.height += line;
    }
    return laid;
  });
}

std::vector<ScreenCheck::Finding> ScreenCheck::Look() const {
  std::vector<Finding> found;
  const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  const std::vector<Placed> placed = PlacedGraphics();
  std::map<const GameObject*, size_t> orderOf;  // an object's frontmost graphic
  for (const Placed& p : placed) {
    size_t& o = orderOf[p.graphic->gameObject()];
    o = std::max(o, p.order);
  }
  auto add = [&](const GameObject* go, std::string rule, std::string detail = {}) {
    found.push_back({PathOf(go), std::move(rule), std::move(detail)});
  };

  // What tweens move now: a coin or a badge in flight crosses texts on its way.
  auto inFlight = [](GameObject* go) {
    using engine::detail::TweenRunner;
    for (GameObject* o = go; o; o = o->ParentObject()) {
      bool moved = TweenRunner::AnyMatching(o) || TweenRunner::AnyMatching(o->transform());
      o->ForEachComponent([&](engine::Component* c) { moved = moved || TweenRunner::AnyMatching(c); });
      if (moved) return true;
    }
    return false;
  };

  // Each shown text where its letters are drawn, for the pictures in front of it.
  struct DrawnText {
    const Placed* placed;
    Rect letters;
  };
  std::vector<DrawnText> texts;
  // Texts left in English, and why they read so.
  struct English {
    const Placed* placed;
    std::string text, why;
  };
  std::vector<English> english;
  const bool foreign = otherLanguage && otherLanguage();
  // An opaque picture over most of the screen (the loading cover): what it
  // hides whole is not seen, so it is not judged until the cover goes.
  std::vector<const Placed*> covers;
  for (const Placed& p : placed) {
    const Rect on = Intersection(p.rect, screen);
    if (dynamic_cast<engine::Image*>(p.graphic) && p.graphic->EffectiveAlpha() >= 0.995f &&
        on.width * on.height >= kPanelShare * screen.width * screen.height)
      covers.push_back(&p);
  }
  auto underCover = [&](const Placed& p) {
    const Rect seen = Intersection(p.rect, screen);
    return std::any_of(covers.begin(), covers.end(), [&](const Placed* c) {
      auto* cover = static_cast<engine::Image*>(c->graphic);
      return c->order > p.order && SeenThrough(*cover, c->rect, cover->EffectiveAlpha(), seen).through == 0;
    });
  };
  for (const Placed& p : placed) {
    Graphic* g = p.graphic;
    GameObject* go = g->gameObject();
    if (g->EffectiveAlpha() <= 0.01f || !p.rect.Overlaps(screen) || underCover(p)) continue;
    const std::optional<Rect> viewport = ScrollViewport(go);
    Rect drawn = p.rect;
    bool backdrop = false;
    if (auto* label = dynamic_cast<engine::TextLabel*>(g)) {
      const std::string plain = label->PlainText();
      if (plain.find_first_not_of(" \n\t") == std::string::npos) continue;
      if (const auto token = Placeholder(plain)) add(go, "shows the placeholder " + *token, Quoted(plain));
      // What the player typed stays as typed.
      auto* field = go->GetComponentInParent<engine::InputField>();
      const bool typed = field && field->textComponent.get() == label;
      if (foreign && !typed && std::find(alike.begin(), alike.end(), plain) == alike.end()) {
        if (const auto theirs = translation ? translation(plain) : std::nullopt)
          english.push_back({&p, plain, "there: " + Quoted(*theirs)});
        else if (const auto line = TranslatedLine(plain))
          english.push_back({&p, plain, "its line " + Quoted(line->first) + ", there: " + Quoted(line->second)});
        else if (ReadsAsEnglish(WholeWords(outsideNames ? WithoutNames(plain, outsideNames()) : plain, inFlight(go))))
          english.push_back({&p, plain, "it reads as English"});
      }
      const float localHeight = g->rectTransform()->rect().height;
      const float scale = localHeight > 0 ? p.rect.height / localHeight : 0;
      // A text squeezed under a few pixels is on its way in or out (a notice
      // shrinking away): nothing readable is drawn to measure.
      // Letters drawn under a few pixels cannot be read; one popping in or out is on its way.
      const bool measurable = scale > 0 && std::isfinite(scale) && p.rect.height >= kSqueezed;
      // Best fit's size, as the window draws it.
      const int typeSize = measurable ? DrawnTypeSize(*label, scale, p.rect.width, p.rect.height) : label->fontSize;
      const float typePx = static_cast<float>(typeSize) * scale;
      if (measurable && typePx < kLegible && !inFlight(go))
        add(go, "text " + Quoted(plain) + " is too small to read",
            std::to_string(static_cast<int>(typePx)) + " px type, under " + std::to_string(Px(kLegible)) + " px");
      if (measure_ && measurable) {
        const bool wrap = label->horizontalOverflow == engine::HorizontalWrapMode::Wrap;
        const std::optional<TextBlock> block =
            measure_(*label, scale, wrap ? std::max(p.rect.width, 1.0f) : 0, typeSize);
        if (block && !block->lineHeights.empty()) {
          const auto& lines = block->lineHeights;
          // Lines past the bottom are left out, as the window draws them.
          size_t shown = lines.size();
          float height = 0;
          for (size_t i = 0; i < lines.size(); ++i) {
            if (label->verticalOverflow == engine::VerticalWrapMode::Truncate && i > 0 &&
                height + lines[i] > p.rect.height + 1) {
              shown = i;
              break;
            }
            height += lines[i];
          }
          const float ink = height - lines[shown - 1] + block->lastInk;
          const std::string what = "text " + Quoted(plain) + " does not fit its rect";
          if (shown < lines.size())
            add(go, what,
                std::to_string(shown) + " of its " + std::to_string(lines.size()) + " lines show in " +
                    std::to_string(Px(p.rect.height)) + " px");
          else if (block->width > p.rect.width + kSlack)
            add(go, what, std::to_string(Px(block->width)) + " px wide in " + std::to_string(Px(p.rect.width)) + " px");
          else if (ink > p.rect.height + kSlack)
            add(go, what, std::to_string(Px(ink)) + " px tall in " + std::to_string(Px(p.rect.height)) + " px");
          // What is drawn, placed in the rect as its alignment says.
          const int anchor = static_cast<int>(label->alignment);
          const int column = anchor % 3, row = anchor / 3;
          const float w = block->width, h = std::min(ink, shown < lines.size() ? p.rect.height : ink);
          const float x = column == 0 ? p.rect.xMin() : column == 1 ? p.rect.center().x - w / 2 : p.rect.xMax() - w;
          const float y = row == 0 ? p.rect.yMax() - h : row == 1 ? p.rect.center().y - h / 2 : p.rect.yMin();
          drawn = Rect(x, y, w, h);
          // Out of its list's viewport a text is not drawn, so nothing covers it.
          if (const Rect seen = viewport ? Intersection(drawn, *viewport) : drawn; seen.width > 0)
            texts.push_back({&p, seen});
          // A label overflowing its rect still must stay on its button's face;
          // a badge on a pill of its own may sit across the face's corner.
          GameObject* face = go->ParentObject();
          if (face && face->GetComponent<engine::Button>() && !go->GetComponent<engine::Image>()) {
            // Letters of about the brightness of what is drawn under them cannot be read.
            if (const auto under = ColourUnder(placed, p.order, drawn.center())) {
              const float ratio = Contrast(label->color, *under);
              if (ratio < kContrast)
                add(go, "text " + Quoted(plain) + " is hard to read on its button",
                    "contrast " + std::to_string(ratio).substr(0, 4) + " to 1");
            }
            const auto faceRect = OnScreen(dynamic_cast<engine::RectTransform*>(face->transform()),
                                           face->GetComponentInParent<engine::Canvas>());
            if (faceRect && (drawn.xMin() < faceRect->xMin() - kSlack || drawn.xMax() > faceRect->xMax() + kSlack))
              add(go, "text " + Quoted(plain) + " runs past its button", Box(drawn) + " on " + Box(*faceRect));
          }
        }
      }
    } else if (auto* image = dynamic_cast<engine::Image*>(g)) {
      // A field's face or a slider's handle is a plain white panel by design.
      const bool widget = go->GetComponent<engine::InputField>() || go->GetComponentInParent<engine::Slider>();
      if (!image->activeSprite() && IsWhite(image->color) && !widget) add(go, "picture has no sprite (a white square)");
      backdrop = true;
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(g)) {
      if (!raw->texture && IsWhite(raw->color)) add(go, "picture has no texture (a white square)");
      backdrop = true;
    }
    // A picture as wide or as tall as the screen is a backdrop that may run past it.
    if (backdrop && (p.rect.width >= screen.width - kSlack || p.rect.height >= screen.height - kSlack)) continue;
    // A scroll view shows its content only through its viewport.
    if (viewport) {
      if (const float out = BeforeContentStart(go, drawn, kSlack); out > kSlack)
        add(go, "pokes out before the start of its list", std::to_string(Px(out)) + " px");
      drawn = Intersection(drawn, *viewport);
    }
    if (drawn.width > 0 && drawn.Overlaps(screen) && !Inside(drawn, screen, kSlack))
      add(go, "lies partly off the screen", Box(drawn) + " on " + Box(screen));
  }

  // What the device lays over the game, where it is drawn: a player sees the
  // rest of the screen, so a panel over most of that covers the screen.
  std::vector<std::pair<const GameObject*, size_t>> laidOver;  // each with its drawing order
  for (const GameObject* overlay : overlays ? overlays() : std::vector<const GameObject*>())
    if (const auto drawn = orderOf.find(overlay); drawn != orderOf.end()) laidOver.emplace_back(overlay, drawn->second);
  auto seenArea = [&](const Rect& r) {
    const Rect on = Intersection(r, screen);
    float area = on.width * on.height;
    for (const auto& [overlay, order] : laidOver) {
      const Rect hidden = Intersection(on, placed[order].rect);
      area -= hidden.width * hidden.height;
    }
    return area;
  };
  const float openArea = seenArea(screen);
  auto overMost = [&](const Rect& r) { return seenArea(r) >= kPanelShare * openArea; };
  auto underOverlay = [&](engine::Vector2 at) {
    return std::any_of(laidOver.begin(), laidOver.end(),
                       [&](const auto& over) { return placed[over.second].rect.Contains(at); });
  };

  // An icon drawn over a text's letters on the same canvas (a lock over a
  // label, a coin over a number), unless a panel in front hides the text.
  auto hiddenByPanel = [&](const DrawnText& t) {
    return std::any_of(placed.begin() + static_cast<std::ptrdiff_t>(t.placed->order) + 1, placed.end(),
                       [&](const Placed& q) {
                         return !dynamic_cast<engine::TextLabel*>(q.graphic) && q.graphic->EffectiveAlpha() > 0.01f &&
                                overMost(q.rect) && Inside(t.letters, q.rect, kSlack);
                       });
  };
  // A question over the screen may be answered before what is behind it
  // follows (a language chosen in a list shows once the list closes).
  for (const English& e : english)
    if (!hiddenByPanel({e.placed, e.placed->rect}))
      add(e.placed->graphic->gameObject(), "text " + Quoted(e.text) + " is not in the player's language", e.why);

  for (const Placed& p : placed) {
    Graphic* g = p.graphic;
    if (!dynamic_cast<engine::Image*>(g) && !dynamic_cast<engine::RawImage*>(g)) continue;
    if (g->EffectiveAlpha() < 0.5f || overMost(p.rect)) continue;
    auto* canvas = g->GetComponentInParent<engine::Canvas>();
    if (!canvas) continue;
    // A button's face hides the letters under it whatever its size.
    GameObject* face = g->gameObject();
    const bool button = face->GetComponent<engine::Button>() != nullptr;
    // Out of its list's viewport a picture is not drawn, so it covers nothing there.
    Rect shown = p.rect;
    if (const auto viewport = ScrollViewport(face)) shown = Intersection(shown, *viewport);
    if (shown.width <= 0 || shown.height <= 0) continue;
    for (const DrawnText& t : texts) {
      if (t.placed->order >= p.order) continue;
      auto* textCanvas = t.placed->graphic->GetComponentInParent<engine::Canvas>();
      if (!textCanvas || textCanvas->rootCanvas() != canvas->rootCanvas()) continue;
      // An icon: no wider or taller than twice the letters' height (frames and cards hold texts on purpose).
      const float letters = t.letters.height;
      const bool icon = p.rect.width <= 2 * letters && p.rect.height <= 2 * letters;
      if (!icon && !(button && !Within(t.placed->graphic->gameObject(), face))) continue;
      const Rect both = Intersection(shown, t.letters);
      if (both.width <= kLetterSlack || both.height <= kLetterSlack || hiddenByPanel(t)) continue;
      if (inFlight(g->gameObject())) break;
      add(g->gameObject(), "lies over the text " + PathOf(t.placed->graphic->gameObject()), Box(both));
      break;
    }
  }

  // What takes taps: each object presses land on, with the rect they land in.
  std::vector<Pressable> pressables;
  std::vector<Panel> panels;
  for (const Placed& p : placed) {
    Graphic* g = p.graphic;
    GameObject* go = g->gameObject();
    if (!g->raycastTarget || !engine::CanvasGroup::BlocksRaycasts(go)) continue;
    Rect rect = Intersection(p.rect, screen);
    if (const auto viewport = ScrollViewport(go)) rect = Intersection(rect, *viewport);
    if (rect.width <= 0) continue;
    if (overMost(rect))
      panels.push_back({&p, go->transform()->childCount() > 0 || !go->ParentObject() ? go : go->ParentObject()});
    GameObject* target = engine::EventSystem::PressTarget(go);
    if (!target) continue;
    auto it = std::find_if(pressables.begin(), pressables.end(), [&](const Pressable& q) { return q.go == target; });
    if (it == pressables.end()) pressables.push_back({target, rect, p.order, p.order});
    else {
      it->rect = Union(it->rect, rect);
      it->front = std::max(it->front, p.order);
      it->back = std::min(it->back, p.order);
    }
  }

  for (const Pressable& p : pressables) {
    bool button = false, listens = false;
    p.go->ForEachComponent([&](engine::Component* c) {
      auto* behaviour = dynamic_cast<engine::Behaviour*>(c);
      if (behaviour && !behaviour->isActiveAndEnabled()) return;
      if (auto* b = dynamic_cast<engine::Button*>(c)) {
        button = true;
        listens = listens || b->HasListener();
      } else if (dynamic_cast<engine::IPointerClickHandler*>(c) || dynamic_cast<engine::IPointerDownHandler*>(c)) {
        listens = true;
      }
    });
    if (button && !listens) add(p.go, "is a button nothing listens to");
  }

  // Over a panel's own picture, what lies on the panel is meant to be in front of what is behind it.
  auto onPanel = [&](const Pressable& front, const Pressable& back) {
    return std::any_of(panels.begin(), panels.end(), [&](const Panel& panel) {
      return front.front >= panel.placed->order && Within(front.go, panel.holder) && back.front < panel.placed->order;
    });
  };
  for (size_t i = 0; i < pressables.size(); ++i)
    for (size_t j = i + 1; j < pressables.size(); ++j) {
      const Pressable& a = pressables[i];
      const Pressable& b = pressables[j];
      if (Within(a.go, b.go) || Within(b.go, a.go)) continue;
      const Rect both = Intersection(a.rect, b.rect);
      if (both.width <= kSlack || both.height <= kSlack) continue;
      const Pressable& front = a.front > b.front ? a : b;
      const Pressable& back = a.front > b.front ? b : a;
      // A button on a card that takes presses of its own: the card holds it.
      if (Inside(front.rect, back.rect, kSlack) || onPanel(front, back)) continue;
      add(front.go, "lies over the pressable " + PathOf(back.go), Box(both));
    }

  // A text of the same canvas drawn in front of a panel's cover it does not
  // stand on, nor on a panel drawn over that one (a screen opened over
  // another), floats over the question the panel asks (a heads-up line left
  // over a paused play's card). A button's caption is pressed there on
  // purpose; the pressables' rules judge its button.
  for (const DrawnText& t : texts) {
    GameObject* go = t.placed->graphic->gameObject();
    if (go->GetComponentInParent<engine::Button>()) continue;
    auto* canvas = go->GetComponentInParent<engine::Canvas>();
    auto onLaterPanel = [&](const Panel& under) {
      return std::any_of(panels.begin(), panels.end(), [&](const Panel& q) {
        return q.placed->order > under.placed->order && q.placed->order < t.placed->order && Within(go, q.holder);
      });
    };
    for (const Panel& panel : panels) {
      if (panel.placed->order >= t.placed->order || Within(go, panel.holder) || onLaterPanel(panel)) continue;
      auto* coverCanvas = panel.placed->graphic->GetComponentInParent<engine::Canvas>();
      if (!canvas || !coverCanvas || canvas->rootCanvas() != coverCanvas->rootCanvas()) continue;
      const Rect both = Intersection(t.letters, panel.placed->rect);
      if (both.width <= kSlack || both.height <= kSlack) continue;
      add(go, "lies over the cover of " + PathOf(panel.holder), Box(both));
      break;
    }
  }

  // What the device lays over the game hides the texts and buttons under it.
  for (const auto& [overlay, overlayOrder] : laidOver) {
    const Rect& over = placed[overlayOrder].rect;
    auto under = [&, overlayOrder = overlayOrder](const Rect& r, size_t order) {
      const Rect both = Intersection(r, over);
      return order < overlayOrder && both.width > kSlack && both.height > kSlack;
    };
    std::vector<const GameObject*> hidden;
    for (const Pressable& p : pressables)
      // A cover over most of the screen holds taps off wherever they land.
      if (!overMost(p.rect) && under(p.rect, p.front)) {
        hidden.push_back(p.go);
        add(p.go, "lies under " + PathOf(overlay), Box(Intersection(p.rect, over)));
      }
    for (const DrawnText& t : texts) {
      GameObject* go = t.placed->graphic->gameObject();
      const bool told = std::any_of(hidden.begin(), hidden.end(), [&](const GameObject* h) { return Within(go, h); });
      // Behind a panel over most of the screen, a line is not read now (a paused play's).
      const bool behind =
          std::any_of(panels.begin(), panels.end(), [&](const Panel& q) { return q.placed->order > t.placed->order; });
      if (!told && !behind && under(t.letters, t.placed->order))
        add(go, "lies under " + PathOf(overlay), Box(t.letters));
    }
  }

  // A panel over most of the screen: a tap beside it must not reach what it covers.
  constexpr float kStep = 16;
  for (const Panel& panel : panels) {
    const Rect covered = Intersection(panel.placed->rect, screen);
    if (Inside(screen, covered, kSlack)) continue;
    bool leaked = false;
    for (float y = kStep / 2; y < screen.height && !leaked; y += kStep)
      for (float x = kStep / 2; x < screen.width && !leaked; x += kStep) {
        const engine::Vector2 at(x, y);
        // Under what the device lays over the game no tap reaches the game.
        if (covered.Contains(at) || underOverlay(at)) continue;
        const auto hits = engine::EventSystem::RaycastAll(at);
        if (hits.empty() || Within(hits.front(), panel.holder)) continue;
        const auto order = orderOf.find(hits.front());
        GameObject* target = engine::EventSystem::PressTarget(hits.front());
        if (!target || order == orderOf.end() || order->second >= panel.placed->order) continue;
        add(panel.holder, "covers most of the screen but lets a tap beside it reach " + PathOf(target),
            "at (" + std::to_string(Px(x)) + "," + std::to_string(Px(y)) + ") beside " + Box(covered));
        leaked = true;
      }
  }
  return found;
}

}  // namespace app
