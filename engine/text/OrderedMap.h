#pragma once
// Map that iterates in insertion order, for every dictionary whose order shows.
// Re-assigning a key keeps its place; removing and re-adding moves it to the end.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& kv : items) Set(kv.first, kv.second);
  }

  // Inserts a default value at the end when the key is new.
  V& operator[](const K& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return entries_[it->second].second;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  // Throws std::invalid_argument when the key exists already.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("an item with the same key has already been added");
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }
  bool TryAdd(const K& key, V value) {
    if (ContainsKey(key)) return false;
    Add(key, std::move(value));
    return true;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  // Throws std::out_of_range for a missing key.
  V& at(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("key not found");
    return entries_[it->second].second;
  }
  const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (v) out = *v;
    return v != nullptr;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  size_t Count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& kv : entries_) keys.push_back(kv.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& kv : entries_) values.push_back(kv.second);
    return values;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
