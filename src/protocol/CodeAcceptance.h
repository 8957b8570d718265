#pragma once
// Whether the site's security code matches the panel's, and which code the next security-code
// command sends.

#include <cstdint>

namespace kvt {

class CodeAcceptance {
public:
    // The identify reply: the panel's code, not accepted yet.
    void identified(uint32_t panelCode)
    {
        panelCode_ = panelCode;
        accepted_ = false;
    }
    // The connection ended: nothing accepted and no panel code.
    void reset()
    {
        panelCode_ = 0;
        accepted_ = false;
    }
    // Loading a configuration: the acceptance must be earned again.
    void clearAcceptance() { accepted_ = false; }

    // The acceptance rules. The code is accepted when the panel reported the site's code, or no
    // code (0), which the site's then replaces. Once accepted, a mismatch (the site's code was
    // edited) keeps the acceptance and the site's code replaces the panel's, so that Update sends
    // it; before acceptance a mismatch leaves the code not accepted.
    void evaluate(uint32_t siteCode)
    {
        if (panelCode_ == siteCode) {
            accepted_ = true;
        } else if (panelCode_ == 0) {
            accepted_ = true;
            panelCode_ = siteCode;
        } else if (accepted_) {
            panelCode_ = siteCode;
        }
    }

    bool accepted() const { return accepted_; }
    // The code that the next security-code command sends.
    uint32_t panelCode() const { return panelCode_; }

private:
    uint32_t panelCode_ = 0;
    bool accepted_ = false;
};

} // namespace kvt
