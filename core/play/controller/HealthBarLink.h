#pragma once
// The play's health seam over the scene's health bar widget.
#include "core/play/controller/PlayServices.h"
#include "core/scoring/HealthBar.h"
#include "engine/objects/Ref.h"

namespace game {

class HealthBarLink : public IHealthBar {
 public:
  explicit HealthBarLink(HealthBar* bar) : bar_(bar) {}
  float currentHealth() const override { return bar_ ? bar_->currentHealth : 0.0f; }
  float maxHealth() const override { return bar_ ? bar_->MAX_HEALTH : 0.0f; }
  void Increase(int steps) override {
    if (HealthBar* b = bar_.get()) b->Increase(steps);
  }
  void Decrease(float amount, int minRemain) override {
    if (HealthBar* b = bar_.get()) b->Decrease(amount, minRemain);
  }
  void SetPlayerHealth(float health) override {
    if (HealthBar* b = bar_.get()) b->SetPlayerHealth(health);
  }
  // The widget raises onDie and tells the play of each change itself.
  bool ReportsDeath() const override { return bar_.get() != nullptr; }
  bool ReportsChanges() const override { return bar_.get() != nullptr; }
  HealthBar* bar() const { return bar_.get(); }

 private:
  Ref<HealthBar> bar_;
};

}  // namespace game
