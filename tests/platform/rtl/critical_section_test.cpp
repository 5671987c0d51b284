/*
 * Checks that a critical section counts the entries of its owning thread and shuts out other
 * threads until the last one is left.
 */
#include "platform/rtl/critical_section.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

bool TryFromOtherThread(TCriticalSection& section) {
  bool entered = false;
  // The probe needs a second thread, since the owner could simply enter again. A successful probe
  // leaves at once, on the thread that entered.
  std::thread other([&] {
    entered = section.TryEnter();
    if (entered) section.Leave();
  });
  other.join();
  return entered;
}

TEST(CriticalSection, IsReentrantAndExcludesOtherThreads) {
  TCriticalSection section;
  {
    TCriticalSectionLock outer(section);
    TCriticalSectionLock inner(section);  // the same thread may enter again
    EXPECT_FALSE(TryFromOtherThread(section));
  }
  EXPECT_TRUE(TryFromOtherThread(section));
  section.Enter();
  section.Enter();
  section.Leave();
  EXPECT_FALSE(TryFromOtherThread(section));  // still held once
  section.Leave();
  EXPECT_TRUE(TryFromOtherThread(section));
}

}  // namespace
