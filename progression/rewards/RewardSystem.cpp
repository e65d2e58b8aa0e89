/*
 * Grants rewards, records once-only claims and shows what was received one notice at a time. Grant
 * passes a reward to the method for its kind, which writes the player's data and queues a notice;
 * the settings are then saved and the popup is asked for. Claim writes its mark before granting,
 * while a pending claim stores mark and rewards first and grants them in FinishPendingClaim, if
 * need be after a restart. ShowRewardReceivedPopup empties the shared queue, called again by the
 * popup's Hide and by Update when a wait is over.
 */
#include "progression/rewards/RewardSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/config/LevelModes.h"
#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "core/timing/SongClock.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "misc/ads/BannerArea.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/economy/RandomPick.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/SongListServices.h"

namespace game {

using engine::Settings;

namespace {

// The values of CUSTOM_MAP_OR_SONG_ENABLE as Grant reads them: with 1 a background reward gives a
// background and a music reward gives music, with 2 both give a background, with 3 both give
// music. With another value neither gives anything.
constexpr int kMapEnableAll = 1, kMapEnable = 2, kSongEnable = 3;

// A song's or week's name placed into a notice stays on one line ("Echo
// Bloom", not "Echo" at a line's end and "Bloom" under it): its spaces become
// no-break ones. A name longer than a notice's line may break as words do.
constexpr size_t kWholeNameLength = 20;

// The length is counted in bytes, so accented letters use up the 20 sooner. "Echo Bloom" has 10,
// passes, and comes back as 11, since a no-break space takes two bytes in UTF-8.
std::string WholeName(const std::string& name) {
  if (name.size() > kWholeNameLength) return name;
  std::string whole;
  for (char c : name) whole += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
  return whole;
}

// The sentence is looked up with {0} still in it, because the text itself is the translation key;
// a name put in first would make a different key for each song. Without a translator the text is
// used as given.
std::string RewardTranslated(const std::string& text, const std::string& value) {
  TextTranslator* t = TextTranslator::Instance();
  const std::string translated = t ? t->GetCurrentLanguageTextByContentDefault(text) : text;
  return engine::Format(translated, WholeName(value));
}

// The one element matching the special id, else up to Num candidates at random.
template <class Rec, class Match, class Candidate>
std::vector<std::shared_ptr<Rec>> RewardChoose(const std::vector<std::shared_ptr<Rec>>& source, const IReward& reward,
                                               Match match, Candidate candidate) {
  // A named element is returned without asking candidate, so it may be one the player already has,
  // and Num plays no part.
  const std::string& special = reward.SpecialRewardId();
  if (!special.empty())
    for (const auto& r : source)
      if (r && match(*r, special)) return {r};
  // Reached with no special id, or with one that matches nothing.
  std::vector<std::shared_ptr<Rec>> candidates;
  for (const auto& r : source)
    if (r && candidate(*r)) candidates.push_back(r);
  return RandomPick::TakeRandom(candidates, reward.Num());
}

// Locked, offered to advertising and not a "default-" thing.
bool RewardUnlockable(const CharacterResource& r, const std::string& prefix) {
  // The text "default-" rules an id out wherever it stands in it, not only at the start.
  return !PlayerDataStore::IsResourceUnlocked(prefix, r.Id()) && r.canUnlockByAds &&
         r.Id().find("default-") == std::string::npos;
}

// The form in which a pending claim's rewards wait on disk: Write makes an array of objects under
// the names RewardData reads, and Read brings them back through RewardData::FromNode. A name
// changed on one side only would lose that field for claims already stored.
struct RewardPendingRecord {
  static nlohmann::json Write(const RewardRefs& rewards) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : rewards) {
      if (!r) continue;
      // Description() is already in the language of the moment, and the list of languages is not
      // written, so a claim finished after a restart shows the text in the language it was stored
      // in.
      nlohmann::json entry = {{"id", r->Id()},
                              {"rewardType", static_cast<int>(r->RewardType())},
                              {"num", r->Num()},
                              {"title", r->Title()},
                              {"description", r->Description()},
                              {"specialRewardId", r->SpecialRewardId()}};
      // Only a RewardData knows its picture's path; another kind of IReward is stored without one.
      if (const auto* data = dynamic_cast<const RewardData*>(r.get()); data && !data->iconPath.empty())
        entry["icon"] = data->iconPath;
      list.push_back(std::move(entry));
    }
    return list;
  }
  static RewardRefs Read(const std::string& text) {
    RewardRefs out;
    auto doc = engine::Json::Parse(text);
    if (!doc || !doc->IsArray()) return out;
    for (const engine::JsonNode& node : *doc) {
      if (!node.IsObject()) continue;
      auto reward = RewardData::FromNode(node);
      if (!reward) continue;
      // Coins carry the coin picture the screens draw in code.
      if (!reward->icon && reward->rewardType == RewardKind::GET_COIN)
        reward->icon = PanelPictures::IconSprite(PanelPictures::Icon::Coin);
      out.push_back(std::move(reward));
    }
    return out;
  }
};

