// The converter's bytes through the telnet / COM-port client: any input is taken without a crash
// and without an answer that grows beyond what it answers.

#include "link/TelnetClient.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvt::TelnetClient client(true);
    client.start();
    // Fed in two pieces, so that states left open at the end of a read are exercised too.
    const size_t half = size / 2;
    const auto first = client.receive(std::span(data, half));
    const auto second = client.receive(std::span(data + half, size - half));
    if (first.data.size() + second.data.size() > size)
        std::abort();
    if (first.answer.size() + second.answer.size() > size)
        std::abort();
    (void)client.carrierDetect();
    return 0;
}
