/*
 * Builds a throwaway database server and drives it through PostgreSQL's own command line programs.
 * Construction makes the folder, runs initdb, picks a port and starts the server; the first step
 * that fails leaves its reason as text and ends the sequence. Stopping and starting again reuse
 * the same folder and port, so connection strings handed out earlier stay valid. Statements go
 * through a fresh libpq connection on each call, while the server programs run as forked children
 * that log into the folder.
 */
#include "PostgresCluster.h"

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kvt::test {
namespace {

// Binds to port 0, which makes the kernel choose a free port, and reads the choice back. The
// socket is closed before returning so that the server can bind the port itself. Returns 0 when
// the bind fails.
int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Root runs the server's programs as "nobody"; others run them as themselves.
const passwd* serverUser() { return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr; }

// Runs a program of the server's binary folder without a shell; its exit status.
int runServerProgram(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& log)
{
    const passwd* user = serverUser();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (user && (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0))
            ::_exit(126);
        // Opened after the change of user, so the log belongs to the account that runs the
        // program. Appending keeps the output of earlier runs, as pg_ctl.log takes both starts and
        // stops.
        if (!std::freopen(log.c_str(), "a", stdout) || !std::freopen(log.c_str(), "a", stderr))
            ::_exit(126);
        const std::string path = std::string(KVT16_PG_BINDIR) + "/" + program;
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 126 means the child could not be set up, 127 that the program could not be executed, and -1
    // that a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path makeFolder()
{
    // mkdtemp replaces the six X's in place, so this string becomes the real path that is
    // returned.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvt16-pg-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    // mkdtemp gives access to the owner only, so without the chown the server's user could not
    // enter the folder.
    if (const passwd* user = serverUser())
        if (::chown(pattern.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand the folder to nobody");
    return pattern;
}

} // namespace

PostgresCluster::PostgresCluster()
{
    try {
        folder_ = makeFolder();
    } catch (const std::exception& e) {
        // The folder path stays empty here, which tells the destructor that there is nothing to
        // remove.
        failure_ = e.what();
        return;
    }
    if (runServerProgram("initdb",
                         {"-D", (folder_ / "data").string(), "-U", "postgres", "-A", "trust", "-E", "UTF8",
                          "--locale=C", "--no-sync"},
                         folder_ / "initdb.log") != 0) {
        failure_ = "initdb failed; see " + (folder_ / "initdb.log").string();
        return;
    }
    // Chosen once, outside start(), so that a restart comes back on the same port.
    port_ = freeLoopbackPort();
    start();
}

PostgresCluster::~PostgresCluster()
{
    // The server must be down before its data folder is removed.
    stop();
    std::error_code ec;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ec);
}

void PostgresCluster::start()
{
    // pg_ctl hands this one string on to the server. Skipping fsync and full page writes trades
    // crash durability for speed, which suits data that is deleted at the end. The last two
    // settings name the absent standby but let ordinary commits wait for the local write only.
    const std::string options = "-p " + std::to_string(port_) + " -k " + folder_.string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off" +
                                " -c synchronous_standby_names=never_connects -c synchronous_commit=local";
    if (runServerProgram(
            "pg_ctl",
            {"-D", (folder_ / "data").string(), "-l", (folder_ / "server.log").string(), "-w", "-o", options, "start"},
            folder_ / "pg_ctl.log") != 0) {
        failure_ = "the server did not start; see " + (folder_ / "server.log").string();
        return;
    }
    running_ = true;
}

void PostgresCluster::stop()
{
    if (!running_)
        return;
    // Fast mode disconnects the clients that are still there instead of waiting for them to leave,
    // and -w returns only when the shutdown is over or pg_ctl gives up waiting.
    runServerProgram("pg_ctl", {"-D", (folder_ / "data").string(), "-m", "fast", "-w", "stop"}, folder_ / "pg_ctl.log");
    running_ = false;
}

std::string PostgresCluster::conninfo(const std::string& database, const std::string& role) const
{
    return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=" + database + " user=" + role +
           " sslmode=disable";
}

std::string PostgresCluster::conninfoHoldingCommits(const std::string& database, const std::string& role) const
{
    // The option sent at connection start overrides the server's default for this session alone,
    // so other sessions keep committing without a wait.
    return conninfo(database, role) + " options='-c synchronous_commit=on'";
}

std::string PostgresCluster::unreachableConninfo()
{
    return "host=127.0.0.1 port=" + std::to_string(freeLoopbackPort()) + " dbname=none user=none sslmode=disable";
}

std::string PostgresCluster::createDatabase()
{
    // Counts up before use, so the names run company1, company2 and so on, and do not repeat
    // within a cluster.
    const std::string name = "company" + std::to_string(++databases_);
    sql("postgres", "CREATE DATABASE " + name);
    return name;
}

void PostgresCluster::sql(const std::string& database, const std::string& statements) const
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(conninfo(database).c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), statements.c_str()), &PQclear);
    // PQexec returns the result of the last statement run and stops at the first that fails, so
    // one check covers the whole string. An empty string gives a third status and throws too.
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(result.get()));
}

PostgresCluster& sharedPostgresCluster()
{
    // Built on the first call and destroyed at normal program exit, which stops the server and
    // removes its folder.
    static PostgresCluster cluster;
    return cluster;
}

} // namespace kvt::test
