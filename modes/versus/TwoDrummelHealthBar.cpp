/*
 * Draws the balance between the two players' scores. Each UpdateBar call takes the first player's
 * share, starts the fill and the icon slider towards it, picks the characters' pictures and writes
 * the scores. The multipliers come separately through UpdateScoreRatioText. Start reads
 * isSelectPlayer1 once, so the choice must be set before it runs.
 */
#include "modes/versus/TwoDrummelHealthBar.h"

#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/tweens/WidgetTweens.h"
#include "modes/versus/TwoDrummelGamePlay.h"
#include "ui/helpers/UIUtility.h"

namespace game {

namespace {
constexpr float kVersusBarTweenSeconds = 0.5f;
}

void TwoDrummelHealthBar::Start() {
  UpdateHealthText(0, 0);
  if (!isSelectPlayer1) return;
  // The scene stands for player 1 on the opponent's side: otherwise the bar
  // turns over, and its texts turn back so they stay readable.
  const Vector3 e = transform()->localRotation.eulerAngles();
  // The half turn about x swaps above and below: a text 80 units over the bar's middle ends 80
  // units under it.
  transform()->localRotation = Quaternion::Euler(180, e.y, e.z);
  for (const Ref<Text>& t : {txtOpponentHealth, txtPlayerHealth, txtOpponentScoreRatio, txtPlayerScoreRatio})
    if (Text* text = t.get()) text->transform()->localRotation = Quaternion::Euler(0, 180, 0);
}

void TwoDrummelHealthBar::UpdateBar(const ITwoDrummelGamePlay& gamePlay, const MapData* map) {
  const int a = gamePlay.FirstPlayer().Score(), b = gamePlay.SecondPlayer().Score();
  const float x = TwoDrummelGamePlay::ScoreShare(a, b);
  // Holds the target at once, while the fill and slider still move towards it.
  shownShare = x;
  if (Image* fill = fillImage.get()) Tweens::FillAmount(fill, 1 - x, kVersusBarTweenSeconds);
  if (Slider* slider = iconSlider.get()) Tweens::Value(slider, x, kVersusBarTweenSeconds);
  if (!map || !myIcon || !opIcon) return;
  const Character* my = map->myPlayer.get();
  const Character* op = map->opPlayer.get();
  // Scores of 300 and 100 give a share of 0.75: the fill goes to 0.25 and the opponent's icon
  // changes, as both limits are inclusive. The usual icon returns once the share leaves the limit.
  if (my) myIcon->sprite = x <= 0.25f ? my->iconDie : my->icon;
  if (op) opIcon->sprite = x >= 0.75f ? op->iconDie : op->icon;
  UIUtility::FitHeightToSprite(myIcon.get());
  UIUtility::FitHeightToSprite(opIcon.get());
  UpdateHealthText(a, b);
}

void TwoDrummelHealthBar::UpdateHealthText(int firstScore, int secondScore) {
  if (Text* t = txtOpponentHealth.get()) t->text = engine::Format("{0}", secondScore);
  if (Text* t = txtPlayerHealth.get()) t->text = engine::Format("{0}", firstScore);
}

void TwoDrummelHealthBar::UpdateScoreRatioText(float firstMultiplier, float secondMultiplier) {
  if (Text* t = txtOpponentScoreRatio.get()) t->text = engine::Format("Score x{0}", secondMultiplier);
  if (Text* t = txtPlayerScoreRatio.get()) t->text = engine::Format("Score x{0}", firstMultiplier);
}

}  // namespace game
