#include "progression/rewards/LuckyItemField.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItemSettings.h"
#include "progression/rewards/LuckyStarItem.h"
#include "progression/rewards/LuckyStarItemController.h"

namespace game {
using namespace engine;

LuckyItemManager* BuildLuckyItemField(Transform* parent, std::vector<Ref<Transform>> lanes,
                                      std::function<float()> lineY, std::function<float()> healthFraction,
                                      BPMTick* beats) {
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
      star->healthFraction = healthFraction;
      controller = star;
    } else {
      controller = holder->AddComponent<LuckyItemController>();
    }
    GameObject* star = GameObject::Create("LuckyStar", holder->transform());
    star->SetActive(false);
    // The icon is a world unit across: the star spans most of a lane.
    star->transform()->localScale = Vector3(1.5f, 1.5f, 1);
    auto* picture = star->AddComponent<SpriteRenderer>();
    picture->sprite = PanelPictures::IconSprite(PanelPictures::Icon::Star);
    // The boost's star in the boost's colour.
    picture->color = entry.info.type == LuckyItemType::LuckyStarItemBoost ? PanelColors::advert : PanelColors::gold;
    picture->sortingOrder = 50;
    auto* item = star->AddComponent<LuckyStarItem>();
    item->lanes = lanes;
    item->lineY = lineY;
    item->timeOnField = entry.timeOnField;
    // The boost's star waits where it shows.
    if (entry.info.type == LuckyItemType::LuckyStar) item->ticker = Ref<BPMTick>(beats);
    item->numBpmChangeLane = entry.numBpmChangeLane;
    item->speedChangeLane = entry.speedChangeLane;
    item->picture = picture;
    controller->itemInfo = entry.info;
    controller->itemInfo.itemTemplate = item;
    manager->luckyItemsController.emplace_back(controller);
  }
  return manager;
}

}  // namespace game
