/*
 * Runs a chart event's own listeners first, then picks the effect by trigger type and hands it to
 * the camera, the host, a stage character or a lyric display. Number texts pass through one parser
 * with a fallback per effect, so an empty or unreadable parameter still gives a usable value.
 * Characters and displays are looked up through the camera's map data at the moment of the event,
 * and a lookup that finds nothing ends in a log line or a quiet return.
 */
#include "core/play/camera/ChartEventEffects.h"

#include <algorithm>

#include "base/log/DebugLogger.h"
#include "core/stage/Character.h"
#include "engine/log/Debug.h"
#include "engine/text/Number.h"

namespace game {

namespace {

const char* SideName(CharacterType side) {
  switch (side) {
    case CharacterType::Hero: return "Hero";
    case CharacterType::Opponent: return "Opponent";
    case CharacterType::Partner: return "Partner";
  }
  return nullptr;
}

std::string SideText(CharacterType side) {
  const char* name = SideName(side);
  // A side outside the three named ones is logged as its number, since a string must not be built
  // from a null pointer.
  return name ? name : std::to_string(static_cast<int>(side));
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

float ChartEventEffects::ParseNumber(const std::string& text, float fallback) {
  if (text.empty()) return fallback;
  return Number::TryParseFloat(text, NumberStyle::Any).value_or(fallback);
}

// Listeners run before the effect, and a type without a case below reaches only them.
void ChartEventEffects::HandleEvent(NoteEventItem& item) {
  // Flash events light the screen; with splashes off only their listeners stay quiet.
  if (host_.IsShowNoteSplash() || (!Contains(item.noteTag, "Flash") && !Contains(item.noteTag, "flash")))
    item.onTrigger.Invoke();

  const std::string& p1 = item.mappingEventData1;
  const std::string& p2 = item.mappingEventData2;
  const std::string& p3 = item.mappingEventData3;
  switch (item.triggerType) {
    case EventTriggerType::Add_Camera_Zoom:
      // With the defaults the pulse takes 1.5% off the current camera size over one beat, then
      // returns with a duration of 0.
      camera_.AddCameraZoom(ParseNumber(p1, 0.015f), ParseNumber(p2, host_.timePerBeat()), ParseNumber(p3, 0));
      break;
    case EventTriggerType::Play_Animation: PlayAnimation(item); break;
    case EventTriggerType::Change_Character: ChangeCharacter(item); break;
    case EventTriggerType::Lyric: Lyric(item); break;
    case EventTriggerType::Screen_Shake: {
      ShakeAxes axes = host_.shakeAxes();
      camera_.ScreenShake(p1, p2, axes.position, axes.rotation, axes.scale);
      break;
    }
    case EventTriggerType::Change_Scroll_Speed: host_.ChangeScrollSpeed(ParseNumber(p1, 1), ParseNumber(p2, 0)); break;
    case EventTriggerType::Add_Map_Zoom: {
      float a = ParseNumber(p1, 0.015f);
      float b = ParseNumber(p2, 0.03f);
      // SetMapZoom adds 1 to its argument. The defaults give 0.015 - 0.03 / 1.03, about -0.0141,
      // so the map goes to about 0.986 of its base scale times the player's setting.
      camera_.SetMapZoom(a - b / (b + 1), host_.timePerBeat());
      break;
    }
    case EventTriggerType::Set_Cam_Zoom:
      // The zoom divides the base size: 2 halves it and shows half the height, while the fallback
      // of 1 leads back to the base view.
      camera_.SetCameraZoom(ParseNumber(p1, 1), ParseNumber(p2, host_.timePerBeat()), Easing::Parse(p3));
      break;
    default: break;
  }
}

void ChartEventEffects::PlayAnimation(const NoteEventItem& item) {
  const std::string& anim = item.mappingEventData1;
  if (DebugLogger::IsOn()) DebugLogger::LogInfo("Anim to play: " + anim + " character " + item.mappingEventData2);
  MapData* map = camera_.mapData.get();
  Character* character = nullptr;
  if (map) {
    bool swap = host_.isSwapCharacter();
    CharacterType side = Character::GetCharacterType(item.mappingEventData2);
    // Swapped sides exchange the two main slots but leave the partner's alone. Any side that is
    // neither partner nor hero plays on the opponent.
    if (side == CharacterType::Partner) character = map->partnerPlayer.get();
    else if (side == CharacterType::Hero) character = (swap ? map->opPlayer : map->myPlayer).get();
    else character = (swap ? map->myPlayer : map->opPlayer).get();
  }
  if (character) character->PlayAnimationByName(anim);
  else Debug::LogWarning("Can not find character to play animation");
}

void ChartEventEffects::ChangeCharacter(const NoteEventItem& item) {
  const std::string& p1 = item.mappingEventData1;
  const std::string& raw = item.mappingEventData2;
  CharacterType side = Character::GetCharacterType(p1);
  std::string name = Character::GetCharacterName(raw);
  if (DebugLogger::IsOn())
    DebugLogger::LogInfo("Auto Change_Character: " + p1 + " to " + name + " Char type " + SideText(side));
  MapData* map = camera_.mapData.get();
  if (!map) return;

  bool swap = host_.isSwapCharacter();
  Character* current = nullptr;
  std::vector<Ref<Character>>* candidates = nullptr;
  switch (side) {
    case CharacterType::Hero:
      current = (swap ? map->opPlayer : map->myPlayer).get();
      candidates = swap ? &map->opPlayers : &map->myPlayers;
      if (current && current->gameObject()->name == name) return;
      break;
    case CharacterType::Opponent:
      current = (swap ? map->myPlayer : map->opPlayer).get();
      candidates = swap ? &map->myPlayers : &map->opPlayers;
      if (current && current->gameObject()->name == raw) return;
      break;
    case CharacterType::Partner:
      current = map->partnerPlayer.get();
      candidates = &map->partnerPlayers;
      // Unlike the two main sides, a partner is replaced only where one already stands.
      if (!current || current->gameObject()->name == raw) return;
      break;
    default: return;
  }

  // The outgoing character joins the map's own list, so a later event can bring it back. The check
  // keeps it from being listed twice.
  if (current && std::none_of(candidates->begin(), candidates->end(),
                              [current](const Ref<Character>& c) { return c.get() == current; }))
    candidates->push_back(current);

  Character* found = nullptr;
  for (auto& c : *candidates)
    if (c && Character::GetCharacterName(c->gameObject()->name) == name) {
      found = c.get();
      break;
    }
  if (!found) {
    DebugLogger::LogInfo("Can not find character name " + name);
    return;
  }

  found->gameObject()->SetActive(true);
  if (current) {
    // The newcomer takes over the current alpha, so a half-faded character is replaced by an
    // equally faded one.
    found->SetAlpha(current->GetAlpha());
    // The search can return the current character itself, which must then stay active.
    if (current != found) current->gameObject()->SetActive(false);
  }
  GameObject* object = found->gameObject();
  if (side == CharacterType::Hero) map->ChangeMyPlayerInMap(object);
  else if (side == CharacterType::Opponent) map->ChangeOpPlayerInMap(object);
  else map->ChangePartnerInMap(object);
}

void ChartEventEffects::Lyric(const NoteEventItem& item) {
  std::string text = item.mappingEventData2;
  int language = host_.CurrentLanguage();
  // A translation replaces the default line only if its index exists: with three entries, language
  // 3 keeps the default.
  if (host_.SettingLanguageEnable() > 0 && language >= 0 &&
      static_cast<size_t>(language) < item.mappingEventData2List.size())
    text = item.mappingEventData2List[static_cast<size_t>(language)];

  Transform* root = camera_.mapData ? camera_.mapData->transform() : nullptr;
  ILyricText* target = nullptr;
  if (root && !item.mappingEventData1.empty()) target = host_.FindTextAnimation(root, item.mappingEventData1);
  // Reached when no display name was given or the named one was not found.
  if (!target && root) target = host_.FindTextAnimation(root, "");
  if (!target) {
    Debug::LogWarning("Can not find TextAnimation component InGameShowText");
    return;
  }

  std::string colour = item.mappingEventData3;
  if (!colour.empty()) {
    // Quotes would break the tag: "FF0000" written with them still becomes color=#FF0000.
    colour.erase(std::remove(colour.begin(), colour.end(), '"'), colour.end());
    text = "<color=#" + colour + ">" + text + "</color>";
  }
  target->Play(text);
}

}  // namespace game
