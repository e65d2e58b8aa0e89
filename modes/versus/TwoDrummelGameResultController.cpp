#include "modes/versus/TwoDrummelGameResultController.h"

#include "modes/versus/TwoDrummelGameResult.h"
#include "online/backup/DataTransaction.h"

namespace game {

void TwoDrummelGameResultController::ShowResult() {
  // The finished play's activity went out from the play itself.
  DataTransaction* data = DataTransaction::Instance();
  if (TwoDrummelGameResult* panel = twoDrummelGameResult.get())
    panel->Show(data ? data->twoDrummelGamePlay.get() : nullptr);
}

}  // namespace game