// Reads the index of waiting claims, a JSON array of marks in the order they were begun. Each
// claim's rewards lie under a key of their own, and the index is what tells FinishAllPendingClaims
// which keys to look for.
std::vector<std::string> RewardReadMarks() {
  std::vector<std::string> marks;
  const std::string text = Settings::GetString(RewardSystem::kPendingIndexKey);
  if (text.empty()) return marks;
  auto doc = engine::Json::Parse(text);
  if (!doc || !doc->IsArray()) {
    engine::Debug::LogWarning("The waiting reward claims do not read; they are dropped");
    return marks;
  }
  for (const engine::JsonNode& m : *doc)
    if (m.IsString()) marks.push_back(m.Value());
  return marks;
}

// An empty list removes the key instead of storing an empty array, so the key exists only while
// marks are listed.
void RewardWriteMarks(const std::vector<std::string>& marks) {
  if (marks.empty()) Settings::DeleteKey(RewardSystem::kPendingIndexKey);
  else Settings::SetString(RewardSystem::kPendingIndexKey, nlohmann::json(marks).dump());
}

}  // namespace

// Gives the live system or makes one, registering the templates first if need be. Should the
// template yield no RewardSystem, a bare object gets the component, so the caller receives a
// system either way.
RewardSystem* RewardSystem::ins() {
  if (RewardSystem* live = instance.get()) return live;
  if (!engine::Templates::Has(kTemplatePath)) RewardReceivedPopup::RegisterTemplates();
  engine::GameObject* source = engine::Templates::Get(kTemplatePath);
  engine::GameObject* copy = source ? engine::Object::Instantiate(source) : nullptr;
  RewardSystem* system = copy ? copy->GetComponent<RewardSystem>() : nullptr;
  if (!system) {
    copy = engine::GameObject::Create("RewardSystem");
    system = copy->AddComponent<RewardSystem>();
  }
  instance = system;
  copy->transform()->localPosition = engine::Vector3(0, 0, 0);
  copy->transform()->localScale = engine::Vector3(1, 1, 1);
  // Queued notices, rewards of pending claims and the waiting flag live in this object, so it has
  // to outlast a change of scene.
  engine::Object::DontDestroyOnLoad(copy);
  return system;
}

void RewardSystem::OnDestroy() {
  // Another copy being destroyed must not clear the reference to the live one.
  if (instance.get() == this) instance = nullptr;
}

// ---------------------------------------------------------------- grants

void RewardSystem::Step(GrantStep step) {
  if (onGrantStep) onGrantStep(step);
  else engine::Debug::LogError("RewardSystem::onGrantStep is not installed");
}

void RewardSystem::TraceGrantStep(GrantStep step) {
  // Picked by the step's number, so the names must stay in the order of GrantStep, and a new step
  // needs its name here.
  static constexpr const char* kNames[] = {"marked", "effects written", "before save", "saved", "pending saved"};
  DebugLogger::LogInfo(std::string("Grant step: ") + kNames[static_cast<int>(step)]);
}

// Applies the rewards in list order, skipping null ones. It neither saves nor shows anything; the
// callers do that once for the whole list.
void RewardSystem::GrantAll(const RewardRefs& rewards) {
  // Notices still waiting from an earlier grant stay queued ahead of these.
  for (const auto& r : rewards)
    if (r) Grant(*r);
}

