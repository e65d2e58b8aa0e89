#include <modes/lanehop/SongBounceway.h>
#include "app/Game.h"
#include "../../modes/webgame/Html5Game.h"
