/*
 * Entry i lives in slot (head_ + i) modulo the slot count, and indexing, iterators and adding all
 * follow that rule. Adding fills the slot behind the last entry and calls Grow when none is left;
 * removing advances head_. Indexing, front, back and pop_front need a non-empty queue.
 */
#pragma once
// First in, first out over one ring of slots: taking from the front and
// adding at the back reuse the same room, so a queue that cycles through a
// steady number of entries stops allocating once it has grown to it.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

// T must be default-constructible and move-assignable, since vacant slots hold T() values.
template <class T>
class RingQueue {
 public:
  template <class Q, class V>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = V*;
    using reference = V&;
    Iter(Q* q, size_t i) : q_(q), i_(i) {}
    reference operator*() const { return (*q_)[i_]; }
    pointer operator->() const { return &(*q_)[i_]; }
    Iter& operator++() {
      ++i_;
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++i_;
      return old;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_ && q_ == o.q_; }
    bool operator!=(const Iter& o) const { return !(*this == o); }

   private:
    Q* q_;
    // Counted from the front, not a slot number, so growing leaves an iterator on its entry while
    // pop_front moves it one entry on.
    size_t i_;
  };
  using iterator = Iter<RingQueue, T>;
  using const_iterator = Iter<const RingQueue, const T>;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // With 8 slots and head_ at 6, entry 3 is in slot (6 + 3) % 8 = 1.
  T& operator[](size_t i) { return slots_[(head_ + i) % slots_.size()]; }
  const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[count_ - 1]; }
  const T& back() const { return (*this)[count_ - 1]; }
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, count_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, count_); }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (count_ == slots_.size()) Grow();
    T& slot = slots_[(head_ + count_) % slots_.size()];
    slot = T(std::forward<Args>(args)...);
    ++count_;
    return slot;
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }
  void pop_front() {
    // Resetting the slot releases what the entry held now, not when the slot is next filled.
    slots_[head_] = T();
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  void clear() {
    // Entries are reset before head_ changes, because indexing depends on it; the slots stay
    // allocated.
    for (size_t i = 0; i < count_; ++i) (*this)[i] = T();
    head_ = count_ = 0;
  }

 private:
  void Grow() {
    std::vector<T> bigger(slots_.empty() ? 8 : slots_.size() * 2);
    // Moving in queue order unwraps the ring, which is why head_ restarts at 0.
    for (size_t i = 0; i < count_; ++i) bigger[i] = std::move((*this)[i]);
    slots_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<T> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace game
