/*
 * Lists the saved GIF characters followed by the custom ones held by SelectedCharacterResource,
 * and serves three roles with one screen by changing selectId. The saved ids are one
 * comma-separated setting, which the add and remove methods rewrite and each showing of the screen
 * reads again. Showing a cell's avatar starts a routine that finds its picture, and a loaded
 * preview may replace that picture with its own icon. Both leave the picture in the character
 * record, where the next avatar request looks first. Using a cell goes through the base routine
 * and then resets the shared selection.
 */
#include "ui/selection/CustomCharacterListController.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "core/stage/Character.h"
#include "engine/files/SafePath.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/selection/SelectionScreenServices.h"

namespace game {

using namespace engine;

namespace {

std::vector<std::string> SavedIds(const std::string& value) { return Str::Split(value, ','); }

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out;
}

// The role the character is selected in: 0 player, 1 partner, 2 opponent, -1 none.
int SelectedCharacterType(const std::string& id) {
  return SelectedCharacterResource::Instance().GetSelectedCharacterType(id);
}

// The normal icon of a health icon strip: the first of three (or two) cells of
// equal width, the whole picture when it is not a strip.
std::shared_ptr<Sprite> NormalIcon(const std::shared_ptr<Texture2D>& tex) {
  // A 450 by 150 strip gives a cell of 150, a 300 by 150 strip also 150, and a 200 by 150 picture
  // keeps its full 200. The test for three cells comes first, because such a strip passes the test
  // for two as well.
  const int w = tex->width(), h = tex->height();
  const int cell = w >= 3 * h ? w / 3 : w >= 2 * h ? w / 2 : w;
  return Sprite::Create(tex, Rect(0, 0, static_cast<float>(cell), static_cast<float>(h)), Vector2(0.5f, 0.5f));
}

}  // namespace

// ---------------------------------------------------------------- cell

void CustomCharacterSelectCell::Show(const SelectableResource& resource) {
  CharacterSelectCell::Show(resource);
  if (image) image->gameObject()->SetActive(resource.Icon != nullptr);
}

// The caller's inUse is ignored: a character selected in any role counts as in use, so the one
// chosen as partner stays marked while the list stands on the player role. The badge needs a
// sprite for that role; role 2 with only two sprites shows none.
void CustomCharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  (void)inUse;
  const int role = SelectedCharacterType(characterModel);
  CharacterSelectCell::UpdateStatus(locked, selected, role >= 0);
  const bool marked = role >= 0 && static_cast<size_t>(role) < typeSprites.size();
  if (!imageType) return;
  if (marked) imageType->sprite = typeSprites[role];
  // Also switched off when there is no role, so that a reused cell drops the badge of the entry it
  // showed before.
  imageType->gameObject()->SetActive(marked);
}

// ---------------------------------------------------------------- saved list

std::vector<std::shared_ptr<CharacterResource>> CustomCharacterListController::LoadCharacterList() {
  const std::string value = Settings::GetString(kSavedListKey, "");
  DebugLogger::LogInfo("LoadCharacterList GifHeroes: " + value);
  std::vector<std::shared_ptr<CharacterResource>> out;
  if (value.empty()) return out;
  for (const std::string& id : SavedIds(value)) {
    // The check stands before LoadSaved, so an id that fails it is never looked up. An empty part
    // that fails is passed over without a warning.
    if (!SafePath::IsSafeId(id)) {
      if (!id.empty()) Debug::LogWarning("GifHeroes: skipped an id that is not a plain name: " + id);
      continue;
    }
    // A saved id whose description is gone cannot become a character.
    if (auto r = CharacterResource::FromGifData(CharacterGifData::LoadSaved(id), false)) out.push_back(std::move(r));
  }
  return out;
}

