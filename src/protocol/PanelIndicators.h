#pragma once
// What the main window shows of the exchange beside its commands: the transfer meter, the speed
// button that shows pressed and the panel's version text. The observer hears of a value only when
// it changes, so an operation that sets the same value at every tick does not redraw the window.

#include "logins/OperatorRights.h"
#include "protocol/ProtocolObserver.h"
#include "protocol/SpeedButton.h"

#include <optional>
#include <string>

namespace kvt {

class PanelIndicators {
public:
    void setObserver(ProtocolObserver* observer) { observer_ = observer; }

    void setMeter(int percent);
    void press(SpeedButton button);
    void setVersionText(std::optional<std::string> text);

    int meter() const { return meter_; }
    SpeedButton pressedButton() const { return pressed_; }
    const std::optional<std::string>& versionText() const { return versionText_; }

private:
    ProtocolObserver* observer_ = nullptr;
    int meter_ = 0;
    SpeedButton pressed_ = SpeedButton::None;
    std::optional<std::string> versionText_;
};

// The speed button that shows pressed while the operation `letter` runs: From Panel, To Panel and
// Obtain by the operator's right to them, Synch Clock always, none for any other operation.
SpeedButton speedButtonFor(char letter, const OperatorRights& rights);

} // namespace kvt
