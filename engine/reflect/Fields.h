#pragma once
// Field tables: one ordered description per class of its fields (name, kind,
// access, serialised and public flags), base class fields first. They drive
// JSON records, data assets and CopyPublicFields.
//
// Declare once per class, as a static member or as a free function in the
// same header as the class (found by argument-dependent lookup; every user of
// the type must see the same declaration):
//
//   struct Song : Named {
//     int id = 0;
//     std::vector<Note> notes;
//     static void DescribeFields(engine::FieldList<Song>& f) {
//       f.Base<Named>();
//       f.Add("id", &Song::id);
//       f.Add("notes", &Song::notes);
//     }
//   };
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {

enum class FieldKind { Int, Int64, Float, Double, Bool, String, Enum, Record, List, Reference, Other };

const char* FieldKindName(FieldKind kind);

struct FieldTable;

// Type-erased operations on values of one C++ type.
struct TypeOps {
  FieldKind kind = FieldKind::Other;
  std::type_index type = typeid(void);
  std::string typeName;
  void (*copy)(void* dst, const void* src) = nullptr;  // none for types that cannot be assigned
  // Int, Int64, Enum, Bool.
  std::int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, std::int64_t) = nullptr;  // clamps to the type's range
  std::int64_t minInt = 0, maxInt = 0;
  // Float, Double.
  double (*getReal)(const void*) = nullptr;
  void (*setReal)(void*, double) = nullptr;
  // String.
  const std::string& (*getString)(const void*) = nullptr;
  void (*setString)(void*, const std::string&) = nullptr;
  // Record.
  const FieldTable& (*record)() = nullptr;
  // List.
  const TypeOps* element = nullptr;
  size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, size_t) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;
};

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Other;
  bool serialized = true;
  bool isPublic = true;
  const TypeOps* type = nullptr;
  // From a pointer to an object of the table's class to the field.
  std::function<void*(void*)> address;

  void* Address(void* object) const { return address(object); }
  const void* Address(const void* object) const { return address(const_cast<void*>(object)); }
};

struct FieldTable {
  std::type_index type = typeid(void);
  std::string typeName;
  std::vector<FieldInfo> fields;

