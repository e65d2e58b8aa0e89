#include "core/play/scene/PlayTemplates.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/localisation/TextTranslatorUI.h"
#include "core/scoring/ComboTextEffect.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {

constexpr int kGlyphW = 5, kGlyphH = 7;

// Rows top to bottom, bit 4 is the left column; none for a blank.
const uint8_t* Glyph(char ch) {
  static const uint8_t kDigits[10][kGlyphH] = {
      {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
      {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
      {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
      {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
      {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}};
  struct Letter {
    char ch;
    std::array<uint8_t, kGlyphH> rows;
  };
  static const Letter kLetters[] = {
      {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
      {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
      {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
      {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
      {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
      {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
  };
  if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
  for (const Letter& l : kLetters)
    if (l.ch == ch) return l.rows.data();
  return nullptr;
}

SpriteRenderer* SpriteChild(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite,
                            Vector3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = localPosition;
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  return r;
}

// Three digit slots, left to right, under `parent`.
std::vector<Ref<SpriteRenderer>> DigitSlots(Transform* parent, float spacing) {
  std::vector<Ref<SpriteRenderer>> slots;
  for (int i = 0; i < 3; ++i)
    slots.emplace_back(SpriteChild("num" + std::to_string(i), parent, nullptr, Vector3(spacing * (i - 1), 0, 0)));
  return slots;
}

const Color kPerfect(1.0f, 0.85f, 0.25f), kGood(0.4f, 0.95f, 0.45f), kCool(0.35f, 0.75f, 1.0f), kBad(0.7f, 0.7f, 0.75f);
const Color kComboDigits(1, 1, 1);

void BuildComboTextEachTurn(GameObject& root) {
  auto* effect = root.AddComponent<ComboTextEffect>();
  Transform* container = GameObject::Create("container", root.transform())->transform();
  effect->container = container;
  effect->numSprites = DigitSlots(container, 0.5f);
  effect->numSpritesSource = DigitSprites(kComboDigits);
}

}  // namespace

std::shared_ptr<Sprite> WordSprite(const std::string& word, Color color, int pixelSize) {
  const int n = static_cast<int>(word.size());
  const int w = std::max(1, (n * (kGlyphW + 1) - 1) * pixelSize), h = kGlyphH * pixelSize;
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->Reinitialize(w, h);
  // Drawn when first shown.
  texture->SetPainter([word, w, n, pixelSize, ink = Color32::From(color)](std::vector<Color32>& px) {
    for (int i = 0; i < n; ++i) {
      const uint8_t* g = Glyph(word[static_cast<size_t>(i)]);
      if (!g) continue;
      for (int row = 0; row < kGlyphH; ++row)
        for (int col = 0; col < kGlyphW; ++col) {
          if (!(g[row] & (0x10 >> col))) continue;
          const int x0 = (i * (kGlyphW + 1) + col) * pixelSize, y0 = (kGlyphH - 1 - row) * pixelSize;
          for (int dy = 0; dy < pixelSize; ++dy)
            for (int dx = 0; dx < pixelSize; ++dx) px[static_cast<size_t>(y0 + dy) * w + x0 + dx] = ink;
        }
    }
  });
  auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f, 0.5f));
  if (sprite) sprite->name = word;
  return sprite;
}

std::vector<std::shared_ptr<Sprite>> DigitSprites(Color color) {
  std::vector<std::shared_ptr<Sprite>> digits;
  for (char d = '0'; d <= '9'; ++d) digits.push_back(WordSprite(std::string(1, d), color));
  return digits;
}

GameObject* BuildHitTextTemplate(Transform* parent) {
  GameObject* go = GameObject::Create("TextScoreBonusEffect", parent);
  auto* fx = go->AddComponent<TextScoreBonusEffect>();
  fx->colorEffectPerfect = kPerfect;
  fx->colorEffectGood = kGood;
  fx->colorEffectCool = kCool;
  fx->colorEffectBad = kBad;
  GameObject* container = GameObject::Create("container", go->transform());
  container->SetActive(false);
  fx->container = container;
  GameObject* rating = GameObject::Create("rating", container->transform());
  fx->ratingContainer = rating;
  auto word = [&](const char* text, Color color) {
    GameObject* w = SpriteChild(text, rating->transform(), WordSprite(text, color), Vector3())->gameObject();
    w->SetActive(false);
    return Ref<GameObject>(w);
  };
  fx->gTextPerfect = word("PERFECT", kPerfect);
  fx->gTextGood = word("GOOD", kGood);
  fx->gTextCool = word("COOL", kCool);
  fx->gTextBad = word("BAD", kBad);
  GameObject* combo = GameObject::Create("combo", container->transform());
  combo->transform()->localPosition = Vector3(0, -0.45f, 0);
  fx->comboContainer = combo;
  fx->numSprites = DigitSlots(combo->transform(), 0.3f);
  fx->numSpritesSource = DigitSprites(Color::white());
  GameObject* line = GameObject::Create("txtTiming", container->transform());
  line->transform()->localPosition = Vector3(0, 0.45f, 0);
  fx->mainText = line->AddComponent<Text>();
  InScriptTextTranslatorUI::AddTo(fx->mainText.get());
  go->SetActive(false);
  return go;
}

void RegisterPlayTemplates() { Templates::Register("Prefabs/ComboTextEffectEachTurn", BuildComboTextEachTurn); }

}  // namespace game
