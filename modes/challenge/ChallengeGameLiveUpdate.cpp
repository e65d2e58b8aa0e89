/*
 * Keeps the goal's text in step with the play. Start registers the component with the activity
 * centre, builds a label if it has none, and fills it from an empty record. From then on Handle
 * rewrites the text from the record carried by each live update, until destruction withdraws the
 * registration.
 */
#include "modes/challenge/ChallengeGameLiveUpdate.h"

#include "core/play/controller/GameController.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/text/Guid.h"
#include "online/play/MatchRecorder.h"
#include "progression/activities/ChallengeLiveUpdateActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/GameActivityCenter.h"

namespace game {

namespace {
// With no goal being played the text is empty, so callers need no check of their own.
std::string LiveGoalText(const MatchRecorder& record) {
  const ChallengeAchievementPtr& goal = BaseChallenge::PlayingChallengeAchievement();
  return goal ? goal->DescribeResult(record) : std::string();
}
}  // namespace

ChallengeGameLiveUpdate::ChallengeGameLiveUpdate() : handlerId_(engine::Guid::NewGuid().ToString()) {}

// A copy shares the label and the play but draws a new id, so the two handlers never answer to the
// same Id().
ChallengeGameLiveUpdate::ChallengeGameLiveUpdate(const ChallengeGameLiveUpdate& other)
    : engine::Behaviour(other),
      GameActivityHandler(other),
      txtChallengeGameInformation(other.txtChallengeGameInformation),
      play(other.play),
      handlerId_(engine::Guid::NewGuid().ToString()) {}

std::unique_ptr<engine::Component> ChallengeGameLiveUpdate::Clone() const {
  return engine::detail::TrackedCopy<ChallengeGameLiveUpdate>(*this);
}

const HandlesActivitiesAttribute& ChallengeGameLiveUpdate::HandledActivities() const {
  static const HandlesActivitiesAttribute kinds{{"ChallengeLiveUpdateActivity"}};
  return kinds;
}

void ChallengeGameLiveUpdate::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(this);
  if (!txtChallengeGameInformation)
    if (GameController* gc = play.get(); gc && gc->Wiring().hudContainer) {
      // Below the time bar and the version line, on the left.
      engine::Text* text = AddLabel(gc->Wiring().hudContainer->transform(), "txtChallengeGameInformation", "", 24,
                                    engine::TextAnchor::UpperLeft, PanelColors::lavender, true);
      PlaceRect(text->gameObject(), {0, 1}, {0, 1}, {0, 1}, {24, -205}, {460, 120});
      txtChallengeGameInformation = text;
    }
  if (engine::Text* t = txtChallengeGameInformation.get())
    t->text = LiveGoalText(*ChallengeLiveUpdateData::CreateEmpty()->MatchRecord());
}

void ChallengeGameLiveUpdate::Dispose() {
  // The centre was handed this object's own pointer, so the registration has to end with the
  // component.
  if (GameActivityCenter* center = GameActivityCenter::Existing()) center->Unregister(this);
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<GameActivity>& activity) {
  // A null activity or one of another type casts to null; like an update without data or record,
  // it leaves the last text standing.
  const auto* update = dynamic_cast<const ChallengeLiveUpdateActivity*>(activity.get());
  const auto data = update ? update->GetData() : nullptr;
  if (!data || !data->MatchRecord()) return;
  if (engine::Text* t = txtChallengeGameInformation.get()) t->text = LiveGoalText(*data->MatchRecord());
}

void ChallengeGameLiveUpdate::RemapRefs(const engine::RefRemap& remap) {
  remap(txtChallengeGameInformation);
  remap(play);
}

}  // namespace game
