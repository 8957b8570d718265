#pragma once
// The main window's company database: the synchronisation (File > Synchronise, and once in the
// background after a login) and the reservations in force, each run on a thread of its own so that
// no window and no transfer waits for the server. Results come back on the window's thread. One
// exchange at a time; the program's end waits for one under way (libpq's connect time-out bounds
// a server that does not answer), so that nothing is cut off half-written.

#include "company/CompanyExchange.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kvt::app {

class MainFormCompany {
public:
    struct Hooks {
        // A synchronisation ended; `asked`: the operator asked for it (else it ran by itself).
        std::function<void(const SyncResult& result, bool asked)> synchronised;
        // The reservations were fetched again, or could not be (the failure, else empty).
        std::function<void(const std::string& failure)> reservationsChanged;
    };

    // No company database when `conninfo` is empty.
    MainFormCompany(std::optional<std::string> conninfo, std::filesystem::path dataFolder, Hooks hooks);
    ~MainFormCompany();
    MainFormCompany(const MainFormCompany&) = delete;
    MainFormCompany& operator=(const MainFormCompany&) = delete;

    bool configured() const { return conninfo_.has_value(); }
    bool busy() const { return worker_.joinable(); }

    // False when no company database is named or an exchange is under way.
    bool synchronise(const std::string& operatorName, std::vector<EventFileToSend> eventFiles, HistoryTime now,
                     bool asked);
    bool refreshReservations(HistoryTime now);

    // The last reservations fetched.
    const Reservation* reservationOf(std::string_view site) const { return kvt::reservationOf(reservations_, site); }

private:
    // Runs `work` on the worker thread, then `done` with its result on the window's thread.
    template <typename Result>
    bool runAway(std::function<Result()> work, std::function<void(Result)> done);
    void finishWorker();

    std::optional<std::string> conninfo_;
    std::filesystem::path dataFolder_;
    Hooks hooks_;
    std::vector<Reservation> reservations_;
    std::unique_ptr<QObject> context_; // lives until the worker is joined
    std::thread worker_;
};

} // namespace kvt::app
