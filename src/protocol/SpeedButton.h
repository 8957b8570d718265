#pragma once

namespace kvt {

// The four speed buttons of one group; at most one shows pressed.
enum class SpeedButton {
    None,
    FromPanel,  // DownBtn
    ToPanel,    // UpBtn
    SynchClock, // ClkBtn
    Obtain,     // EventBtn
};

} // namespace kvt
