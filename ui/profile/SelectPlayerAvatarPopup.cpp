/*
 * Fills a recycled list with avatar tiles, four a row, and handles choosing, searching and
 * uploading. The first Open reads the stored ids and builds allRows; shownRows is what the list
 * draws, either a copy of allRows or the rows of a search, so a change to it is followed by
 * ReloadData. An upload runs through callbacks: gallery permission, picking, cropping, sending,
 * then storing the new id and picture before the rows are rebuilt. Those callbacks can come after
 * the popup is gone, so they hold a Ref and check it first. Build makes the widgets and leaves the
 * panel hidden.
 */
#include "ui/profile/SelectPlayerAvatarPopup.h"

#include <algorithm>
#include <cctype>

#include "base/localisation/TextTranslatorUI.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/SongData.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/json/Json.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "online/gateway/ApplicationClient.h"
#include "online/leaderboards/GamePlayer.h"
#include "online/stores/LocalObjectStore.h"
#include "platform/PlatformServices.h"
#include "ui/home/HubWidgets.h"
#include "ui/popups/ToastManager.h"
#include "ui/profile/PlayerInfoController.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ImageUtils.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
using namespace engine;

namespace {

constexpr float kUploadLabelInset = 14;  // the upload tile's label from each side of the tile

// Lowers the text byte by byte. The cast to unsigned char is needed because tolower is undefined
// for negative values, which a plain char can hold in UTF-8 text.
std::string AvatarLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Null while there is no LevelController. Callers then go on without the built-in icons.
std::shared_ptr<SongData> AvatarSongData() { return LevelController::ins ? LevelController::ins->songData : nullptr; }

std::string StoredAvatarChoice() { return ApplicationStorageRegistry::Instance().PlayerData().GetPlayerAvatarId(); }

// Does nothing when there is no loading widget. Each path that ends a pick or an upload has to
// call this with false, or the loading screen stays up.
void AvatarLoading(bool on) {
  SmallLoadingUI* loading = SmallLoadingUI::Instance();
  if (!loading) return;
  if (on) loading->ShowLoading(true);
  else loading->HideLoading();
}

}  // namespace

// Static and handed a Ref, because it runs detached from the popup and may outlive it. The popup
// is looked up only after the wait.
Routine SelectPlayerAvatarPopup::AskGalleryAfterToast(Ref<SelectPlayerAvatarPopup> popup) {
  co_await Seconds(Toast::kDuration);
  if (SelectPlayerAvatarPopup* p = popup.get()) p->RequestGalleryPermissionAgain();
}

void SelectPlayerAvatarPopup::Open() {
  gameObject()->SetActive(true);
  BannerArea::RaiseOverSiblings(transform());
  // The rest runs on the first opening only. Later openings just show the panel with the rows it
  // already has.
  if (built_) return;
  built_ = true;
  LoadCustomAvatarIds();
  BuildAvatarRows();
  // The list draws its rows through this popup's cell methods, so the delegate is set before the
  // reload.
  if (RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    list->ReloadData();
  }
}

void SelectPlayerAvatarPopup::Hide() { gameObject()->SetActive(false); }

// Reads the uploaded ids, newest first as they were saved. A device with nothing stored gets an
// empty list.
void SelectPlayerAvatarPopup::LoadCustomAvatarIds() {
  customAvatarIds = LocalObjectStore::Instance()
                        .Load<std::vector<std::string>>(customAvatarsKey)
                        .value_or(std::vector<std::string>{});
}

// Steps through the entries four at a time, and std::min stops the last row at the end of the
// list. Nine entries give rows of 4, 4 and 1; no entries give no rows.
std::vector<PlayerAvatarRowData> SelectPlayerAvatarPopup::RowsOfFour(const std::vector<PlayerAvatarInfo>& entries) {
  std::vector<PlayerAvatarRowData> rows;
  for (size_t i = 0; i < entries.size(); i += 4) {
    PlayerAvatarRowData row;
    row.avatars.assign(entries.begin() + static_cast<std::ptrdiff_t>(i),
                       entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), i + 4)));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Rebuilds both row sets from customAvatarIds and the song data, marking the entry whose id equals