void RewardSystem::HandleReceivedReward(const std::shared_ptr<IReward>& reward) { HandleReceivedRewards({reward}); }

void RewardSystem::ClaimReward(const std::shared_ptr<RewardData>& reward) { HandleReceivedReward(reward); }

// The save comes after the last effect and before the popup, so what the popup announces has
// already been saved. The same save takes along what the caller wrote before: Claim's mark, or the
// removal of a finished pending record.
void RewardSystem::HandleReceivedRewards(const RewardRefs& rewards) {
  GrantAll(rewards);
  Step(GrantStep::EffectsWritten);
  Step(GrantStep::BeforeSave);
  Settings::Save();
  Step(GrantStep::Saved);
  ShowRewardReceivedPopup();
}

bool RewardSystem::HasPendingClaim(const std::string& mark) {
  return Settings::HasKey(std::string(kPendingPrefix) + mark);
}

// A plain mark is claimed once its number is above 0. A mark such as "bonus#7" is claimed while
// the key "bonus" holds "7"; claiming "bonus#8" replaces that, so the key remembers only the
// latest value. A claim still pending counts as claimed even if its key has since moved on to
// another value.
bool RewardSystem::IsClaimed(const std::string& mark) {
  if (HasPendingClaim(mark)) return true;
  const size_t hash = mark.find('#');
  if (hash != std::string::npos) return Settings::GetString(mark.substr(0, hash)) == mark.substr(hash + 1);
  return Settings::GetInt(mark, 0) > 0;
}

// Must split at the first '#' just as IsClaimed does, or a written mark would not be found again.
// Saving is left to the caller.
void RewardSystem::SetMark(const std::string& mark) {
  const size_t hash = mark.find('#');
  if (hash != std::string::npos) Settings::SetString(mark.substr(0, hash), mark.substr(hash + 1));
  else Settings::SetInt(mark, 1);
}

// An empty or already claimed mark returns false before anything is written. Otherwise the mark,
// the caller's alsoWrite and the effects all come before one save. alsoWrite runs only for an
// accepted claim, so data that belongs with the mark goes there.
bool RewardSystem::Claim(const std::string& mark, const RewardRefs& rewards, const AlsoWrite& alsoWrite, Show show) {
  if (mark.empty() || IsClaimed(mark)) return false;
  SetMark(mark);
  Step(GrantStep::Marked);
  if (alsoWrite) alsoWrite();
  if (show == Show::Popup) {
    HandleReceivedRewards(rewards);
    return true;
  }
  // Without a popup the notices of this grant are cut off again: with 2 waiting and 3 added, the
  // resize leaves the first 2. This holds only as long as grants append to the end of the queue.
  const size_t queued = notices.size();
  GrantAll(rewards);
  notices.resize(queued);
  Step(GrantStep::EffectsWritten);
  Step(GrantStep::BeforeSave);
  Settings::Save();
  Step(GrantStep::Saved);
  return true;
}

// Takes the mark now and leaves the granting to FinishPendingClaim. Mark, record and index entry
// go into one save, so a run that stops after it leaves a claim the next run can finish.
bool RewardSystem::BeginPendingClaim(const std::string& mark, const RewardRefs& rewards, const AlsoWrite& alsoWrite) {
  if (mark.empty() || IsClaimed(mark)) return false;
  SetMark(mark);
  Step(GrantStep::Marked);
  if (alsoWrite) alsoWrite();
  Settings::SetString(std::string(kPendingPrefix) + mark, RewardPendingRecord::Write(rewards).dump());
  std::vector<std::string> marks = RewardReadMarks();
  marks.push_back(mark);
  RewardWriteMarks(marks);
  // The reward objects themselves are kept for this run, because the stored record cannot hold
  // everything, such as an icon made in code.
  waiting_[mark] = rewards;
  Step(GrantStep::BeforeSave);
  Settings::Save();
  Step(GrantStep::PendingSaved);
  return true;
}

