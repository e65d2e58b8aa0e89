#include "ui/backup/BackupScreen.h"

#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/SameTypeSize.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/backup/RestoreGameDataPopup.h"
#include "ui/home/HubWidgets.h"
#include "ui/support/CustomerSupportController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {
const Color kBackupBackdrop(0.05f, 0.09f, 0.18f, 1);

// The buttons of a row, side by side at one size, set their labels at one type size.
SameTypeSize* OneTypeSize(GameObject* holder, std::initializer_list<GameObject*> row) {
  auto* same = holder->AddComponent<SameTypeSize>();
  for (GameObject* button : row) same->faces.emplace_back(button->GetComponent<ButtonFaceLayout>());
  return same;
}

// A free room of the screen over the dock (BACK's, above the banner) its notices rise in,
// `top` units under the screen's top and `bottom` over the dock's foot.
RectTransform* ToastRoom(RectTransform* dock, const char* name) {
  GameObject* room = GameObject::CreateUI(name, dock);
  auto* rect = static_cast<RectTransform*>(room->transform());
  rect->anchorMin = Vector2(0.5f, 0);
  rect->anchorMax = Vector2(0.5f, 1);
  rect->pivot = Vector2(0.5f, 0.5f);
  return rect;
}

void PlaceToastRoom(RectTransform* room, float top, float bottom) {
  if (!room) return;
  room->sizeDelta = Vector2(900, -(top + bottom));
  room->anchoredPosition = Vector2(0, (bottom - top) / 2);
}

// Tall and wide: under the lowest piece of the screen (RESTORE; the note), over BACK.
constexpr float kScreenRoomTop = 665, kScreenRoomTopWide = 390, kOverBack = 110;
// The form's: under DISCORD, down to the dock's foot (BACK is under the form);
// wide, the form stands high enough to leave a banner's dock room for two lines.
constexpr float kFormRoomTop = 715, kFormRoomTopWide = 507, kOverFoot = 20;

GameObject* BackupCover(GameObject* panel) {
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, kBackupBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  return panel;
}
}  // namespace

