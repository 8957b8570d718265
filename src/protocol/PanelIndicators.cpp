/*
 * Keeps the last meter, button and version values and passes on only real changes. Each setter
 * stores the value before it calls the observer, so reading it back from the callback gives the
 * new one. With no observer the value is still kept, but one attached later hears nothing until
 * the next change.
 */
#include "protocol/PanelIndicators.h"

#include "protocol/CommandLetter.h"

namespace kvt {

void PanelIndicators::setMeter(int percent)
{
    if (percent == meter_)
        return;
    meter_ = percent;
    if (observer_)
        observer_->meterChanged(percent);
}

void PanelIndicators::press(SpeedButton button)
{
    if (button == pressed_)
        return;
    pressed_ = button;
    if (observer_)
        observer_->speedButtonChanged(button);
}

void PanelIndicators::setVersionText(std::optional<std::string> text)
{
    if (text == versionText_)
        return;
    versionText_ = std::move(text);
    if (observer_)
        observer_->panelVersionChanged(versionText_);
}

SpeedButton speedButtonFor(char letter, const OperatorRights& rights)
{
    using namespace command;
    // A missing right only leaves the button unpressed; it does not stop the operation here.
    switch (letter) {
    case kReadMemory: return rights.has(Right::DownloadFromPanel) ? SpeedButton::FromPanel : SpeedButton::None;
    case kWriteMemory: return rights.has(Right::UploadToPanel) ? SpeedButton::ToPanel : SpeedButton::None;
    case kReadEvents: return rights.has(Right::GetEvents) ? SpeedButton::Obtain : SpeedButton::None;
    case kSetClock: return SpeedButton::SynchClock;
    default: return SpeedButton::None;
    }
}

} // namespace kvt
