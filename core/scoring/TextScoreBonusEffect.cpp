#include "core/scoring/TextScoreBonusEffect.h"

#include "base/settings/StoredSettings.h"
#include "core/scoring/ScoringPlay.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

namespace {

void SetActive(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetLocalY(Transform* t, float y) {
  Vector3 p = t->localPosition;
  p.y = y;
  t->localPosition = p;
}

}  // namespace

void TextScoreBonusEffect::Start() {
  // A template whose digit parent has a fourth child gets a fourth slot.
  if (numSprites.size() != 3 || !numSprites[0]) return;
  Transform* digits = numSprites[0]->transform()->parent();
  if (digits == nullptr || digits->childCount() < 4) return;
  if (auto* fourth = digits->GetChild(3)->GetComponent<SpriteRenderer>()) numSprites.emplace_back(fourth);
}

void TextScoreBonusEffect::OnDestroy() {
  // The completion step refers to this copy.
  Tweens::Kill(this, false);
}

void TextScoreBonusEffect::RemapRefs(const RefRemap& remap) {
  for (auto& slot : numSprites) remap(slot);
}

void TextScoreBonusEffect::PlayEffectByState(RatingState state, const std::string& comboText, const std::string& text,
                                             int sortingOrder) {
  switch (state) {
    case RatingState::PERFECT:
      PlayTextEffect(gTextPerfect.get(), comboText, text, colorEffectPerfect, sortingOrder);
      break;
    case RatingState::GOOD: PlayTextEffect(gTextGood.get(), comboText, text, colorEffectGood, sortingOrder); break;
    case RatingState::COOL: PlayTextEffect(gTextCool.get(), comboText, text, colorEffectCool, sortingOrder); break;
    case RatingState::BAD: PlayTextEffect(gTextBad.get(), comboText, text, colorEffectBad, sortingOrder); break;
    default: break;  // not a judgement: nothing shows
  }
}

void TextScoreBonusEffect::ShowOnly(GameObject* textObject, int sortingOrder) {
  // The shown one stays on: turning it off and on again at each hit would
  // walk its subtree twice for nothing.
  for (auto* g : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
    if (g->get() != textObject) SetActive(*g, false);
  if (textObject == nullptr) return;
  textObject->SetActive(true);
  if (auto* r = textObject->GetComponent<SpriteRenderer>()) r->sortingOrder = sortingOrder;
}

void TextScoreBonusEffect::LayOutCombo(const std::string& comboText, int sortingOrder) {
  const int n = static_cast<int>(numSprites.size());
  if (comboText.empty() || comboText == "0") {
    for (int i = n - 1; i >= 0; --i)
      if (numSprites[i]) numSprites[i]->gameObject()->SetActive(false);
    return;
  }
  std::string padded = comboText;
  if (padded.size() < 3) padded.insert(0, 3 - padded.size(), '0');
  for (int i = n - 1; i >= 0; --i) {
    SpriteRenderer* slot = numSprites[i].get();
    if (slot == nullptr) continue;
    if (i < static_cast<int>(padded.size())) {
      slot->gameObject()->SetActive(true);
      const int d = padded[i] - '0';
      if (d >= 0 && d < static_cast<int>(numSpritesSource.size())) slot->sprite = numSpritesSource[d];
      slot->sortingOrder = sortingOrder;
    } else {
      slot->gameObject()->SetActive(false);
    }
  }
}

void TextScoreBonusEffect::PlayTextEffect(GameObject* textObject, const std::string& comboText, const std::string& text,
                                          Color color, int sortingOrder) {
  if (!container) {
    PlayTextEffect(textObject, "x" + comboText, color, sortingOrder);
    return;
  }
  // An earlier play ends where it stands, uncompleted.
  StopPlaying();
  PlayRecord* record = &record_;
  record->gTextEffect = textObject;
  record->gTextEffectSpriteRenderer = nullptr;
  record->numSpritePos.clear();

  container->SetActive(true);
  SetActive(ratingContainer, StoredSettings::IsShowRatingStatus());
  SetActive(comboContainer, StoredSettings::IsShowComboStatus());
  if (mainText) mainText->gameObject()->SetActive(StoredSettings::IsShowHUD());

  ShowOnly(textObject, sortingOrder);
  if (textObject) record->gTextEffectSpriteRenderer = textObject->GetComponent<SpriteRenderer>();
  if (mainText) mainText->text = text;
  LayOutCombo(comboText, sortingOrder);
  if (mainText) mainText->transform()->localScale = Vector3(0.5f, 0.5f, 0);

  Transform* effect = textObject ? textObject->transform() : nullptr;
  record->gTextEffPos = effect ? effect->localPosition.y : 0;
  for (auto& slot : numSprites) record->numSpritePos.push_back(slot ? slot->transform()->localPosition.y : 0);

  // The motion this picture played last, when all it moves stands where it
  // stood then, runs again; otherwise one is built from here.
  Motion* kept = nullptr;
  for (Motion& m : motions_.slots)
    if (m.textObject == textObject && m.sequence) kept = &m;
  if (kept && Fits(*kept, textObject) && kept->sequence->Replay()) {
    playing_ = kept->sequence;
    return;
  }
  if (!kept) {
    kept = &motions_.slots[0];
    for (Motion& m : motions_.slots)
      if (!m.sequence) {
        kept = &m;
        break;
      }
  }
  // The motion this slot held stops for good: a stopped one stays in the runner.
  if (kept->sequence && kept->sequence->IsActive()) kept->sequence->Kill(false);
  kept->textObject = textObject;
  kept->textRenderer = record->gTextEffectSpriteRenderer.get();
  kept->digits = numSprites.size();
  kept->withText = static_cast<bool>(mainText);
  kept->textY = record->gTextEffPos;
  kept->digitYs = record->numSpritePos;
  kept->sequence = BuildMotion(effect);
  playing_ = kept->sequence;
}

bool TextScoreBonusEffect::Fits(const Motion& m, GameObject* textObject) const {
  const PlayRecord& r = record_;
  return m.textObject == textObject && m.textRenderer == r.gTextEffectSpriteRenderer.get() &&
         m.digits == numSprites.size() && m.withText == static_cast<bool>(mainText) && m.textY == r.gTextEffPos &&
         m.digitYs == r.numSpritePos;
}

SequencePtr TextScoreBonusEffect::BuildMotion(Transform* effect) {
  PlayRecord* record = &record_;
  auto sequence = Tweens::Sequence();
  sequence->SetId(this);
  sequence->SetKeptForReplay();
  if (effect) sequence->Append(Tweens::LocalMoveY(effect, record->gTextEffPos + 0.3f, 0.5f, false));
  for (size_t i = 0; i < numSprites.size(); ++i)
    if (numSprites[i])
      sequence->Join(Tweens::LocalMoveY(numSprites[i]->transform(), record->numSpritePos[i] + 0.3f, 0.2f, false));
  if (effect) sequence->Append(Tweens::LocalMoveY(effect, record->gTextEffPos + 0.2f, 0.3f, false));
  if (record->gTextEffectSpriteRenderer) sequence->Join(Tweens::Fade(record->gTextEffectSpriteRenderer.get(), 0, 0.5f));
  for (size_t i = 0; i < numSprites.size(); ++i) {
    if (!numSprites[i]) continue;
    sequence->Join(Tweens::LocalMoveY(numSprites[i]->transform(), record->numSpritePos[i] + 0.2f, 0.3f, false));
    sequence->Join(Tweens::Fade(numSprites[i].get(), 0, 0.5f));
  }
  if (mainText) sequence->Join(Tweens::Fade(mainText.get(), 0, 0.5f));
  // Killed with this copy (OnDestroy), so the step may hold it plainly.
  sequence->OnComplete([this] { CompletePlay(record_); });
  return sequence;
}

void TextScoreBonusEffect::EndNow() {
  if (!container || !container->activeSelf()) return;
  StopPlaying();
  CompletePlay(record_);
}

void TextScoreBonusEffect::StopPlaying() {
  if (!playing_ || !playing_->IsActive() || playing_->IsIdle()) return;
  // Every motion is kept for replay: it goes idle, not killed, so the next
  // hit plays it again. Dense hits cut every text short, and a killed motion
  // would be built anew at each; a paused one would stay in the runner.
  playing_->Stop();
}

void TextScoreBonusEffect::CompletePlay(const PlayRecord& record) {
  SetActive(container, false);
  if (record.gTextEffect) SetLocalY(record.gTextEffect->transform(), record.gTextEffPos);
  if (record.gTextEffectSpriteRenderer) record.gTextEffectSpriteRenderer->color.a = 1;
  // A slot added after the play started has no recorded start: it stays.
  for (size_t i = 0; i < numSprites.size() && i < record.numSpritePos.size(); ++i) {
    if (!numSprites[i]) continue;
    SetLocalY(numSprites[i]->transform(), record.numSpritePos[i]);
    numSprites[i]->color.a = 1;
  }
  if (mainText) mainText->color.a = 1;
  // Placed directly in a scene, the pop-up has no pool to go back to.
  if (SceneObjectPool* owner = pool.get()) owner->Return(gameObject());
}

void TextScoreBonusEffect::PlayTextEffect(GameObject* textObject, const std::string& text, Color color,
                                          int sortingOrder) {
  Ref<GameObject> shown = textObject;
  ShowOnly(textObject, sortingOrder);
  if (!mainText) return;
  mainText->text = text;
  mainText->color = color;
  Tweens::Kill(mainText.get(), false);
  mainText->transform()->localScale = Vector3(0.5f, 0.5f, 0);
  auto sequence = Tweens::Sequence();
  sequence->SetId(mainText.get());
  sequence->Append(Tweens::Scale(mainText->transform(), Vector3(1, 1, 1), 0.1f));
  sequence->AppendInterval(0.5f);
  sequence->Append(Tweens::Fade(mainText.get(), 0, 0.4f));
  sequence->OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}

void TextScoreBonusEffect::Preview() {
  SetActive(container, true);
  SetActive(gTextPerfect, true);
  if (gTextPerfect)
    if (auto* r = gTextPerfect->GetComponent<SpriteRenderer>()) r->sortingOrder = 200;
  for (int i = static_cast<int>(numSprites.size()) - 1; i >= 0; --i) {
    SpriteRenderer* slot = numSprites[i].get();
    if (slot == nullptr) continue;
    slot->gameObject()->SetActive(true);
    if (i < static_cast<int>(numSpritesSource.size())) slot->sprite = numSpritesSource[i];
    slot->sortingOrder = 200;
  }
}

}  // namespace game