// the stored choice. Uploaded pictures are read from internal storage again on each call, so a new
// picture has to be saved there before this runs.
void SelectPlayerAvatarPopup::BuildAvatarRows() {
  allRows.clear();
  customAvatars.clear();
  const std::string chosen = StoredAvatarChoice();
  for (const std::string& id : customAvatarIds) {
    std::shared_ptr<Sprite> picture;
    // An id that gives no path still gets an entry, with a null picture.
    if (auto path = PlayerInfoController::MakeCustomAvatarPath(id))
      picture = ImageUtils::LoadSpriteFromInternalPath(*path);
    customAvatars.push_back({id, picture, id == chosen, PlayerAvatarType::Custom});
  }
  // A copy, so that customAvatars keeps the uploaded pictures alone while entries goes on to take
  // the icons.
  std::vector<PlayerAvatarInfo> entries = customAvatars;
  // A built-in icon is identified by its sprite name, which is also what gets stored when it is
  // chosen. Null icons are skipped since they have no name to read.
  if (auto data = AvatarSongData())
    for (const auto& icon : data->CharacterIcons())
      if (icon) entries.push_back({icon->name, icon, icon->name == chosen, PlayerAvatarType::Normal});
  // With 2 uploaded pictures and 7 icons, the 9 entries become three rows, and the first row holds
  // both uploads and two icons.
  allRows = RowsOfFour(entries);
  shownRows = allRows;
}

// True when the key is found anywhere inside one of the texts. Only the texts are lowered here, so
// the key must come in lower case already: "Boss" as a key would not match "boss".
bool SelectPlayerAvatarPopup::MatchesSearchKey(const std::string& key, const std::string& name,
                                               const std::string& songId, const std::string& songName,
                                               const std::string& singer, const std::string& weekId,
                                               const std::string& modId) {
  // Pointers let the loop go over the six strings without copying them. Empty texts are passed
  // over, so an icon with no text at all never matches.
  for (const std::string* field : {&name, &songId, &songName, &singer, &weekId, &modId})
    if (!field->empty() && AvatarLower(*field).find(key) != std::string::npos) return true;
  return false;
}

// Runs on each change of the search text. A search looks through the built-in icons only, so
// uploaded pictures are absent from its rows until the text is cleared.
void SelectPlayerAvatarPopup::OnSearchValueChanged() {
  InputField* field = searchInputField.get();
  const std::string text = field ? field->text() : "";
  // An empty key would be found in every text that is not empty, and the uploads would be missing,
  // so clearing the field brings back the full rows instead.
  if (text.empty()) {
    shownRows = allRows;
  } else {
    // Lowered once here, as MatchesSearchKey expects, rather than for each icon.
    const std::string key = AvatarLower(text);
    const std::string chosen = StoredAvatarChoice();
    std::vector<PlayerAvatarInfo> found;
    if (auto data = AvatarSongData())
      for (const CharacterIconData& d : data->CharacterIconDatas())
        if (d.Icon && MatchesSearchKey(key, d.IconName, d.SongId, d.SongName, d.Singer, d.WeekId, d.ModId))
          found.push_back({d.Icon->name, d.Icon, d.Icon->name == chosen, PlayerAvatarType::Normal});
    // The matches are cut into fresh rows, so they close up from the first tile. No match leaves
    // no rows and an empty list.
    shownRows = RowsOfFour(found);
  }
  if (RecycledList* list = scroller.get()) list->ReloadData();
}

// Stores the tile's id as the choice, copies the tile's sprite to imgAvatar, refreshes the rows on
// screen and closes the popup.
void SelectPlayerAvatarPopup::OnSelectAvatar(PlayerAvatarItem* tile) {
  if (!tile) return;
  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerAvatarId(tile->id);
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
  if (Image* img = imgAvatar.get(); img && tile->avatarImg) {
    img->sprite = tile->avatarImg->sprite;
    // An Image with no sprite draws as a plain coloured box, so it is switched off when the tile
    // has no picture.
    img->set_enabled(img->sprite != nullptr);
  }
  if (RecycledList* list = scroller.get()) list->RefreshActiveCellViews();
  Hide();
}

