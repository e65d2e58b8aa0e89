/*
 * Checks that the small loading sign is a plain on and off switch, and that its shared instance is
 * made from its template and not taken from the scene.
 */
#include <gtest/gtest.h>

#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {
namespace {

class SmallLoadingUITest : public SceneFlowTest {};

TEST_F(SmallLoadingUITest, ShowAndHideWithoutCounting) {
  struct Case {
    const char* name;
    std::vector<int> calls;  // 1 show with bg, 0 show without, -1 hide
    bool up, bgUp;
  };
  // A show sets bg to its argument and a hide leaves bg as it was: {0, -1} ends with bg off, while
  // {-1} alone keeps it on, as a new copy has it. One hide undoes three shows.
  for (const Case& c :
       {Case{"bg then none", {1, 0}, true, false}, Case{"hide first", {-1}, false, true},
        Case{"three shows one hide", {1, 1, 1, -1}, false, true}, Case{"hide keeps bg flag", {0, -1}, false, false}}) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's copy, so Instance has to be asked again afterwards.
    EngineLoop::ResetEngine();
    SmallLoadingUI* ui = SmallLoadingUI::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->gameObject()->activeSelf());  // a new copy starts hidden
    for (int call : c.calls) {
      if (call < 0) ui->HideLoading();
      else ui->ShowLoading(call == 1);
    }
    EXPECT_EQ(ui->gameObject()->activeSelf(), c.up);
    EXPECT_EQ(ui->bg->activeSelf(), c.bgUp);
    EXPECT_EQ(SmallLoadingUI::Instance(), ui);
  }
}

TEST_F(SmallLoadingUITest, OneInSceneNeverBecomesTheInstance) {
  auto* placed = Create("Placed")->AddComponent<SmallLoadingUI>();
  SmallLoadingUI* ui = SmallLoadingUI::Instance();
  EXPECT_NE(ui, placed);
  ui->ShowLoading(false);  // no bg: nothing to switch
  // The test assigns no bg to placed, and the show must still switch its object on.
  placed->ShowLoading(true);
  EXPECT_TRUE(placed->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
