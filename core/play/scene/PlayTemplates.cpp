/*
 * Draws words and digits in a pixel font as sprites and assembles from them the pop-up for a
 * judged note and the one for the per-turn combo. WordSprite is the base: DigitSprites calls it
 * once per digit, and both pop-ups hand that set to their effect together with empty slots for the
 * number. DressHitText fills an object the caller already has, while BuildHitTextTemplate makes
 * the object first and leaves it switched off. RegisterPlayTemplates ties the per-turn builder to
 * its template name, so it has to run before that name is of use.
 */
#include "core/play/scene/PlayTemplates.h"

#include <algorithm>
#include <optional>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/HitWordPicture.h"
#include "core/scoring/ComboTextEffect.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/PixelFont.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {

// Digit slots and judgement words pass a null sprite: the object and its renderer have to exist
// before there is a picture to put on them.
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
  // The middle slot sits on the parent's origin: a spacing of 0.5 gives x = -0.5, 0 and 0.5.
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
  using F = PixelFont;
  std::vector<std::optional<F::Glyph>> glyphs;
  // A character without a glyph stays in the list as an empty entry, so it still takes up its
  // width and the letters after it keep their places.
  for (char32_t c : F::Decode(word)) glyphs.push_back(F::Find(c));
  const auto any = [&](bool (F::Glyph::*has)() const) {
    return std::any_of(glyphs.begin(), glyphs.end(), [has](const auto& g) { return g && ((*g).*has)(); });
  };
  // Rows for marks only when a letter has some: a plain word keeps its 7 rows.
  const int above = any(&F::Glyph::HasAbove) ? F::kAbove : 0, below = any(&F::Glyph::HasBelow) ? F::kBelow : 0;
  const int rows = above + F::kHeight + below;
  const int n = static_cast<int>(glyphs.size());
  // Each letter takes kWidth cells and a gap of one, with no gap after the last. An empty word
  // would give minus one cell, so the width is held to at least 1.
  const int w = std::max(1, (n * (F::kWidth + 1) - 1) * pixelSize), h = rows * pixelSize;
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->Reinitialize(w, h);
  // Drawn when first shown.
  texture->SetPainter([glyphs, w, rows, above, pixelSize, ink = Color32::From(color)](std::vector<Color32>& px) {
    // This can run after WordSprite has returned, so everything it needs is captured by value.
    for (size_t i = 0; i < glyphs.size(); ++i) {
      if (!glyphs[i]) continue;
      const F::Glyph& g = *glyphs[i];
      for (int row = 0; row < rows; ++row) {
        // Counted from the top of the body: negative in the rows for marks above, kHeight or more
        // in those below. Without marks above, b equals row.
        const int b = row - above;
        const uint8_t bits = b < 0            ? g.above[static_cast<size_t>(row)]
                             : b < F::kHeight ? g.body[static_cast<size_t>(b)]
                                              : g.below[static_cast<size_t>(b - F::kHeight)];
        for (int col = 0; col < F::kWidth; ++col) {
          // Bit 4 is the leftmost column, and each further column tests the next lower bit.
          if (!(bits & (0x10 >> col))) continue;
          // Glyph rows count from the top, pixel rows from the bottom. In a plain word of 7 rows
          // at pixelSize 4, row 0 starts at y = 24 and row 6 at y = 0.
          const int x0 = (static_cast<int>(i) * (F::kWidth + 1) + col) * pixelSize, y0 = (rows - 1 - row) * pixelSize;
          for (int dy = 0; dy < pixelSize; ++dy)
            for (int dx = 0; dx < pixelSize; ++dx) px[static_cast<size_t>(y0 + dy) * w + x0 + dx] = ink;
        }
      }
    }
  });
  // The pivot at the letters' body, so marks stand out over and under the
  // place a plain word takes.
  const Vector2 pivot(0.5f, (below + F::kHeight * 0.5f) / static_cast<float>(rows));
  // For a plain word the pivot height is 3.5 / 7 = 0.5; rows below the body raise it and rows
  // above lower it.
  auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot);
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
  DressHitText(*go);
  go->SetActive(false);
  return go;
}

void DressHitText(GameObject& root) {
  auto* fx = root.AddComponent<TextScoreBonusEffect>();
  fx->colorEffectPerfect = kPerfect;
  fx->colorEffectGood = kGood;
  fx->colorEffectCool = kCool;
  fx->colorEffectBad = kBad;
  GameObject* container = GameObject::Create("container", root.transform());
  container->SetActive(false);
  fx->container = container;
  GameObject* rating = GameObject::Create("rating", container->transform());
  fx->ratingContainer = rating;
  // Each word in the player's language, named by its English.
  auto word = [&](const char* english, Color color) {
    GameObject* w = SpriteChild(english, rating->transform(), nullptr, Vector3())->gameObject();
    w->SetActive(false);
    auto* picture = w->AddComponent<HitWordPicture>();
    picture->english = english;
    picture->color = color;
    // Comes after both fields are set, as the renderer was made without a sprite.
    picture->Refresh();
    return Ref<GameObject>(w);
  };
  fx->gTextPerfect = word("PERFECT", kPerfect);
  fx->gTextGood = word("GOOD", kGood);
  fx->gTextCool = word("COOL", kCool);
  fx->gTextBad = word("BAD", kBad);
  GameObject* combo = GameObject::Create("combo", container->transform());
  combo->transform()->localPosition = Vector3(0, -0.45f, 0);
  fx->comboContainer = combo;
  // Slots at -0.3, 0 and 0.3; the extra one below at 0.6 continues this spacing, so the two
  // numbers change together.
  fx->numSprites = DigitSlots(combo->transform(), 0.3f);
  // A fourth child the start step takes as a fourth slot: a combo in the
  // thousands shows whole, not its first three digits.
  SpriteChild("num3", combo->transform(), nullptr, Vector3(0.6f, 0, 0))->gameObject()->SetActive(false);
  fx->numSpritesSource = DigitSprites(Color::white());
  GameObject* line = GameObject::Create("txtTiming", container->transform());
  line->transform()->localPosition = Vector3(0, 0.45f, 0);
  fx->mainText = line->AddComponent<Text>();
  InScriptTextTranslatorUI::AddTo(fx->mainText.get());
}

void RegisterPlayTemplates() { Templates::Register("Prefabs/ComboTextEffectEachTurn", BuildComboTextEachTurn); }

}  // namespace game
