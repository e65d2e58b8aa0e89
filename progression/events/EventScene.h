#pragma once
// The regular event's scene ("EventRegular"), built in code: the title, the
// week list with its row templates, Next and Quit.
namespace game {

class EventScene {
 public:
  static void Register();
  static void Build();
};

}  // namespace game
