/*
 * Gives each object its own life record and instance id, and derives class names from run-time
 * type information.
 */
#include "engine/objects/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::atomic<int> Object::nextId_{1};

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(nextId_++) {}
Object::Object(std::string name_) : Object() { name = std::move(name_); }
// Delegating makes a new life record, so destroying the copy leaves handles to the source alive.
Object::Object(const Object& other) : Object() { name = other.name; }
Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return detail::SimpleTypeName(typeid(*this)); }

namespace detail {
std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  // Drop template arguments, then the namespace qualifiers.
  auto lt = full.find('<');
  // Cut before the search for "::", which could otherwise match inside the arguments:
  // a::Box<b::Item> becomes a::Box, then Box.
  if (lt != std::string::npos) full.resize(lt);
  auto colon = full.rfind("::");
  if (colon != std::string::npos) full = full.substr(colon + 2);
  return full;
}
}  // namespace detail

}  // namespace engine