// New ids go to the front: adding "c" to "b,a" stores "c,b,a". An id already in the list keeps its
// place and nothing is written; parts are compared whole, so "ab" does not count as "a".
void CustomCharacterListController::AddNewCharacter(const std::string& id) {
  const std::string value = Settings::GetString(kSavedListKey, "");
  DebugLogger::LogInfo("AddNewCharacter GifHeroes: " + value + " id: " + id);
  if (!value.empty()) {
    for (const std::string& part : SavedIds(value))
      if (part == id) return;
    SelectionStore::Get().SetValue(kSavedListKey, id + "," + value);
    return;
  }
  SelectionStore::Get().SetValue(kSavedListKey, id);
}

// Takes out the first match and writes the rest back in the same order: removing "b" from "c,b,a"
// stores "c,a". An id that is not in the list causes no write.
void CustomCharacterListController::RemoveCharacter(const std::string& id) {
  const std::string value = Settings::GetString(kSavedListKey, "");
  DebugLogger::LogInfo("RemoveCharacter GifHeroes: " + value + " id: " + id);
  if (value.empty()) return;
  std::vector<std::string> parts = SavedIds(value);
  for (auto it = parts.begin(); it != parts.end(); ++it) {
    if (*it != id) continue;
    parts.erase(it);
    SelectionStore::Get().SetValue(kSavedListKey, Join(parts));
    return;
  }
}

// ---------------------------------------------------------------- screen

void CustomCharacterListController::BuildShownResources() {
  shownResources = LoadCharacterList();
  for (const auto& r : SelectedCharacterResource::Instance().customCharacters)
    if (r) shownResources->push_back(r);
}

void CustomCharacterListController::OnEnable() {
  // Rebuilt on every show: characters saved or published meanwhile appear.
  BuildShownResources();
  // The scroller has to ask again after the list was rebuilt, or its cells would still stand for
  // the former entries.
  if (scroller) scroller->ReloadData();
  CharacterResourceCollectionController::OnEnable();
}

// Steps through the roles in the order of the icons; with three of them typeIndex runs 0, 1, 2 and
// back to 0.
void CustomCharacterListController::OnSwitchCharacterType() {
  ++typeIndex;
  if (typeIndex >= static_cast<int>(spritesIcon.size())) typeIndex = 0;
  if (imgIconType && static_cast<size_t>(typeIndex) < spritesIcon.size()) imgIconType->sprite = spritesIcon[typeIndex];
  selectId = typeIndex == 0 ? "" : typeIndex == 1 ? "PT-" : "OP-";
  // Needs the new selectId, since InUseKey is built from it: role 1 reads "PT-InUseCharacter".
  // Clicking the selected cell again afterwards shows its details for the new role.
  previewId = Settings::GetString(InUseKey(), "");
  UpdateState();
  if (selectedCell) OnCellClick(selectedCell.get());
}

void CustomCharacterListController::ShowCharacterAvatar(CharacterSelectCell* cell) {
  CharacterResourceCollectionController::ShowCharacterAvatar(cell);
  if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(false);
  if (guideText && cell && cell->character) guideText->text = cell->character->Name;
  // A download still running for the cell tapped before would otherwise put its picture over the
  // new one's. The avatar stays hidden until the new routine has a picture.
  if (avatarRoutine.IsSet()) StopCoroutine(avatarRoutine);
  avatarRoutine = StartCoroutine(AvatarRoutine(cell));
}

