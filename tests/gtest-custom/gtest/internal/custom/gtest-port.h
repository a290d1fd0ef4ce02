// gtest's own hook for a platform's pieces, found before gtest's empty one.
// The win32-thread runtime has no std::mutex nor std::condition_variable,
// which gtest's Notification (its threads' start signal) is made of: here
// it is an event of the system's own.
#ifndef CORVANA_TESTS_GTEST_CUSTOM_PORT_H_
#define CORVANA_TESTS_GTEST_CUSTOM_PORT_H_

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
public:
    Notification() : m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() {
        if (m_event)
            CloseHandle(m_event);
    }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(m_event); }
    void WaitForNotification() { WaitForSingleObject(m_event, INFINITE); }

private:
    HANDLE m_event;
};

}  // namespace internal
}  // namespace testing

#endif  // CORVANA_TESTS_GTEST_CUSTOM_PORT_H_
