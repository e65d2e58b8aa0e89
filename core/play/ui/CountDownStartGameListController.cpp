/*
 * Supplies the count-in list with the collection held by the shared
 * SelectedCountDownStartGameResource instance.
 */
#include "core/play/ui/CountDownStartGameListController.h"

namespace game {
using namespace engine;

std::shared_ptr<CountDownStartGameCollection> CountDownStartGameListController::GetCollection() {
  return SelectedCountDownStartGameResource::Instance().countDownStartGameCollection;
}

}  // namespace game