// Without a stored record it returns false, so a second call for the same mark grants nothing.
bool RewardSystem::FinishPendingClaim(const std::string& mark) {
  const std::string key = std::string(kPendingPrefix) + mark;
  if (!Settings::HasKey(key)) return false;
  RewardRefs rewards;
  // Rewards kept in memory come first; the stored text serves a claim begun in an earlier run.
  if (auto kept = waiting_.find(mark); kept != waiting_.end()) {
    rewards = std::move(kept->second);
    waiting_.erase(kept);
  } else {
    rewards = RewardPendingRecord::Read(Settings::GetString(key));
  }
  // Record and index entry are removed before the grant, so the save inside HandleReceivedRewards
  // covers both the removal and the effects. A save in between could store the one without the
  // other.
  Settings::DeleteKey(key);
  std::vector<std::string> marks = RewardReadMarks();
  std::erase(marks, mark);
  RewardWriteMarks(marks);
  HandleReceivedRewards(rewards);
  return true;
}

int RewardSystem::FinishAllPendingClaims() {
  int finished = 0;
  // The loop walks a list of its own, since each finished claim rewrites the stored index.
  for (const std::string& mark : RewardReadMarks())
    if (FinishPendingClaim(mark)) ++finished;
  // An index naming no record (or not reading) is dropped.
  if (Settings::HasKey(kPendingIndexKey) && RewardReadMarks().empty()) {
    Settings::DeleteKey(kPendingIndexKey);
    Settings::Save();
  }
  return finished;
}

std::vector<std::string> RewardSystem::PendingMarks() { return RewardReadMarks(); }

// The methods called here change the player's data and queue notices but do not save, so Grant has
// to be followed by Settings::Save, as its callers see to.
void RewardSystem::Grant(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardKind::UNLOCK_CHARACTER_HERO: return UnlockCharacters(reward, CharacterResourceCollection::HERO_PREFIX);
    case RewardKind::UNLOCK_CHARACTER_PARTNER:
      return UnlockCharacters(reward, CharacterResourceCollection::PARTNER_PREFIX);
    case RewardKind::UNLOCK_CHARACTER_OP: return UnlockCharacters(reward, CharacterResourceCollection::OP_PREFIX);
    case RewardKind::UNLOCK_NOTE: return UnlockNotes(reward);
    case RewardKind::UNLOCK_BACKGROUND:
    case RewardKind::UNLOCK_MUSIC_SONG: {
      const int setting = GameConfig::CUSTOM_MAP_OR_SONG_ENABLE;
      const bool backgroundKind = reward.RewardType() == RewardKind::UNLOCK_BACKGROUND;
      if (setting == kMapEnableAll) return UnlockSongs(reward, !backgroundKind);
      if (setting == kMapEnable) return UnlockSongs(reward, false);
      if (setting == kSongEnable) return UnlockSongs(reward, true);
      return;
    }
    case RewardKind::GET_COIN: return AddCoins(reward);
    case RewardKind::GET_ITEM: return AddItems(reward);
    case RewardKind::UNLOCK_TOUCH_EFFECT:
    case RewardKind::UNLOCK_COMBO_TEXT:
    case RewardKind::UNLOCK_HEALTH_BAR: return UnlockCustomObjects(reward, reward.RewardType());
    case RewardKind::UNLOCK_WEEK: return UnlockWeeks(reward);
    default: return;  // the song-unlocking kinds grant nothing
  }
}

// The prefix does two jobs: it picks the collection and is the key under which the unlock is
// stored. A prefix that is neither the hero's nor the partner's means the opponents. Without a
// collection nothing is granted and no notice appears.
void RewardSystem::UnlockCharacters(const IReward& reward, const std::string& prefix) {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  const std::shared_ptr<CharacterResourceCollection>& collection =
      prefix == CharacterResourceCollection::HERO_PREFIX      ? selected.heroes
      : prefix == CharacterResourceCollection::PARTNER_PREFIX ? selected.partners
                                                              : selected.opponents;
  if (!collection) return;
  const auto chosen = RewardChoose(
      collection->characterResources, reward,
      [](const CharacterResource& r, const std::string& id) { return r.Id() == id; },
      [&](const CharacterResource& r) {
        // The default hero counts as owned whatever the store says, so a random pick cannot spend
        // the reward on it.
        const bool owned =
            prefix == CharacterResourceCollection::HERO_PREFIX && r.Id() == CharacterResourceCollection::DEFAULT_HERO;
        return !owned && RewardUnlockable(r, prefix);
      });
  for (const auto& c : chosen) {
    PlayerDataStore::SetResourceUnlocked(prefix, c->Id(), 1);
    DebugLogger::LogInfo("REWARD UNLOCK character :: " + prefix + " -- " + c->Id());
    // Only the picture is filled in: the popup shows this kind without any text.
    notices.push_back({reward.RewardType(), c->Icon(), {}, {}, {}});
  }
}

