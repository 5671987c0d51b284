#pragma once
// A re-entrant lock in the class library's shape.
#include <mutex>

class TCriticalSection {
 public:
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }
  bool TryEnter() { return mutex_.try_lock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a TCriticalSection for its lifetime.
class TCriticalSectionLock {
 public:
  explicit TCriticalSectionLock(TCriticalSection& section) : section_(section) { section_.Enter(); }
  ~TCriticalSectionLock() { section_.Leave(); }
  TCriticalSectionLock(const TCriticalSectionLock&) = delete;
  TCriticalSectionLock& operator=(const TCriticalSectionLock&) = delete;

 private:
  TCriticalSection& section_;
};
