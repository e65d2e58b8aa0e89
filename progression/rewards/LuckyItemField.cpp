/*
 * Builds the lucky items' object tree from the settings: a root with the manager, under it a
 * holder with a controller per entry, and under that the template item. Links from the play scene
 * go into the template's fields, and the health share into the star's controller. Templates stay
 * inactive; controllers copy them when an item is due, and Init switches the copy on. Without
 * entries the manager is still returned, with no controllers.
 */
#include "progression/rewards/LuckyItemField.h"

#include "base/audio/AudioManager2.h"
#include "core/play/scene/PanelLooks.h"
#include "core/taps/OnTapSprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItemSettings.h"
#include "progression/rewards/LuckyStarBoostItem.h"
#include "progression/rewards/LuckyStarItem.h"
#include "progression/rewards/LuckyStarItemController.h"

namespace game {
using namespace engine;

namespace {

SpriteRenderer* LuckyFieldPicture(GameObject* go, PanelPictures::Icon icon, Color color) {
  auto* picture = go->AddComponent<SpriteRenderer>();
  picture->sprite = PanelPictures::IconSprite(icon);
  picture->color = color;
  picture->sortingOrder = 50;
  return picture;
}

LuckyItem* LuckyFieldStar(GameObject* star, const LuckyItemSettings::Entry& entry, const LuckyItemFieldLinks& links) {
  auto* item = star->AddComponent<LuckyStarItem>();
  item->picture = LuckyFieldPicture(star, PanelPictures::Icon::Star, PanelColors::gold);
  // The catch sound is loaded with the field, so a catch mid-song loads nothing.
  if (AudioManager2* audio = AudioManager2::Instance()) {
    if (AudioClip* clip = audio->LoadClip(SoundType::SFX, "confirmMenu", "")) {
      auto* sound = star->AddComponent<AudioSource>();
      sound->playOnAwake = false;
      sound->set_clip(clip);
      // Taken once, as the field is built: an effect volume of 0.5 and a game volume of 0.8 give
      // 0.4.
      sound->volume = audio->sfxVolume() * audio->gameVolume;
      item->activateSoundEff = sound;
    }
  }
  item->lanes = links.lanes;
  item->noteSpeed = links.noteSpeed;
  item->lineShift = links.lineShift;
  item->anchor = links.anchor;
  item->gameMode = links.mode;
  // The star joins the ticker on its first Init; without beats it joins none and falls without
  // hopping.
  item->ticker = Ref<BPMTick>(links.beats);
  // Beats per hop, where the mode allows hops: 4 hops on each fourth beat, while 0 and 1 both hop
  // on every beat.
  item->numBpmChangeLane = entry.numBpmChangeLane;
  item->speedChangeLane = entry.speedChangeLane;
  item->speedRate = entry.speedRate;
  return item;
}

LuckyItem* LuckyFieldBoost(GameObject* icon, const LuckyItemFieldLinks& links) {
  auto* item = icon->AddComponent<LuckyStarBoostItem>();
  GameObject* off = GameObject::Create("IconOff", icon->transform());
  item->iconOff = LuckyFieldPicture(off, PanelPictures::Icon::StarHollow, PanelColors::advert);
  GameObject* on = GameObject::Create("IconOn", icon->transform());
  item->iconOn = LuckyFieldPicture(on, PanelPictures::Icon::Star, PanelColors::advert);
  GameObject* hand = GameObject::Create("IconHand", icon->transform());
  // Init bobs the hand from here up to -0.5 and back to -0.8, so each round ends where it began.
  hand->transform()->localPosition = Vector3(0, -0.8f, 0);
  hand->transform()->localScale = Vector3(0.6f, 0.6f, 1);
  item->iconHand = LuckyFieldPicture(hand, PanelPictures::Icon::Next, PanelColors::cardFill);
  // The whole icon takes the tap, lanes behind it untouched.
  icon->AddComponent<BoxCollider2D>()->size = Vector2(1, 1);
  // The item's Awake hooks its handler to this once and does not look again, so the link must be
  // in place before it runs.
  item->tap = icon->AddComponent<OnTapSprite>();
  item->anchor = links.anchor;
  item->gameMode = links.mode;
  return item;
}

}  // namespace

LuckyItemManager* BuildLuckyItemField(Transform* parent, const LuckyItemFieldLinks& links) {
  GameObject* root = GameObject::Create("LuckyItems", parent);
  auto* manager = root->AddComponent<LuckyItemManager>();
  int index = 0;
  for (const LuckyItemSettings::Entry& entry : LuckyItemSettings::Load()) {
    GameObject* holder = GameObject::Create("LuckyItemController" + std::to_string(index++), root->transform());
    LuckyItemController* controller = nullptr;
    if (entry.info.type == LuckyItemType::LuckyStar) {
      auto* star = holder->AddComponent<LuckyStarItemController>();
      star->percentHp1 = entry.percentHp1;
      star->percentHp2 = entry.percentHp2;
      star->probability_hp1 = entry.probabilityHp[0];
      star->probability_hp2 = entry.probabilityHp[1];
      star->probability_hp3 = entry.probabilityHp[2];
      star->healthFraction = links.healthFraction;
      controller = star;
    } else {
      // The settings let only two types through, so this is the boost: its chance is the entry's
      // plain probabilityActive, whatever the health.
      controller = holder->AddComponent<LuckyItemController>();
    }
    GameObject* go = GameObject::Create("LuckyStar", holder->transform());
    go->SetActive(false);
    // The icon is a world unit across: the star spans most of a lane.
    go->transform()->localScale = Vector3(1.5f, 1.5f, 1);
    LuckyItem* item =
        entry.info.type == LuckyItemType::LuckyStar ? LuckyFieldStar(go, entry, links) : LuckyFieldBoost(go, links);
    // The copy comes first, since an entry carries no template and would overwrite the link with
    // an empty one. Items keep a pointer to the controller's itemInfo, which outlasts the entries
    // of this loop.
    controller->itemInfo = entry.info;
    controller->itemInfo.itemTemplate = item;
    manager->luckyItemsController.emplace_back(controller);
  }
  return manager;
}

}  // namespace game
