// Platform code may use the engine and itself, but not the game.
#include "engine/log/Debug.h"
#include "platform/Delivery.h"
  #  include "progression/shop/ShopItem.h"
