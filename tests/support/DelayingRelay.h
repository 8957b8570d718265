#pragma once
// A TCP relay on loopback that holds every chunk for a fixed time in each direction before passing
// it on, as a mobile connection's round trip does; what passes is not changed. One client at a
// time, to one target port.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace kvt::test {

class DelayingRelay {
public:
    DelayingRelay(uint16_t target, std::chrono::milliseconds oneWay);
    ~DelayingRelay();
    DelayingRelay(const DelayingRelay&) = delete;
    DelayingRelay& operator=(const DelayingRelay&) = delete;

    uint16_t port() const { return port_; }

private:
    void acceptClients();
    void relay(int client);

    uint16_t target_;
    std::chrono::milliseconds oneWay_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
};

} // namespace kvt::test
