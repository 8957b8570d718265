#include "DelayingRelay.h"

#include "LoopbackAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace kvt::test {
namespace {

using Clock = std::chrono::steady_clock;

// One direction: a reader stamps each chunk with the time it is due, a writer sends it then. The
// two are apart so that a frame that arrives in pieces is held once, not once per piece.
class DelayedPipe {
public:
    DelayedPipe(int from, int to, std::chrono::milliseconds delay) : from_(from), to_(to), delay_(delay) {}
    ~DelayedPipe()
    {
        reader_.join();
        writer_.join();
    }
    void start()
    {
        reader_ = std::thread([this] { read(); });
        writer_ = std::thread([this] { write(); });
    }

private:
    struct Chunk {
        Clock::time_point due;
        std::vector<char> bytes;
    };

    void read()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(from_, buffer, sizeof buffer, 0);
            std::lock_guard lock(mutex_);
            if (n <= 0) {
                ended_ = true;
                ready_.notify_one();
                return;
            }
            chunks_.push_back({Clock::now() + delay_, std::vector<char>(buffer, buffer + n)});
            ready_.notify_one();
        }
    }

    void write()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return ended_ || !chunks_.empty(); });
            if (chunks_.empty()) {
                // The far side closed: close this side too, after what was on its way.
                ::shutdown(to_, SHUT_WR);
                return;
            }
            Chunk chunk = std::move(chunks_.front());
            chunks_.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(chunk.due);
            if (::send(to_, chunk.bytes.data(), chunk.bytes.size(), MSG_NOSIGNAL) < 0)
                return;
        }
    }

    int from_;
    int to_;
    std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Chunk> chunks_;
    bool ended_ = false;
    std::thread reader_;
    std::thread writer_;
};

} // namespace

DelayingRelay::DelayingRelay(uint16_t target, std::chrono::milliseconds oneWay) : target_(target), oneWay_(oneWay)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = loopback(0);
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    port_ = boundPort(listener_);
    acceptor_ = std::thread([this] { acceptClients(); });
}

DelayingRelay::~DelayingRelay()
{
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
}

void DelayingRelay::acceptClients()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0)
            continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            continue;
        relay(client);
    }
}

// Until either side closes (or the relay stops): each direction through its own delayed pipe.
void DelayingRelay::relay(int client)
{
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(target_);
    if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(server);
        ::close(client);
        return;
    }
    const int on = 1;
    for (int fd : {client, server})
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
        DelayedPipe up(client, server, oneWay_);
        DelayedPipe down(server, client, oneWay_);
        up.start();
        down.start();
        // A stop of the relay ends both pipes by shutting their sockets.
        std::thread watch([this, client, server] {
            while (!stopping_) {
                pollfd fds[2]{{client, POLLRDHUP, 0}, {server, POLLRDHUP, 0}};
                if (::poll(fds, 2, 100) > 0 && ((fds[0].revents | fds[1].revents) & (POLLRDHUP | POLLHUP | POLLERR)))
                    break;
            }
            // Let what is on its way arrive before the other side hears the close.
            std::this_thread::sleep_for(oneWay_ * 2);
            ::shutdown(client, SHUT_RDWR);
            ::shutdown(server, SHUT_RDWR);
        });
        watch.join();
    }
    ::close(client);
    ::close(server);
}

} // namespace kvt::test
