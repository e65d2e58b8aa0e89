#pragma once
// The colour theme of the lane-hop scene: each reset of the mode picks a
// theme colour other than the current one and fades the background objects,
// the road and the platforms to it.
#include <memory>
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "modes/bounceway/BouncewayConfig.h"
#include "modes/bounceway/GameColor.h"

namespace game {

class GameTheme : public Singleton<GameTheme> {
 public:
  std::string TypeName() const override { return "GameTheme"; }

  std::vector<Ref<GameObject>> bgList;
  std::vector<std::shared_ptr<Material>> roadShaderList;
  std::vector<std::shared_ptr<Material>> platformShaderList;
  float roadAlpha = 0.4f;  // negative: the theme colour's own alpha
  float platformColorFactor = 1.3f;
  float tweenTime = 2;
  int currentTheme = 0;
  Color currentGameColor = Color::white();
  // The colours a theme can take.
  std::vector<GameColor> themeColors = BouncewayConfig::THEME_COLORS;

  void RandomTheme();
  void SetTheme(int index);
  void SetColor(GameObject* go, Color color);
  static Color GetColor(const GameColor& color, float alpha);
};

}  // namespace game