// Starts a pick when gallery access is granted. Otherwise it shows a toast and asks for the
// permission after it, and the player has to tap the upload tile again.
void SelectPlayerAvatarPopup::OnSelectCustomAvatar() {
  // One attempt at a time. The flag is cleared when the picker answers or, on the refused path,
  // when the permission is requested, so taps made while the toast shows do nothing.
  if (isPickingImage) return;
  isPickingImage = true;
  platform::NativeKit& kit = platform::PlatformServices::nativeKit();
  const platform::GalleryPermission state = kit.CheckGalleryPermission();
  DebugLogger::LogInfo(std::string("Checking permission :: ") + platform::GalleryPermissionName(state));
  if (state == platform::GalleryPermission::Granted) {
    AvatarLoading(true);
    Ref<SelectPlayerAvatarPopup> self(this);
    // The answer comes later through the callback. If the popup is gone by then, the callback
    // itself takes the loading screen down, since OnImagePicked will not run to do it.
    kit.PickImage("Select a PNG image", "image/png", [self](const std::string& path) {
      if (SelectPlayerAvatarPopup* p = self.get()) p->OnImagePicked(path);
      else AvatarLoading(false);
    });
    return;
  }
  SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kPermissionDenied));
  // The permission is asked once the toast is gone, whether or not the popup still shows.
  Ref<SelectPlayerAvatarPopup> self(this);
  Routines::StartDetached(AskGalleryAfterToast(self));
}

void SelectPlayerAvatarPopup::RequestGalleryPermissionAgain() {
  DebugLogger::LogInfo("Request permission again");
  // Cleared so that the next tap checks the permission afresh, whatever the player answers to this
  // request.
  isPickingImage = false;
  platform::PlatformServices::nativeKit().RequestGalleryPermission();
}

// Takes the picked file through loading, cropping and sending. Each early return hides the loading
// screen first; after the upload is sent, its callbacks do that.
void SelectPlayerAvatarPopup::OnImagePicked(const std::string& path) {
  isPickingImage = false;
  // An empty path means there is no picture to load, so the attempt ends without a message.
  if (path.empty()) {
    AvatarLoading(false);
    return;
  }
  std::shared_ptr<Texture2D> loaded = platform::PlatformServices::nativeKit().LoadImageAtPath(path, true, false);
  if (!loaded) {
    DebugLogger::LogInfo("Couldn't load texture from " + path);
    AvatarLoading(false);
    return;
  }
  // Whatever its size, the picture is brought to 256 by 256 before it is sent, and this same
  // texture is later shown and saved.
  std::shared_ptr<Texture2D> picture = ImageUtils::CropAndScaleTexture(*loaded, kPictureSide, kPictureSide);
  const int n = PlayerDataStore::GetCurrentLocalAvatarId();
  // The counter moves on before the upload, so a failed upload still uses up its number. With 3
  // stored, this file ends in "_avatar_3.jpg" and the next one in "_avatar_4.jpg".
  PlayerDataStore::SetCurrentLocalAvatarId(n + 1);
  const std::string fileName = GamePlayer::CurrentPlayer().PlayerId() + "_avatar_" + std::to_string(n) + ".jpg";
  Ref<SelectPlayerAvatarPopup> self(this);
  // The answer callback captures the texture by value, which keeps it alive until the server
  // replies.
  ApplicationClient::Instance()->PlayerInfoClient().UploadAvatar(
      UploadAvatarRequest(fileName, picture),
      [self, picture](const UploadAvatarResponse& answer) {
        if (SelectPlayerAvatarPopup* p = self.get()) p->OnUploadAvatarResponse(answer, picture);
        else AvatarLoading(false);
      },
      [self] {
        if (SelectPlayerAvatarPopup* p = self.get()) p->OnUploadAvatarFailed();
        else AvatarLoading(false);
      });
}

void SelectPlayerAvatarPopup::OnUploadAvatarResponse(const UploadAvatarResponse& answer,
                                                     std::shared_ptr<Texture2D> picture) {
  // Hidden before the success check, so that a refused upload also frees the screen.
  AvatarLoading(false);
  if (answer.success) OnUploadCustomAvatarSuccess(answer, std::move(picture));
}

void SelectPlayerAvatarPopup::OnUploadAvatarFailed() {
  AvatarLoading(false);
  DebugLogger::LogInfo("Upload custom avatar failed");
}

