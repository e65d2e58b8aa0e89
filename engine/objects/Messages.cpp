#include "engine/objects/Messages.h"

#include "engine/objects/Behaviour.h"

#include <algorithm>
#include <array>

namespace engine {

std::unordered_map<std::string, std::vector<Messages::Entry>>& Messages::Table() {
  static std::unordered_map<std::string, std::vector<Entry>> table;
  static bool builtIns = false;
  if (!builtIns) {
    builtIns = true;  // set first: Register comes back here
    Register<GameObject>("SetActive", &GameObject::SetActive);
    Register<Behaviour>("set_enabled", &Behaviour::set_enabled);
  }
  return table;
}

void Messages::Add(const std::string& name, const std::type_info& type, ArgKind kind, Invoker invoke) {
  auto& list = Table()[name];
  for (auto& e : list) {
    if (e.type == std::type_index(type) && e.kind == kind) {
      e.invoke = std::move(invoke);  // registering twice replaces
      return;
    }
  }
  list.push_back(Entry{std::type_index(type), kind, std::move(invoke)});
}

namespace {
Messages::ArgKind KindOfArg(const MessageArg& arg) {
  switch (arg.index()) {
    case 1: return Messages::ArgKind::Int;
    case 2: return Messages::ArgKind::Float;
    case 3: return Messages::ArgKind::Text;
    case 4: return Messages::ArgKind::Bool;
    case 5: return Messages::ArgKind::Object;
    default: return Messages::ArgKind::None;
  }
}
}  // namespace

bool Messages::Invoke(Object* target, const std::string& name, const MessageArg& arg) {
  if (!target || !target->IsAlive()) return false;
  auto& table = Table();
  auto it = table.find(name);
  if (it == table.end()) return false;
  // Map nodes stay put; the list in one may grow while a handler runs, so
  // it is read by index, and only the entries there at the start are tried.
  std::vector<Entry>& entries = it->second;
  const size_t count = entries.size();
  const ArgKind want = KindOfArg(arg);
  const std::type_index dynamicType(typeid(*target));
  // Rank: exact kind, int given to a float method, no-argument method, any
  // other; the target's own class before its bases. Equal ranks keep their
  // registration order.
  auto rank = [&](const Entry& e) {
    int r = e.kind == want                                       ? 0
            : (want == ArgKind::Int && e.kind == ArgKind::Float) ? 1
            : e.kind == ArgKind::None                            ? 2
                                                                 : 3;
    return r * 2 + (e.type == dynamicType ? 0 : 1);
  };
  // Each entry's rank is worked out once (it compares types), and a rank no
  // entry holds is passed over: a message sent every frame stays cheap.
  constexpr int kRanks = 8;
  constexpr size_t kKept = 32;
  std::array<int, kKept> ranks{};
  const size_t kept = std::min(count, kKept);
  unsigned present = count > kKept ? ~0u : 0u;
  for (size_t i = 0; i < kept; ++i) {
    ranks[i] = rank(entries[i]);
    present |= 1u << ranks[i];
  }
  for (int r = 0; r < kRanks; ++r) {
    if (!(present & (1u << r))) continue;
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
      if ((i < kept ? ranks[i] : rank(entries[i])) != r || entries[i].Rejects(dynamicType)) continue;
      // A copy: registering the same method again replaces the stored one.
      Invoker invoke = entries[i].invoke;
      if (invoke(target, arg)) return true;
      // Not of the method's class (no handler ran, so the list is as it was).
      Entry& e = entries[i];
      e.rejected[e.nextRejected] = dynamicType;
      e.nextRejected = (e.nextRejected + 1) % Entry::kRejected;
    }
  }
  return false;
}

}  // namespace engine