  const FieldInfo* Find(const std::string& name) const {
    for (const auto& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
};

// Raised by CopyPublicFields when the target lacks a field of the source.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Tables by type, for lookups by an object's actual type.
class FieldRegistry {
 public:
  static void Register(const FieldTable& table);
  static const FieldTable* Find(std::type_index type);
};

// "game::Song" -> "Song".
std::string SimpleTypeName(const std::type_info& type);

template <class T>
class FieldList;

template <class T>
struct Fields;

namespace detail {

template <class T>
concept HasMemberFields = requires(FieldList<T>& f) {
  T::DescribeFields(f);
};
template <class T>
concept HasFreeFields = requires(FieldList<T>& f) {
  DescribeFields(f);
};

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {
  using Element = X;
};
template <class T>
constexpr bool IsList = false;
template <class X, class A>
constexpr bool IsList<std::vector<X, A>> = !std::is_same_v<X, bool>;
template <class T>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};

template <class Int>
void SetClamped(void* p, std::int64_t v) {
  using L = std::numeric_limits<Int>;
  std::int64_t lo = static_cast<std::int64_t>(L::min());
  std::int64_t hi = L::max() > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(L::max());
  *static_cast<Int*>(p) = static_cast<Int>(v < lo ? lo : v > hi ? hi : v);
}

}  // namespace detail

template <class T>
constexpr bool HasFields = detail::HasMemberFields<T> || detail::HasFreeFields<T>;

// Operations for a field type; one shared instance per type.
template <class M>
const TypeOps& OpsOf() {
  static const TypeOps ops = [] {
    TypeOps o;
    o.type = typeid(M);
    o.typeName = SimpleTypeName(typeid(M));
    if constexpr (std::is_copy_assignable_v<M>)
      o.copy = [](void* d, const void* s) { *static_cast<M*>(d) = *static_cast<const M*>(s); };
    if constexpr (std::is_same_v<M, bool>) {
      o.kind = FieldKind::Bool;
      o.getInt = [](const void* p) -> std::int64_t { return *static_cast<const bool*>(p) ? 1 : 0; };
      o.setInt = [](void* p, std::int64_t v) { *static_cast<bool*>(p) = v != 0; };
      o.minInt = 0;
      o.maxInt = 1;
    } else if constexpr (std::is_enum_v<M>) {
      using U = std::underlying_type_t<M>;
      o.kind = FieldKind::Enum;
      o.getInt = [](const void* p) { return static_cast<std::int64_t>(static_cast<U>(*static_cast<const M*>(p))); };
      o.setInt = [](void* p, std::int64_t v) {
        U u{};
        detail::SetClamped<U>(&u, v);
        *static_cast<M*>(p) = static_cast<M>(u);
      };
      o.minInt = static_cast<std::int64_t>(std::numeric_limits<U>::min());
      o.maxInt = static_cast<std::int64_t>(std::numeric_limits<U>::max());
    } else if constexpr (std::is_integral_v<M>) {
      o.kind = sizeof(M) >= 8 ? FieldKind::Int64 : FieldKind::Int;
      o.getInt = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const M*>(p)); };
      o.setInt = [](void* p, std::int64_t v) { detail::SetClamped<M>(p, v); };
      o.minInt = static_cast<std::int64_t>(std::numeric_limits<M>::min());
      o.maxInt = std::numeric_limits<M>::max() > static_cast<std::uint64_t>(INT64_MAX)
                     ? INT64_MAX
                     : static_cast<std::int64_t>(std::numeric_limits<M>::max());
    } else if constexpr (std::is_floating_point_v<M>) {
      o.kind = std::is_same_v<M, float> ? FieldKind::Float : FieldKind::Double;
      o.getReal = [](const void* p) { return static_cast<double>(*static_cast<const M*>(p)); };
      o.setReal = [](void* p, double v) { *static_cast<M*>(p) = static_cast<M>(v); };
    } else if constexpr (std::is_same_v<M, std::string>) {
      o.kind = FieldKind::String;
      o.getString = [](const void* p) -> const std::string& { return *static_cast<const std::string*>(p); };
      o.setString = [](void* p, const std::string& v) { *static_cast<std::string*>(p) = v; };
    } else if constexpr (detail::IsRef<M>::value) {
      o.kind = FieldKind::Reference;
    } else if constexpr (detail::IsList<M>) {
      using E = typename detail::IsVector<M>::Element;
      o.kind = FieldKind::List;
      o.element = &OpsOf<E>();
      o.listSize = [](const void* p) { return static_cast<const M*>(p)->size(); };
      o.listResize = [](void* p, size_t n) { static_cast<M*>(p)->resize(n); };
      o.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<M*>(p))[i]; };
    } else if constexpr (HasFields<M>) {
      o.kind = FieldKind::Record;
      o.record = []() -> const FieldTable& { return Fields<M>::Table(); };
    } else {
      o.kind = FieldKind::Other;  // copied by CopyPublicFields, not serialised
    }
    return o;
  }();
  return ops;
}

// Builder handed to a class's DescribeFields.
template <class T>
class FieldList {
 public:
  class Options {
   public:
    Options(FieldList* list, size_t index) : list_(list), index_(index) {}
    Options& NotSerialized() {
      list_->table_.fields[index_].serialized = false;
      return *this;
    }
    Options& Private() {
      list_->table_.fields[index_].isPublic = false;
      return *this;
    }

   private:
    FieldList* list_;
    size_t index_;
  };

  explicit FieldList(FieldTable& table) : table_(table) {}

  template <class M, class C>
  requires std::is_base_of_v<C, T> Options Add(std::string name, M C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &OpsOf<M>();
    f.kind = f.type->kind;
    f.address = [member](void* p) -> void* { return &(static_cast<T*>(p)->*member); };
    table_.fields.push_back(std::move(f));
    return Options(this, table_.fields.size() - 1);
  }

