/*
 * Backs the field tables with a process-wide lookup by type, readable type names and the
 * field-by-field copy. A table enters the registry when Fields<T> first builds it, and
 * CopyPublicFields then finds it by an object's actual type. One mutex guards the map, but not the
 * tables it points to.
 */
#include "engine/reflect/Fields.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int: return "int";
    case FieldKind::Int64: return "int64";
    case FieldKind::Float: return "float";
    case FieldKind::Double: return "double";
    case FieldKind::Bool: return "bool";
    case FieldKind::String: return "string";
    case FieldKind::Enum: return "enum";
    case FieldKind::Record: return "record";
    case FieldKind::List: return "list";
    case FieldKind::Reference: return "reference";
    case FieldKind::Other: return "other";
  }
  return "other";
}

namespace {
// Function-local statics are built on first use, so tables can register during static
// initialisation, whatever the order of source files.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::type_index, const FieldTable*>& RegistryMap() {
  static std::map<std::type_index, const FieldTable*> m;
  return m;
}
}  // namespace

void FieldRegistry::Register(const FieldTable& table) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  // Only the pointer is kept, so the table must outlive its entry; a second table for the same
  // type replaces the first.
  RegistryMap()[table.type] = &table;
}

const FieldTable* FieldRegistry::Find(std::type_index type) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  auto it = RegistryMap().find(type);
  return it == RegistryMap().end() ? nullptr : it->second;
}

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces and enclosing classes, but not inside template arguments.
  int depth = 0;
  // Start of the last top-level name: "engine::Ref<game::Song>" gives 8, hence "Ref<game::Song>".
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

namespace detail {

void CopyFields(const FieldTable& sourceTable, const void* source, const FieldTable& targetTable, void* target) {
  for (const FieldInfo& f : sourceTable.fields) {
    if (!f.isPublic) continue;
    const FieldInfo* tf = targetTable.Find(f.name);
    // Comparing pointers is enough because OpsOf shares one instance per type; even int and int64
    // fields do not match.
    if (!tf || tf->type != f.type || !tf->isPublic) {
      throw FieldError("CopyPublicFields: " + targetTable.typeName + " has no field " + f.name + " of type " +
                       f.type->typeName + " (copying from " + sourceTable.typeName + ")");
    }
    if (!f.type->copy)
      throw FieldError("CopyPublicFields: field " + f.name + " of " + sourceTable.typeName + " cannot be copied");
    // Each side resolves the address through its own table, so the two layouts may differ.
    f.type->copy(tf->Address(target), f.Address(source));
  }
}

}  // namespace detail

}  // namespace engine