// Makes the uploaded picture the player's avatar: lists its id, stores the choice, writes the file
// and shows it, then has the rows rebuilt.
void SelectPlayerAvatarPopup::OnUploadCustomAvatarSuccess(const UploadAvatarResponse& answer,
                                                          std::shared_ptr<Texture2D> picture) {
  DebugLogger::LogInfo("Upload custom avatar success :: " + Json::ToJson(answer));
  // An id that could not name a file is not kept.
  const std::optional<std::string> path = PlayerInfoController::MakeCustomAvatarPath(answer.avatarId);
  if (!path || !picture) return;
  // The sprite covers the whole texture, with its pivot at the centre.
  std::shared_ptr<Sprite> sprite =
      Sprite::Create(picture, Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
                     Vector2(0.5f, 0.5f));
  // Put in front so that the newest upload comes first: a, b becomes c, a, b.
  customAvatarIds.insert(customAvatarIds.begin(), answer.avatarId);
  // A failed save is only logged. The id stays in memory, so the avatar is still chosen and listed
  // until the game closes.
  try {
    LocalObjectStore::Instance().Save(customAvatarIds, customAvatarsKey);
  } catch (const ObjectStoreError& e) {
    Debug::LogWarning(std::string("The uploaded avatars were not saved: ") + e.what());
  }
  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerAvatarId(answer.avatarId);
  // Written to the path that BuildAvatarRows will load for this id, and therefore before the
  // rebuild is started.
  ImageUtils::SaveTextureToInternalPath(*path, *picture);
  if (Image* img = imgAvatar.get()) {
    img->sprite = sprite;
    img->set_enabled(true);
  }
  StartCoroutine(ReloadAvatarsLater());
}

// Waits half a second, then rebuilds the rows from storage, so the new picture appears first and
// marked as chosen.
Routine SelectPlayerAvatarPopup::ReloadAvatarsLater() {
  co_await Seconds(kReloadDelay);
  BuildAvatarRows();
  if (RecycledList* list = scroller.get()) list->ReloadData();
}

// Counts rows, not avatars: nine shown avatars make three cells.
int SelectPlayerAvatarPopup::GetNumberOfCells(RecycledList*) { return static_cast<int>(shownRows.size()); }

float SelectPlayerAvatarPopup::GetCellViewSize(RecycledList*, int) { return kRowSize; }

// Takes a row from the list, made from the template, and fills it with the data at dataIndex.
// Returns null for an index outside shownRows.
RecycledCellView* SelectPlayerAvatarPopup::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list || !playerAvatarRowTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(shownRows.size()))
    return nullptr;
  auto* row = dynamic_cast<PlayerAvatarRowItem*>(list->GetCellView(playerAvatarRowTemplate.get()));
  if (!row) return nullptr;
  // Names count from one, so index 0 becomes "AvatarRow:1".
  row->gameObject()->name = "AvatarRow:" + std::to_string(dataIndex + 1);
  // Build keeps the template inactive, so the row is switched on here.
  row->gameObject()->SetActive(true);
  row->SetData(shownRows[static_cast<size_t>(dataIndex)]);
  return row;
}

namespace {

// Stacks border, dark inner square, picture and tap area, later children being drawn over earlier
// ones. The negative sizes are totals for both sides: in a 150 tile the inner square is 138 wide
// and the picture 134.
PlayerAvatarItem* BuildAvatarTile(Transform* parent, const std::string& name, Vector2 position) {
  GameObject* tile = GameObject::CreateUI(name, parent);
  PlaceRect(tile, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, position, {150, 150});
  auto* item = tile->AddComponent<PlayerAvatarItem>();
  // A rounded frame, tinted by the choice.
  Image* border = AddPicture(tile->transform(), "Border", PanelPictures::Button(150, 150, 20),
                             PlayerAvatarItem::kPlainBorder, true);
  StretchRect(border->gameObject());
  item->borderImg = border;
  Image* inner = AddPicture(tile->transform(), "Inner", nullptr, Color(0.11f, 0.06f, 0.22f, 1));
  StretchRect(inner->gameObject(), {-12, -12});
  Image* picture = AddPicture(tile->transform(), "Avatar", nullptr, Color::white());
  StretchRect(picture->gameObject(), {-16, -16});
  picture->preserveAspect = true;
  item->avatarImg = picture;
  GameObject* select = GameObject::CreateUI("Select", tile->transform());
  StretchRect(select);
  Image* hit = select->AddComponent<Image>();
  // Fully clear, yet still a raycast target, so it takes taps over the whole tile without hiding
  // the picture.
  hit->color = Color(1, 1, 1, 0);
  hit->raycastTarget = true;
  select->AddComponent<Button>()->onClick.AddPersistentListener(item, &PlayerAvatarItem::OnClickSelectAvatar);
  item->selectButton = select;
  return item;
}

}  // namespace

