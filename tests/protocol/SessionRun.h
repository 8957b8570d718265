#pragma once
// Runs a PanelSession over the rig's line tick by tick, as the command line's event loop would.

#include "ProtocolRig.h"

#include "protocol/PanelSession.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt::testing {

struct SessionRun {
    bool finished = false;
    std::optional<std::string> failure;
    std::vector<std::string> progress;
    int64_t ticks = 0; // from the start to the end of the session

    bool said(const std::string& line) const
    {
        for (const auto& p : progress)
            if (p == line)
                return true;
        return false;
    }
};

inline SessionRun runSession(ProtocolRig& rig, PanelSession& session, int64_t maxTicks = 20000)
{
    SessionRun run;
    const int64_t start = rig.line->ticks();
    session.setProgressHandler([&](const std::string& line) { run.progress.push_back(line); });
    if (session.begin()) {
        rig.line->setProgramTick([&] {
            rig.protocol->tick();
            session.tick();
        });
        run.finished = rig.runUntil([&] { return session.finished(); }, maxTicks);
    } else {
        run.finished = session.finished();
    }
    run.failure = session.failure();
    run.ticks = rig.line->ticks() - start;
    return run;
}

} // namespace kvt::testing
