#include "core/play/scene/PlayHudNumbers.h"

#include "core/play/controller/GameController.h"
#include "core/play/session/PlaySession.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/NumberDisplays.h"
#include "ui/toolkit/ObjectEnable.h"

namespace game {
using namespace engine;

namespace {
constexpr int kDigitW = 24, kDigitH = 40, kStroke = 5;

// Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

std::shared_ptr<Sprite> DrawDigit(int d) {
  auto t = std::make_shared<Texture2D>(kDigitW, kDigitH);
  const Color32 ink(255, 236, 150, 255), clear(0, 0, 0, 0);
  std::vector<Color32> px(static_cast<size_t>(kDigitW * kDigitH), clear);
  auto box = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) px[static_cast<size_t>(y) * kDigitW + static_cast<size_t>(x)] = ink;
  };
  const int mid = kDigitH / 2, right = kDigitW - kStroke;
  const unsigned s = kSegments[d];
  // Rows count from the bottom.
  if (s & 0x01) box(0, kDigitH - kStroke, kDigitW, kDigitH);
  if (s & 0x02) box(right, mid, kDigitW, kDigitH);
  if (s & 0x04) box(right, 0, kDigitW, mid);
  if (s & 0x08) box(0, 0, kDigitW, kStroke);
  if (s & 0x10) box(0, 0, kStroke, mid);
  if (s & 0x20) box(0, mid, kStroke, kDigitH);
  if (s & 0x40) box(0, mid - kStroke / 2, kDigitW, mid + kStroke - kStroke / 2);
  // Hard-edged blocks, sampled as such: a window smaller than the design
  // (4:3) shrinks them, and a filtered shrink could fade the 8's middle bar
  // away, leaving a box where the combo stands.
  t->filterMode = FilterMode::Point;
  t->SetPixels32(px);
  t->Apply();
  auto sprite = Sprite::Create(t, Rect(0, 0, kDigitW, kDigitH), Vector2(0.5f, 0.5f));
  sprite->name = "digit-" + std::to_string(d);
  return sprite;
}

void Place(GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
}
}  // namespace

const std::vector<std::shared_ptr<Sprite>>& PlayHudNumbers::DigitSprites() {
  static const std::vector<std::shared_ptr<Sprite>> digits = [] {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int d = 0; d < 10; ++d) out.push_back(DrawDigit(d));
    return out;
  }();
  return digits;
}

PlayHudNumbers* PlayHudNumbers::Build(Transform* hud, GameController* gc) {
  GameObject* combo = GameObject::CreateUI("ComboNumber", hud);
  Place(combo, {1, 1}, {1, 1}, {-24, -64}, {kComboDigits * (kDigitW + 4), kDigitH});
  auto* digits = combo->AddComponent<NumberSprite>();
  digits->numberSprites = DigitSprites();
  for (int i = 0; i < kComboDigits; ++i) {
    GameObject* slot = GameObject::CreateUI("Digit" + std::to_string(i), combo->transform());
    Place(slot, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i * (kDigitW + 4)), 0}, {kDigitW, kDigitH});
    auto* image = slot->AddComponent<Image>();
    image->raycastTarget = false;
    digits->numberImages.emplace_back(image);
    slot->SetActive(false);
  }
  // Shown while the remote switch allows it, outside the modes that count their own way.
  auto* modes = combo->AddComponent<ObjectEnableByGameModeCondition>();
  modes->gameModes = {GameMode::BouncewayFreePlay, GameMode::FreePlayShottingGame};
  modes->notInMode = true;
  auto* enable = combo->AddComponent<ObjectEnableController>();
  enable->name = RemoteFeature::CUSTOM_COMBO_TEXT_ENABLE;
  enable->othersObjectEnableCondition = {Ref<BaseObjectEnableCondition>(modes)};

  GameObject* score = GameObject::CreateUI("ScoreCount", hud);
  // Right of the pause button; seven digits and their commas fit, and the frame-rate line follows.
  Place(score, {0, 1}, {0, 1}, {96, -64}, {180, 40});
  auto* label = score->AddComponent<Text>();
  label->fontSize = 30;
  label->alignment = TextAnchor::MiddleLeft;
  label->color = Color(1, 0.93f, 0.6f, 1);
  label->raycastTarget = false;
  label->text = "0";
  auto* count = score->AddComponent<NumberRunning>();
  count->text = label;
  count->isDotFormat = true;
  // A versus play's scores are the two players' own, on the versus bar; the
  // song's score the controller still adds up would be a third number there.
  if (gc != nullptr && gc->IsTwoDrummelPlay()) score->SetActive(false);

  auto* numbers = hud->gameObject()->AddComponent<PlayHudNumbers>();
  numbers->controller = gc;
  numbers->comboDigits = digits;
  numbers->scoreCount = count;
  return numbers;
}

void PlayHudNumbers::LateUpdate() {
  GameController* gc = controller.get();
  if (!gc) return;
  if (NumberSprite* digits = comboDigits.get(); digits && gc->tally.combo != shownCombo_) {
    shownCombo_ = gc->tally.combo;
    digits->SetNumber(gc->tally.combo);
  }
  // The score the score line reads: the run's earlier songs (a story week's)
  // and this play's, so the two never disagree. The earlier songs' part is
  // taken as the play starts: the play's own points join the run only as it ends.
  if (!counted_) {
    const PlaySession* session = gc->Session().get();
    earlierSongs_ = session ? session->RunScore() : 0;
  }
  const int score = earlierSongs_ + gc->tally.score;
  if (NumberRunning* count = scoreCount.get(); count && (score != countedScore_ || !counted_)) {
    // The run's score stands at once as the song starts; later points count up.
    const double from = !counted_ ? score : count->isRunning ? count->numFrom : static_cast<double>(countedScore_);
    countedScore_ = score;
    counted_ = true;
    count->startRun(from, countedScore_, kScoreCountTime, nullptr);
  }
}

}  // namespace game
