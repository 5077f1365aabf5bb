// A setting changed for the length of a scope and put back when it ends, also when the
// program is shut down from inside it (closing the window, the end of a script).
#pragma once

#include <utility>

template <typename Value>
class ScopedValue {
 public:
  ScopedValue(Value& setting, Value value)
      : setting_(setting), saved_(std::exchange(setting, value)) {}
  ~ScopedValue() { setting_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  Value& setting_;
  Value saved_;
};
