#pragma once
// The week selection screen as the panels beside it see it.
namespace game {

class IWeekSelect {
 public:
  virtual ~IWeekSelect() = default;
  // Makes the week the current one and shows its songs when it changes.
  virtual void SelectWeek(int week) = 0;

  // The live screen; none while no week screen is shown.
  static inline IWeekSelect* live = nullptr;
};

}  // namespace game