void RewardSystem::UnlockNotes(const IReward& reward) {
  const auto collection = SelectedNoteResource::Instance().NoteCollection();
  if (!collection) return;
  const auto chosen = RewardChoose(
      collection->listNotesThemeData, reward,
      [](const NoteThemeDataResource& r, const std::string& id) { return r.Id() == id; },
      [](const NoteThemeDataResource& r) { return RewardUnlockable(r, "NOTE-"); });
  for (const auto& n : chosen) {
    PlayerDataStore::SetResourceUnlocked("NOTE-", n->Id(), 1);
    DebugLogger::LogInfo("REWARD UNLOCK NOTE :: " + n->Id());
    notices.push_back({reward.RewardType(), n->iconSprite, {}, {}, {}});
  }
}

// The three collections are fetched from different holders, so take copies their entries into one
// list for a common choice. A missing collection ends the grant, while an empty one simply offers
// nothing. A kind other than touch effect or combo text is handled as a health bar.
void RewardSystem::UnlockCustomObjects(const IReward& reward, RewardKind kind) {
  std::vector<std::shared_ptr<CharacterResource>> source;
  auto take = [&source](const auto& collection) {
    if (!collection) return false;
    for (const auto& r : collection->Collection()) source.push_back(r);
    return true;
  };
  std::string prefix, line;
  bool found = false;
  if (kind == RewardKind::UNLOCK_TOUCH_EFFECT) {
    found = take(SelectedTouchEffectResource::Instance().touchEffectCollection);
    prefix = "toucheffect-";
    line = "REWARD UNLOCK TOUCH EFFECT :: ";
  } else if (kind == RewardKind::UNLOCK_COMBO_TEXT) {
    found = take(SelectedComboTextResource::Instance().comboTextCollection);
    prefix = "combotext-";
    line = "REWARD UNLOCK COMBO TEXT :: ";
  } else {
    found = take(SelectedHealthBarResource::Instance().healthBarCollection);
    prefix = "healthbar-";
    line = "REWARD UNLOCK HEALTH BAR :: ";
  }
  if (!found) return;
  const auto chosen = RewardChoose(
      source, reward, [](const CharacterResource& r, const std::string& id) { return r.Id() == id; },
      [&](const CharacterResource& r) { return RewardUnlockable(r, prefix); });
  for (const auto& r : chosen) {
    PlayerDataStore::SetResourceUnlocked(prefix, r->Id(), 1);
    DebugLogger::LogInfo(line + r->Id());
    notices.push_back({reward.RewardType(), r->Icon(), {}, {}, {}});
  }
}

// Gives music or backgrounds from the same song list, so it needs a LevelController with its song
// data; without them nothing is granted and no notice is queued.
void RewardSystem::UnlockSongs(const IReward& reward, bool music) {
  LevelController* level = LevelController::ins;
  if (!level || !level->songData) return;
  const std::string prefix = music ? "SONG-" : "MAP-";
  // Music named by an id that matches nothing falls back to background songs only.
  const bool anySong = music && reward.SpecialRewardId().empty();
  const auto chosen = RewardChoose(
      level->songData->listSong, reward,
      [](const Song& s, const std::string& id) { return s.isSelectBackground && s.id == id; },
      [&](const Song& s) {
        // The two kinds are stored under different prefixes, so a song whose music is unlocked can
        // still be given as a background.
        if (PlayerDataStore::IsResourceUnlocked(prefix, s.id)) return false;
        if (music) return anySong || s.isSelectBackground;
        // The "default-" songs are kept out for backgrounds only; music may pick them.
        return s.isSelectBackground && s.id.find("default-") == std::string::npos;
      });
  for (const auto& s : chosen) {
    PlayerDataStore::SetResourceUnlocked(prefix, s->id, 1);
    DebugLogger::LogInfo((music ? "REWARD UNLOCK Music Song :: " : "REWARD UNLOCK Background :: ") + s->id);
    const char* text =
        music ? "You are unlocked the custom music of song: {0}" : "You are unlocked the background of song: {0}";
    notices.push_back({reward.RewardType(), nullptr, RewardTranslated(text, s->songName), {}, {}});
  }
}

