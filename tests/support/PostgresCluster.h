#pragma once
// A private PostgreSQL cluster for the company database tests: initdb in a temporary folder, the
// server on a free loopback port with its socket in that folder, stopped and removed at the end.
// When the tests run as root, the server runs as the unprivileged user "nobody" (PostgreSQL
// refuses root). Clients connect over TCP to 127.0.0.1 with trust authentication.
//
// The server names a synchronous standby that never connects, while commits are local by default:
// a session that asks for synchronous commit (conninfoHoldingCommits) waits at each commit that
// wrote something, already committed on the server and not yet acknowledged, until the test lets
// it go (pg_cancel_backend) or ends it (pg_terminate_backend). A test holds a program there to
// stop it at a known point.

#include <filesystem>
#include <string>

namespace kvt::test {

class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Empty when the cluster runs; else why not.
    const std::string& failure() const { return failure_; }
    int port() const { return port_; }

    // A libpq connection string for a database and role of the cluster.
    std::string conninfo(const std::string& database, const std::string& role = "postgres") const;
    // The same, for a session whose commits wait for the test (above).
    std::string conninfoHoldingCommits(const std::string& database, const std::string& role = "postgres") const;
    // A connection string for a port where no server listens.
    static std::string unreachableConninfo();

    // A new, empty database; its name.
    std::string createDatabase();
    // Runs statements as the superuser; throws with the server's reason when they fail.
    void sql(const std::string& database, const std::string& statements) const;

    // Stops and starts the server (same port and data), for tests of a server that goes away.
    void stop();
    void start();

private:
    std::filesystem::path folder_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
    std::string failure_;
};

// The one cluster shared by a test program's company tests, started on first use.
PostgresCluster& sharedPostgresCluster();

} // namespace kvt::test
