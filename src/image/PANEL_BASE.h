#pragma once

namespace kvt {

// A panel type's memory image: decoded into and encoded from the site's working copies.
class PANEL_BASE {
public:
    virtual ~PANEL_BASE() = default;
    virtual void Decode() = 0;
    virtual void Encode() = 0;
};

} // namespace kvt