SelectPlayerAvatarPopup* SelectPlayerAvatarPopup::Build(Transform* area) {
  GameObject* panel = GameObject::CreateUI(kName, area);
  StretchRect(panel);
  Image* dim = AddPicture(panel->transform(), "Dim", nullptr, Color(0.05f, 0.03f, 0.1f, 1), true);
  StretchRect(dim->gameObject());
  dim->raycastTarget = true;
  Transform* t = panel->transform();
  auto* popup = panel->AddComponent<SelectPlayerAvatarPopup>();
  ins = popup;
  HubLabel(t, "Heading", "AVATAR", 44, {0, -100}, {600, 60}, PanelColors::gold);
  // The search over the built-in icons.
  GameObject* box = GameObject::CreateUI("AvatarSearch", t);
  PlaceRect(box, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-90, -190}, {440, 80});
  box->AddComponent<Image>()->color = Color(1, 1, 1, 0.15f);
  auto* search = box->AddComponent<InputField>();
  Text* text = AddLabel(box->transform(), "text", "", 30, TextAnchor::MiddleLeft);
  StretchRect(text->gameObject(), {-24, -10});
  search->textComponent = text;
  Text* hint =
      AddLabel(box->transform(), "placeholder", "Search", 28, TextAnchor::MiddleLeft, Color(0.6f, 0.6f, 0.7f, 1));
  StretchRect(hint->gameObject(), {-24, -10});
  TextTranslatorUI::AddTo(hint);
  search->placeholder = hint;
  search->onValueChanged.AddPersistentListener(popup, &SelectPlayerAvatarPopup::OnSearchValueChanged);
  popup->searchInputField = search;
  // The upload tile: a picture from the gallery.
  GameObject* uploadHolder = GameObject::CreateUI("Upload", t);
  PlaceRect(uploadHolder, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {245, -190}, {150, 150});
  PlayerAvatarItem* upload = BuildAvatarTile(uploadHolder->transform(), "btnUploadAvatar", {0, 0});
  upload->type = PlayerAvatarType::SelectCustom;
  upload->avatarImg->color = PlayerAvatarItem::kUploadTint;
  // Dark on the tile's bright green, where white would hardly read.
  Text* plus =
      AddLabel(upload->transform(), "Label", "UPLOAD", 26, TextAnchor::MiddleCenter, PanelColors::cardFill, true);
  // Clear of the tile's rim: a longer word of another language is set smaller.
  StretchRect(plus->gameObject(), {-2 * kUploadLabelInset, 0});
  plus->raycastTarget = false;
  TextTranslatorUI::AddTo(plus);
  plus->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 18;
  // The label was added after the tap area and so lies over it. Moving the tap area last puts it
  // on top again.
  upload->selectButton->transform()->SetAsLastSibling();
  // The list: rows of four tiles.
  GameObject* view = GameObject::CreateUI("AvatarList", t);
  PlaceRect(view, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {680, 820});
  auto* list = layout::VerticalList(view, 0);
  popup->scroller = list;
  GameObject* rowObject = GameObject::CreateUI("AvatarRow", t);
  PlaceRect(rowObject, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowSize});
  auto* row = rowObject->AddComponent<PlayerAvatarRowItem>();
  // Tiles stand 166 apart, which leaves 16 between them: they start at 20, 186, 352 and 518, and
  // the last ends at 668 inside the 680 wide list. The count has to agree with RowsOfFour.
  for (int i = 0; i < 4; ++i)
    row->playerAvatarItems.emplace_back(BuildAvatarTile(rowObject->transform(), "Tile" + std::to_string(i),
                                                        {20.0f + 166.0f * static_cast<float>(i), 0}));
  // Only a pattern for the list's rows, so it is hidden itself.
  rowObject->SetActive(false);
  popup->playerAvatarRowTemplate = row;
  Ref<SelectPlayerAvatarPopup> self(popup);
  HubButton(t, "btnCloseAvatar", "CLOSE", PanelColors::home, {0, -1190}, {260, 84}, [self] {
    if (SelectPlayerAvatarPopup* p = self.get()) p->Hide();
  });
  // Wide: the search, the upload and the rows closer under the heading.
  PlaceWhenWide(panel, {{"Heading", {0, -60}},
                        {"AvatarSearch", {-60, -140}, {600, 80}},
                        {"Upload", {400, -140}, {120, 120}},
                        {"AvatarList", {0, -220}, {680, 380}},
                        {"btnCloseAvatar", {0, -650}}});
  // Over the screen, above the advertising banner: scaled down whole to the room
  // it leaves (wide, CLOSE's foot is 692 units down), the cover still under it.
  BannerArea::StandAboveFitted(panel, "AvatarPopupDock", 710, {0.5f, 1});
  if (auto* frame = panel->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  BannerArea::ReachUnder(dim->transform());
  panel->SetActive(false);
  return popup;
}

}  // namespace game
