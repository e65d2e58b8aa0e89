#include "engine/objects/Messages.h"

#include "engine/objects/Behaviour.h"

#include <algorithm>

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
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  // Copy: a handler may register more methods while it runs.
  std::vector<Entry> entries = it->second;
  const ArgKind want = KindOfArg(arg);
  const std::type_index dynamicType(typeid(*target));
  // Rank: exact kind, int given to a float method, no-argument method, any
  // other; the target's own class before its bases.
  auto rank = [&](const Entry& e) {
    int r = e.kind == want ? 0
            : (want == ArgKind::Int && e.kind == ArgKind::Float) ? 1
            : e.kind == ArgKind::None ? 2
                                      : 3;
    return r * 2 + (e.type == dynamicType ? 0 : 1);
  };
  std::vector<const Entry*> order;
  for (auto& e : entries) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(), [&](const Entry* a, const Entry* b) { return rank(*a) < rank(*b); });
  for (const Entry* e : order) {
    if (e->invoke(target, arg)) return true;
  }
  return false;
}

}  // namespace engine