void RewardSystem::UnlockWeeks(const IReward& reward) {
  LevelController* level = LevelController::ins;
  if (!level) return;
  // RewardChoose works on shared pointers while the level holds its weeks by value, hence the
  // copies. They are only read; the unlock goes to the store by weekId.
  std::vector<std::shared_ptr<WeekInfo>> weeks;
  for (const WeekInfo& w : level->weeksInfo) weeks.push_back(std::make_shared<WeekInfo>(w));
  const auto chosen = RewardChoose(
      weeks, reward, [](const WeekInfo& w, const std::string& id) { return w.weekId == id; },
      [&](const WeekInfo& w) { return !level->IsWeekUnlocked(GameMode::StoryMode, w.week); });
  for (const auto& w : chosen) {
    PlayerDataStore::SetWeekUnlocked(GameMode::StoryMode, w->weekId, 1);
    DebugLogger::LogInfo("REWARD UNLOCK WEEK :: " + w->weekId);
    notices.push_back(
        {reward.RewardType(), nullptr, RewardTranslated("You are unlocked the week {0}", w->weekName), {}, {}});
  }
}

void RewardSystem::AddCoins(const IReward& reward) {
  PlayerDataStore::AddPlayerCoin(reward.Num());
  // Comes after the store has the new sum, so that a display reading it shows the coins just
  // added.
  SongListServices::UpdatePlayerCoin();
  notices.push_back({reward.RewardType(), reward.Icon(), {}, "x" + std::to_string(reward.Num()), {}});
}

void RewardSystem::AddItems(const IReward& reward) {
  // The special id names the item; a reward without one is itself the item, under its own id.
  const std::string& itemId = reward.SpecialRewardId().empty() ? reward.Id() : reward.SpecialRewardId();
  PlayerDataStore::AddGachaItem(itemId, reward.Num());
  notices.push_back({reward.RewardType(), reward.Icon(), {}, "x" + std::to_string(reward.Num()), reward.Description()});
  if (refreshGachaDisplays) refreshGachaDisplays();
}

// ---------------------------------------------------------------- popup

void RewardSystem::ShowRewardReceivedPopup() {
  if (notices.empty()) return;
  if (PopupMustWait()) {
    // The queue stays untouched, and Update calls again once the wait is over.
    popupWaitsForPlay_ = true;
    return;
  }
  // One notice at a time: closing the shown one brings the next.
  if (PopupShowing()) return;
  // Moved out before the erase, which destroys the element. Taking it off the queue at showing
  // time means that the call made on closing finds the next notice in front.
  RewardNotice notice = std::move(notices.front());
  notices.erase(notices.begin());
  RewardReceivedPopup* popup = GetRewardReceivedPopup();
  if (!popup) return;
  // The form follows the kind: backgrounds, music and weeks have a sentence, coins and items a
  // picture with a count such as "x5", and the rest a picture alone.
  switch (notice.kind) {
    case RewardKind::UNLOCK_BACKGROUND:
    case RewardKind::UNLOCK_MUSIC_SONG:
    case RewardKind::UNLOCK_WEEK: popup->ShowRewardPopup(notice.message); break;
    case RewardKind::GET_COIN:
    case RewardKind::GET_ITEM: popup->ShowRewardPopup(notice.image, notice.amountText, notice.detailText); break;
    default: popup->ShowRewardPopup(notice.image, "", ""); break;
  }
}

bool RewardSystem::PopupMustWait() {
  // Over a running play it would cover the notes; over the achievements'
  // cards, what the player just earned.
  return engine::Dependencies::InActiveScene<SongClock>() != nullptr ||
         engine::Object::FindObjectOfType<AchievementNotificationController>();
}

