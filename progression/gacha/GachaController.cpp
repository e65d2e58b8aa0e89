/*
 * Decides which gachas a screen offers and opens their popups. Start filters the collection into
 * listActiveGachas, which both the button click and the automatic opening then read. Both paths
 * end in OpenGachaPopup, which looks in listOpenedPopups before it makes a new copy.
 */
#include "progression/gacha/GachaController.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "ui/toolkit/SceneController.h"

namespace game {

std::string GachaController::TemplateOf(const GachaMaster& gacha) {
  return gacha.customGachaPopup.empty() ? std::string(kPopupTemplate) : gacha.customGachaPopup;
}

// Checks the popup template without making a copy of it, as the number of prize tiles is read from
// the template itself. Null entries are dropped silently, and the offered gachas keep their order.
std::vector<std::shared_ptr<GachaMaster>> GachaController::OfferedAmong(
    const std::vector<std::shared_ptr<GachaMaster>>& active) {
  std::vector<std::shared_ptr<GachaMaster>> offered;
  for (const auto& g : active) {
    if (!g) continue;
    const std::string path = TemplateOf(*g);
    engine::GameObject* source = engine::Templates::Has(path) ? engine::Templates::Get(path) : nullptr;
    GachaPopup* popup = source ? source->GetComponent<GachaPopup>() : nullptr;
    std::string why = popup ? g->ProblemOnWheel(popup->listRewardUI.size()) : "its popup \"" + path + "\" is missing";
    // An empty string means no objection so far; the general check runs only then, so the log
    // gives the first reason found.
    if (why.empty()) why = g->Problem();
    if (!why.empty()) {
      engine::Debug::LogWarning("Gacha \"" + g->id + "\" is not offered: " + why);
      continue;
    }
    offered.push_back(g);
  }
  return offered;
}

void GachaController::Start() {
  if (GameConfig::GACHA_SYSTEM_ENABLE > 0) {
    if (listGachasCollection) listActiveGachas = OfferedAmong(listGachasCollection->GetActiveGachas());
    if (engine::GameObject* b = gachaButton.get()) b->SetActive(!listActiveGachas.empty());
    // Must follow the filtering above, since it walks listActiveGachas.
    AutoOpenGachaIfReady();
  } else if (engine::GameObject* b = gachaButton.get()) {
    b->SetActive(false);
  }
}

void GachaController::AutoOpenGachaIfReady() {
  if (GameConfig::GACHA_SYSTEM_ENABLE == 0) return;
  if (engine::SceneManager::GetActiveScene().name != SceneController::SCENE_MODE_SELECT) return;
  for (const auto& g : listActiveGachas) {
    if (PlayerDataStore::IsGachaShown(g->id)) continue;
    // Only the first not yet shown is tried; it waits until it can be afforded.
    if (PlayerDataStore::GetGachaItemCount(g->itemRequire->id) >= g->numItemPerRound) {
      OpenGachaPopup(g);
      PlayerDataStore::SetGachaShown(g->id, 1);
      engine::Settings::Save();
    }
    return;
  }
}

void GachaController::OnClickGachaButton() {
  if (GameConfig::GACHA_SYSTEM_ENABLE == 0) return;
  // One button cannot choose among several wheels: it opens one only while one runs.
  if (listActiveGachas.size() == 1) {
    OpenGachaPopup(listActiveGachas.front());
    return;
  }
  if (!listActiveGachas.empty()) DebugLogger::LogError("There are multi gacha opening, not support now! haha");
}

GachaPopup* GachaController::OpenGachaPopup(const std::shared_ptr<GachaMaster>& gacha) {
  if (!gacha) return nullptr;
  GachaPopup* popup = nullptr;
  // Matched by id, not by pointer, so another record object with the same id finds the same popup.
  // Entries without a live popup or a gacha are passed over.
  for (const auto& p : listOpenedPopups)
    if (GachaPopup* open = p.get(); open && open->gachaMaster && open->gachaMaster->id == gacha->id) {
      popup = open;
      break;
    }
  if (!popup) {
    const std::string path = TemplateOf(*gacha);
    engine::GameObject* source = engine::Templates::Has(path) ? engine::Templates::Get(path) : nullptr;
    engine::GameObject* copy = source ? engine::Object::Instantiate(source, transform(), false) : nullptr;
    popup = copy ? copy->GetComponent<GachaPopup>() : nullptr;
    if (!popup) {
      engine::Debug::LogError("Gacha \"" + gacha->id + "\" has no popup template \"" + path + "\"");
      // A copy that lacks the GachaPopup component is destroyed, or it would stay under this
      // object with nothing tracking it.
      if (copy) engine::Object::Destroy(copy);
      return nullptr;
    }
    copy->name = "GachaPopup";
    listOpenedPopups.emplace_back(popup);
  }
  // Runs for a reused popup as well as a new one, so the popup gets the record passed in this
  // time.
  popup->Open(gacha);
  return popup;
}

}  // namespace game