// Takes the icon already in the record, else downloads the health icon and cuts out its first
// cell. With neither, the avatar stays hidden. The cell is held by a Ref, because it may be
// destroyed while the download waits.
Routine CustomCharacterListController::AvatarRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  std::shared_ptr<CharacterResource> resource = ResourceOf(cell);
  if (!resource) co_return;
  std::shared_ptr<Sprite> picture = resource->iconSprite;
  const std::string url = resource->gifCharacterData ? resource->gifCharacterData->health_icon_url : "";
  ApplicationClient* client = ApplicationClient::Instance();
  if (!picture && !url.empty() && client) {
    const std::string path = client->FileDownloaderClient().GetLocalPath(url);
    // The downloader keeps only web addresses, under its own folder.
    if (!path.empty()) {
      HttpRoutine download =
          client->AssetClient().Download(url, path, GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA, true, "", false);
      HttpResult last;
      // The download hands out both waits and results: a result is kept, the last one counting,
      // and a wait is passed on so that this coroutine pauses for it.
      while (download.MoveNext()) {
        if (download.HasValue()) {
          last = download.Value();
          continue;
        }
        Wait step = download.Current();
        co_await step;
      }
      if (const auto* response = As<HttpClientResponse>(last)) {
        auto tex = std::make_shared<Texture2D>(2, 2);
        if (tex->LoadImage(response->Data())) picture = NormalIcon(tex);
        else DebugLogger::LogError("Avatar does not read as a picture: " + url);
      }
    }
  }
  if (!picture || !row) co_return;
  if (imgCharacterAvatar) {
    imgCharacterAvatar->sprite = picture;
    imgCharacterAvatar->preserveAspect = true;
    imgCharacterAvatar->gameObject()->SetActive(true);
  }
  row->sprite = picture;
  if (row->image) {
    row->image->sprite = picture;
    row->image->gameObject()->SetActive(true);
  }
  resource->iconSprite = picture;  // the next visit needs no download
}

// The base puts the preview on the stage first; only then is there a Character to take an icon
// from. That icon replaces the one in the cell and in its record, even one downloaded earlier.
Routine CustomCharacterListController::LoadPreviewRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  Routine base = CharacterResourceCollectionController::LoadPreviewRoutine(cell);
  co_await std::move(base);
  Character* shown = tCharacterShow ? tCharacterShow->GetComponentInChildren<Character>(true) : nullptr;
  if (!shown || !row || !shown->icon) co_return;
  row->sprite = shown->icon;
  if (row->image) {
    row->image->sprite = shown->icon;
    row->image->gameObject()->SetActive(true);
  }
  if (row->character) row->character->iconSprite = shown->icon;
}

void CustomCharacterListController::UseCharacter(CharacterSelectCell* cell) { UseCell(cell); }

Routine CustomCharacterListController::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  std::shared_ptr<CharacterResource> resource = ResourceOf(cell);
  if (!resource || !resource->IsGifCharacter()) co_return;
  // Refused before the base routine runs, since that one stores the id: a partner-only character
  // must not become the hero or the opponent in use.
  if (resource->gifCharacterData->isPartnerOnly() && selectId != "PT-") {
    SelectionScreenServices::Get().ShowToast(TextTranslator::InPlayerLanguage(kPartnerOnly));
    co_return;
  }
  Routine base = CharacterResourceCollectionController::UseCellRoutine(cell);
  co_await std::move(base);
  if (!row) co_return;
  UpdateState();
  SelectedCharacterResource::Instance().ResetSelectedCharacter();
  DebugLogger::LogInfo("OnCharacterUse: " + resource->Id() + " " + resource->Name + " " + std::to_string(row->coin) +
                       " " + (row->isLock ? "True" : "False") + " " + (row->isInUse ? "True" : "False"));
}

// The base unlocks the character for the role the list stands on and uses it. A partner-only one
// then gets the flags of all three roles, whichever role was shown at the purchase; other
// characters keep just what the base gave them.
void CustomCharacterListController::UnlockPreviewed() {
  CharacterResourceCollectionController::UnlockPreviewed();
  std::shared_ptr<CharacterResource> resource = selectedCell ? ResourceOf(selectedCell.get()) : nullptr;
  if (!resource || !resource->IsGifCharacter() || !resource->gifCharacterData->isPartnerOnly()) return;
  // A partner-only character is unlocked under its own id in every role.
  PlayerDataStore::GrantAndSave(
      [&] {
        for (const char* prefix : {"", "PT-", "OP-"}) PlayerDataStore::SetResourceUnlocked(prefix, resource->Id(), 1);
      },
      "UnlockCharacter" + resource->Id());
}

}  // namespace game
