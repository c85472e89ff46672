#pragma once
// A value with a change rule. The rule runs at once, inside the write, and only
// when the value really changes; a rule that writes further watched values runs
// their rules the same way, nested, so each sees every write made before it.
#include <functional>
#include <utility>

namespace tamsel {

template <class T>
class Watched {
 public:
  using Rule = std::function<void()>;

  Watched() = default;
  explicit Watched(T designValue) : value_(std::move(designValue)) {}
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  void set(const T& value) { Assign(value); }
  void set(T&& value) { Assign(std::move(value)); }
  Watched& operator=(const T& value) {
    Assign(value);
    return *this;
  }
  Watched& operator=(T&& value) {
    Assign(std::move(value));
    return *this;
  }

  void OnChange(Rule rule) { rule_ = std::move(rule); }

 private:
  // By reference all the way: a by-value copy handed on makes GCC 12 warn falsely that a
  // moved-from string may be read uninitialised.
  template <class U>
  void Assign(U&& value) {
    if (value == value_) return;
    value_ = std::forward<U>(value);
    if (rule_) rule_();
  }

  T value_{};
  Rule rule_;
};

}  // namespace tamsel