  // A field reached through a function of the object, for one the object
  // fills on first use: every reader, writer and copy goes through it.
  template <class M>
  Options AddReached(std::string name, M& (*reach)(T&)) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &OpsOf<M>();
    f.kind = f.type->kind;
    f.address = [reach](void* p) -> void* { return &reach(*static_cast<T*>(p)); };
    table_.fields.push_back(std::move(f));
    return Options(this, table_.fields.size() - 1);
  }

  // Puts the fields of base class B first (call it before adding own fields).
  template <class B>
  requires std::is_base_of_v<B, T>
  void Base() {
    for (const FieldInfo& baseField : Fields<B>::Table().fields) {
      FieldInfo f = baseField;
      auto inner = baseField.address;
      f.address = [inner](void* p) -> void* { return inner(static_cast<B*>(static_cast<T*>(p))); };
      table_.fields.push_back(std::move(f));
    }
  }

 private:
  FieldTable& table_;
};

// The maths types read and write as records ({"x": 1, "y": 2}). They are
// declared here so every user of a field table sees the same description.
inline void DescribeFields(FieldList<Vector2>& f) {
  f.Add("x", &Vector2::x);
  f.Add("y", &Vector2::y);
}
inline void DescribeFields(FieldList<Vector3>& f) {
  f.Add("x", &Vector3::x);
  f.Add("y", &Vector3::y);
  f.Add("z", &Vector3::z);
}
inline void DescribeFields(FieldList<Vector4>& f) {
  f.Add("x", &Vector4::x);
  f.Add("y", &Vector4::y);
  f.Add("z", &Vector4::z);
  f.Add("w", &Vector4::w);
}
inline void DescribeFields(FieldList<Vector2Int>& f) {
  f.Add("x", &Vector2Int::x);
  f.Add("y", &Vector2Int::y);
}
inline void DescribeFields(FieldList<Color>& f) {
  f.Add("r", &Color::r);
  f.Add("g", &Color::g);
  f.Add("b", &Color::b);
  f.Add("a", &Color::a);
}
inline void DescribeFields(FieldList<Color32>& f) {
  f.Add("r", &Color32::r);
  f.Add("g", &Color32::g);
  f.Add("b", &Color32::b);
  f.Add("a", &Color32::a);
}

template <class T>
struct Fields {
  static const FieldTable& Table() {
    static const FieldTable& table = Build();
    return table;
  }
  static const std::vector<FieldInfo>& All() { return Table().fields; }
  static const FieldInfo* Find(const std::string& name) { return Table().Find(name); }

 private:
  static const FieldTable& Build() {
    static FieldTable t;
    t.type = typeid(T);
    t.typeName = SimpleTypeName(typeid(T));
    FieldList<T> list(t);
    if constexpr (detail::HasMemberFields<T>) T::DescribeFields(list);
    else if constexpr (detail::HasFreeFields<T>) DescribeFields(list);
    else static_assert(HasFields<T>, "declare DescribeFields for this type");
    FieldRegistry::Register(t);
    return t;
  }
};

// Registers a type's table at start-up, so lookups by actual type find it
// before the type's table was first used.
#define RB_FIELDS_CONCAT2(a, b) a##b
#define RB_FIELDS_CONCAT(a, b) RB_FIELDS_CONCAT2(a, b)
#define RB_REGISTER_FIELDS(Type)                                                       \
  [[maybe_unused]] static const bool RB_FIELDS_CONCAT(rbFieldsRegistered_, __LINE__) = \
      (::engine::Fields<Type>::Table(), true)

namespace detail {
void CopyFields(const FieldTable& sourceTable, const void* source, const FieldTable& targetTable, void* target);
}

// Copies every public field of the source's actual type (inherited ones
// first) into the same field of the target. References are copied, not the
// objects behind them. Throws FieldError when the target lacks a field; the
// fields copied before stay copied.
template <class T>
void CopyPublicFields(const T& source, T& target) {
  if constexpr (std::is_polymorphic_v<T>) {
    const FieldTable* st = FieldRegistry::Find(typeid(source));
    const FieldTable* tt = FieldRegistry::Find(typeid(target));
    if (!st) st = &Fields<T>::Table();
    if (!tt) tt = &Fields<T>::Table();
    // The tables of actual types address fields from the most-derived object.
    const void* s = st->type == typeid(T) ? static_cast<const void*>(&source) : dynamic_cast<const void*>(&source);
    void* t = tt->type == typeid(T) ? static_cast<void*>(&target) : dynamic_cast<void*>(&target);
    detail::CopyFields(*st, s, *tt, t);
  } else {
    detail::CopyFields(Fields<T>::Table(), &source, Fields<T>::Table(), &target);
  }
}

}  // namespace engine
