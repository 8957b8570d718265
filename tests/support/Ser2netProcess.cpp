/*
 * Gives the tests real network peers on loopback: a ser2net process that serves one serial device
 * over raw TCP and telnet, optionally also over TLS, and plain sockets that connect or refuse to
 * answer. The ser2net part picks its ports, writes a configuration naming them, forks the program
 * and polls until it accepts connections. Its destructor ends the process and reaps it. A helper
 * makes the key and certificate that the TLS connections are configured with.
 */
#include "Ser2netProcess.h"

#include "LoopbackAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <thread>
#include <vector>

namespace kvt::test {
namespace {

// Returns a connected socket that the caller must close, or -1 when the connection fails.
int connectTo(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The probe is a real connection, closed at once, so the server sees a client come and go.
bool accepts(uint16_t port)
{
    const int fd = connectTo(port);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

uint16_t freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Bound to port 0, the socket has a number chosen by the kernel. It is read before the close,
    // which frees the port for the program that will listen on it.
    const uint16_t port = boundPort(fd);
    ::close(fd);
    return port;
}

TlsFiles makeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& name)
{
    // The fingerprint starts empty and stays so when openssl fails, which is how a caller can
    // tell.
    TlsFiles files{folder / (name + "-key.pem"), folder / (name + "-cert.pem"), {}};
    const auto fingerprintFile = folder / (name + "-fingerprint");
    // The address is also given as a subject alternative name, where TLS clients look when they
    // check a peer reached by IP. The && keeps the second command from running when no certificate
    // was made. The quotes keep paths with spaces whole.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " -keyout '" +
        files.key.string() + "' -out '" + files.certificate.string() +
        "' 2>/dev/null &&"
        " openssl x509 -noout -fingerprint -sha256 -in '" +
        files.certificate.string() + "' > '" + fingerprintFile.string() + "'";
    if (std::system(command.c_str()) != 0)
        return files;
    std::ifstream in(fingerprintFile);
    std::string line;
    std::getline(in, line);
    // openssl prints a label, an equals sign and the digest, so "sha256 Fingerprint=AB:CD" becomes
    // "AB:CD". Without an equals sign, npos + 1 wraps to 0 and the whole line is kept.
    files.fingerprint = line.substr(line.find('=') + 1);
    return files;
}

Ser2netProcess::Ser2netProcess(const std::filesystem::path& folder, const std::filesystem::path& device,
                               const TlsFiles* tls)
{
    rawPort_ = freeLoopbackPort();
    telnetPort_ = freeLoopbackPort();
    const auto config = folder / "ser2net.yaml";
    std::ofstream yaml(config);
    yaml << "%YAML 1.1\n---\n";
    // Each call adds one connection entry for the same device. With kickolduser off, a newcomer
    // does not push out the client that is already connected.
    const auto connection = [&yaml, &device](const std::string& name, const std::string& accepter) {
        // "local": a pseudo-terminal has no modem lines to wait for.
        yaml << "connection: &" << name << "\n"
             << "  accepter: " << accepter << "\n"
             << "  connector: serialdev," << device.string() << ",9600n81,local\n"
             << "  options:\n    kickolduser: false\n";
    };
    connection("raw", "tcp,127.0.0.1," + std::to_string(rawPort_));
    connection("telnet", "telnet(rfc2217),tcp,127.0.0.1," + std::to_string(telnetPort_));
    if (tls != nullptr) {
        tlsRawPort_ = freeLoopbackPort();
        tlsTelnetPort_ = freeLoopbackPort();
        const std::string ssl = "ssl(key=" + tls->key.string() + ",cert=" + tls->certificate.string() + ")";
        connection("tlsraw", ssl + ",tcp,127.0.0.1," + std::to_string(tlsRawPort_));
        connection("tlstelnet", "telnet(rfc2217)," + ssl + ",tcp,127.0.0.1," + std::to_string(tlsTelnetPort_));
    }
    // Closed before the fork so that the configuration is complete on disk when ser2net reads it.
    yaml.close();
    const auto log = folder / "ser2net.log";
    const auto pidFile = folder / "ser2net.pid";
    pid_ = ::fork();
    if (pid_ == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        // The -n option keeps ser2net in the foreground, so the forked pid stays that of the
        // server and the destructor's signals reach it.
        std::vector<std::string> args{"ser2net", "-n", "-u", "-c", config.string(), "-P", pidFile.string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp("ser2net", argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Both plain ports must accept before the object counts as ready. If ser2net cannot be
        // run, the loop goes on to its deadline and ready_ is left unset.
        if (accepts(rawPort_) && accepts(telnetPort_)) {
            ready_ = true;
            // The probes' connections end before the test's own begin.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Ser2netProcess::~Ser2netProcess()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // 500 rounds of 10 ms give the process about 5 seconds to end on SIGTERM before it is killed.
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
}

SilentListener::SilentListener()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(0);
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // A queue of one, filled by a connection of our own: the kernel answers nothing further.
    ::listen(listener_, 0);
    // Read back after the bind, as the kernel chose the port; the filler connection needs the
    // number.
    port_ = boundPort(listener_);
    filler_ = connectTo(port_);
}

SilentListener::~SilentListener()
{
    // The filler is -1 when its connection failed, and then there is nothing to close.
    if (filler_ >= 0)
        ::close(filler_);
    ::close(listener_);
}

LoopbackClient::LoopbackClient(uint16_t port) : fd_(connectTo(port)) {}

LoopbackClient::~LoopbackClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace kvt::test