GameObject* BackupScreen::Build(Transform* area, std::function<void()> onBack) {
  GameObject* panel = BackupCover(GameObject::CreateUI(kName, area));
  StretchRect(panel);
  Transform* t = panel->transform();
  auto* popup = panel->AddComponent<BackupGameDataPopup>();
  Ref<BackupGameDataPopup> self(popup);
  HubLabel(t, "Heading", "BACKUP", 48, {0, -110}, {680, 70}, PanelColors::gold);
  HubLabel(t, "IdCaption", "Your backup id", 28, {0, -200}, {680, 40}, PanelColors::lavender);
  popup->backupDataId = HubLabel(t, "BackupId", "", 26, {0, -260}, {680, 50});
  GameObject* copy = HubButton(t, "btnCopyId", "COPY ID", PanelColors::replay, {-130, -360}, {220, 84}, [self] {
    if (BackupGameDataPopup* p = self.get()) p->OnCopyIdButtonClicked();
  });
  auto backupButton = std::make_shared<Ref<Button>>();
  GameObject* backup =
      HubButton(t, "btnBackup", "BACK UP", PanelColors::go, {130, -360}, {220, 84}, [self, backupButton] {
        if (BackupGameDataPopup* p = self.get()) p->OnBackupDataButtonClicked(backupButton->get());
      });
  *backupButton = backup->GetComponent<Button>();
  SameTypeSize* topRow = OneTypeSize(panel, {copy, backup});
  HubLabel(t, "BackupNote", "Backing up moves your progress to the cloud: restore it here or on another device.", 24,
           {0, -477}, {640, 120}, PanelColors::lavender);

  // The restore form, over the screen.
  GameObject* form = BackupCover(GameObject::CreateUI("RestoreForm", t));
  StretchRect(form);
  Transform* ft = form->transform();
  auto* restore = form->AddComponent<RestoreGameDataPopup>();
  Ref<RestoreGameDataPopup> restoreRef(restore);
  HubLabel(ft, "Heading", "RESTORE", 44, {0, -160}, {640, 64}, PanelColors::gold);
  restore->backupDataId = HubInput(ft, "IdInput", "Backup id", {0, -300}, {640, 80});
  GameObject* restoreButton =
      HubButton(ft, "btnRestore", "RESTORE", PanelColors::go, {-130, -460}, {220, 84}, [restoreRef] {
        if (RestoreGameDataPopup* r = restoreRef.get()) r->OnRestoreDataButtonClicked();
      });
  restore->restoreButton = restoreButton->GetComponent<Button>();
  GameObject* close =
      HubButton(ft, "btnClose", "CLOSE", PanelColors::home, {130, -460}, {220, 84}, [f = Ref<GameObject>(form)] {
        if (GameObject* g = f.get()) g->SetActive(false);
      });
  OneTypeSize(form, {restoreButton, close});
  // A player whose progress will not come back can ask the community.
  HubLabel(ft, "HelpNote", "Progress not coming back? Ask us:", 24, {0, -580}, {640, 40}, PanelColors::lavender);
  auto help = std::make_shared<Ref<CustomerSupportButton>>();
  GameObject* helpButton =
      HubButton(ft, "btnSupportHelp", "DISCORD", PanelColors::replay, {0, -660}, {260, 84}, [help] {
        if (CustomerSupportButton* b = help->get()) b->OpenDiscord();
      });
  *help = helpButton->AddComponent<CustomerSupportButton>();
  form->SetActive(false);
  GameObject* openRestore =
      HubButton(t, "btnOpenRestore", "RESTORE", PanelColors::replay, {0, -600}, {440, 96}, [restoreRef] {
        if (RestoreGameDataPopup* r = restoreRef.get()) r->Show();
      });
  // BACK stands above the advertising banner when one shows.
  RectTransform* dock = BannerArea::DockAbove(t);
  PlaceRect(HubButton(dock, "btnBack", "BACK", PanelColors::home, {}, {300, 90}, std::move(onBack)), {0.5f, 0},
            {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {300, 90});
  // Toasts rise in the screen's free room, not over its buttons: a wide
  // window's default place is on BACK.
  RectTransform* screenRoom = ToastRoom(dock, "BackupToastRoom");
  RectTransform* formRoom = ToastRoom(dock, "RestoreToastRoom");
  PlaceToastRoom(screenRoom, kScreenRoomTop, kOverBack);
  PlaceToastRoom(formRoom, kFormRoomTop, kOverFoot);
  popup->toastRoom = screenRoom;
  restore->toastRoom = formRoom;
  restore->reloadedToastRoom = screenRoom;
  // Over everything else of the screen while it shows.
  form->transform()->SetAsLastSibling();
  // Wide: the three buttons in a row and the note on wider lines, all above
  // BACK, which stands over the banner's room.
  PlaceWhenWide(panel,
                {{"Heading", {0, -60}},
                 {"IdCaption", {0, -125}},
                 {"BackupId", {0, -170}},
                 {"btnCopyId", {-250, -250}},
                 {"btnBackup", {0, -250}},
                 {"btnOpenRestore", {250, -250}, {220, 84}},
                 {"BackupNote", {0, -345}, {900, 70}},
                 {"RestoreForm/Heading", {0, -70}},
                 {"RestoreForm/IdInput", {0, -170}},
                 {"RestoreForm/btnRestore", {-130, -280}},
                 {"RestoreForm/btnClose", {130, -280}},
                 {"RestoreForm/HelpNote", {0, -380}},
                 {"RestoreForm/btnSupportHelp", {0, -455}}},
                720,
                // Wide, RESTORE joins the row of the other two at their type size; tall, it is a
                // larger button of its own again.
                [row = Ref<SameTypeSize>(topRow), copy = Ref<ButtonFaceLayout>(copy->GetComponent<ButtonFaceLayout>()),
                 backup = Ref<ButtonFaceLayout>(backup->GetComponent<ButtonFaceLayout>()),
                 restore = Ref<ButtonFaceLayout>(openRestore->GetComponent<ButtonFaceLayout>()),
                 screenRoom = Ref<RectTransform>(screenRoom), formRoom = Ref<RectTransform>(formRoom)](bool wide) {
                  PlaceToastRoom(screenRoom.get(), wide ? kScreenRoomTopWide : kScreenRoomTop, kOverBack);
                  PlaceToastRoom(formRoom.get(), wide ? kFormRoomTopWide : kFormRoomTop, kOverFoot);
                  SameTypeSize* same = row.get();
                  if (!same) return;
                  same->faces = {copy, backup};
                  if (wide) same->faces.push_back(restore);
                  else if (ButtonFaceLayout* own = restore.get()) own->Lay();
                  same->Apply();
                });
  panel->SetActive(false);
  return panel;
}

void BackupScreen::Show(GameObject* screen) {
  if (!screen) return;
  if (auto* popup = screen->GetComponent<BackupGameDataPopup>()) popup->Show();
}

}  // namespace game