// Both popups are asked, since the screen may have turned after one was shown. Hide has to switch
// its popup off before it asks for the next notice, or this would still answer true.
bool RewardSystem::PopupShowing() {
  for (engine::Ref<RewardReceivedPopup>* field : {&rewardReceivedPopup, &rewardReceivedLandscapePopup})
    if (RewardReceivedPopup* popup = field->get(); popup && popup->gameObject()->activeSelf()) return true;
  return false;
}

void RewardSystem::Update() {
  // The flag is tested first, so the scene is searched only while a notice is held back.
  if (!popupWaitsForPlay_ || PopupMustWait()) return;
  popupWaitsForPlay_ = false;
  ShowRewardReceivedPopup();
}

// Each orientation has a popup of its own, made when first needed and kept in its field for later
// notices.
RewardReceivedPopup* RewardSystem::GetRewardReceivedPopup() {
  const engine::ScreenOrientation o = engine::Screen::orientation();
  const bool landscape =
      o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
  engine::Ref<RewardReceivedPopup>& field = landscape ? rewardReceivedLandscapePopup : rewardReceivedPopup;
  if (RewardReceivedPopup* live = field.get()) return live;
  // One path stands for both popups, as they are registered together.
  if (!engine::Templates::Has(kPopupPath)) RewardReceivedPopup::RegisterTemplates();
  engine::GameObject* source = engine::Templates::Get(landscape ? kLandscapePopupPath : kPopupPath);
  if (!source) return nullptr;
  engine::Transform* parent = transform();
  // A system made without the template has no "Area", and its popups then go directly under it.
  if (engine::Transform* area = transform()->Find("Area")) parent = area;
  engine::GameObject* copy = engine::Object::Instantiate(source, parent);
  RewardReceivedPopup* popup = copy ? copy->GetComponent<RewardReceivedPopup>() : nullptr;
  if (!popup) return nullptr;
  copy->name = landscape ? "RewardReceivedLandscapePopup" : "RewardReceivedPopup";
  // Its card stands above the advertising banner, as the other popups' do.
  BannerArea::StandAbove(copy, "RewardDock");
  copy->transform()->localPosition = engine::Vector3(0, 0, 0);
  copy->transform()->localScale = engine::Vector3(1, 1, 1);
  field = popup;
  return popup;
}

engine::Routine RewardSystem::CheckAndDownloadResources(std::function<void()> callback) {
  if (resourcesChecked) {
    if (callback) callback();
    co_return;
  }
  // Set before the first wait, so a later call starts no second download and has its callback run
  // at once.
  resourcesChecked = true;
  SceneLoading* loading = SceneLoading::Instance();
  if (loading) {
    loading->StartLoading();
    TextTranslator* t = TextTranslator::Instance();
    loading->ShowCustomLoadingText(t ? t->GetCurrentLanguageTextByContentDefault("Downloading data")
                                     : std::string("Downloading data"));
  }
  co_await engine::EndOfFrame();
  // Steps a load routine to its end, waiting on each step that carries no value. The routine is
  // taken by value so that it lives in the coroutine's own frame across the waits.
  auto drain = [](LoadRoutine routine) -> engine::Routine {
    while (routine.MoveNext())
      if (!routine.HasValue()) {
        engine::Wait step = routine.Current();
        co_await step;
      }
  };
  co_await drain(SelectedCharacterResource::Instance().DownloadResourceManagerCor());
  co_await drain(SelectedHealthBarResource::Instance().DownloadCollectionCor());
  co_await drain(SelectedNoteResource::Instance().DownloadCollectionCor());
  co_await drain(SelectedTouchEffectResource::Instance().DownloadCollectionCor());
  co_await drain(SelectedComboTextResource::Instance().DownloadCollectionCor());
  co_await drain(SelectedCountDownStartGameResource::Instance().DownloadCollectionCor());
  if (callback) callback();
  // Looked up anew, because the loading screen may have gone during the waits; the pointer taken
  // before them is not used again.
  if (SceneLoading* still = SceneLoading::instance.get()) still->EndLoading();
  (void)loading;
}

}  // namespace game
