/*
 * Runs one company database exchange at a time on a worker thread and hands its result to the
 * window's thread through a queued call. A joinable worker_ is the mark of an exchange under way,
 * from its start until the queued call has joined it. The members are therefore touched on the
 * window's thread only, and the work gets copies of what it needs.
 */
#include "app/MainFormCompany.h"

#include <QMetaObject>

namespace kvt::app {

// An empty string counts as no database, so configured() is false for it as for an absent one.
MainFormCompany::MainFormCompany(std::optional<std::string> conninfo, std::filesystem::path dataFolder, Hooks hooks)
    : conninfo_(conninfo && !conninfo->empty() ? std::move(conninfo) : std::nullopt),
      dataFolder_(std::move(dataFolder)), hooks_(std::move(hooks)), context_(std::make_unique<QObject>())
{
}

MainFormCompany::~MainFormCompany() { finishWorker(); }

// Joining also makes the thread no longer joinable, which is what busy() reads.
void MainFormCompany::finishWorker()
{
    if (worker_.joinable())
        worker_.join();
}

template <typename Result>
bool MainFormCompany::runAway(std::function<Result()> work, std::function<void(Result)> done)
{
    // Assigning to a thread that is still joinable would end the program, so a busy worker is
    // refused here.
    if (!conninfo_ || busy())
        return false;
    QObject* context = context_.get();
    worker_ = std::thread([this, context, work = std::move(work), done = std::move(done)] {
        Result result = work();
        // Queued to the window's thread; the context outlives this thread (the destructor joins).
        QMetaObject::invokeMethod(
            context,
            [this, done, result = std::move(result)] {
                // Joined before `done` runs, so that `done` may start the next exchange, as
                // synchronise does with refreshReservations. The thread has nothing left to do
                // after queuing this call, so the wait is short.
                finishWorker();
                done(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool MainFormCompany::synchronise(const std::string& operatorName, std::vector<EventFileToSend> eventFiles,
                                  HistoryTime now, bool asked)
{
    SyncRequest request{dataFolder_, operatorName, now, std::move(eventFiles)};
    // The empty fallback reaches no server: runAway refuses when there is no conninfo.
    const std::string conninfo = conninfo_.value_or("");
    return runAway<SyncResult>([conninfo, request] { return synchroniseWithCompany(conninfo, request); },
                               [this, asked, now](SyncResult result) {
                                   if (hooks_.synchronised)
                                       hooks_.synchronised(result, asked);
                                   // What others reserved meanwhile comes with it.
                                   if (result.report)
                                       refreshReservations(now);
                               });
}

bool MainFormCompany::refreshReservations(HistoryTime now)
{
    const std::string conninfo = conninfo_.value_or("");
    return runAway<ReservationsResult>([conninfo, now] { return fetchReservations(conninfo, now); },
                                       [this](ReservationsResult result) {
                                           // When fetching fails, the reservations fetched before
                                           // stay in force.
                                           if (result.reservations)
                                               reservations_ = std::move(*result.reservations);
                                           if (hooks_.reservationsChanged)
                                               hooks_.reservationsChanged(result.failure);
                                       });
}

} // namespace kvt::app
