#pragma once
// The operator's rights: 32 one-byte flags of a login, right n at index n, non-zero meaning
// granted. Rights 0 to 24 have a meaning (the captions of the login editor's check boxes);
// 24 is never granted and never read; 25 to 31 are not used.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kvt {

enum class Right : std::uint8_t {
    InitiateCommunications = 0,
    UploadToPanel = 1,
    DownloadFromPanel = 2,
    PanelMonitor = 3,
    OverrideOutputs = 4,
    OverrideBypass = 5,
    ArmDisarm = 6,
    KeypadMonitor = 7,
    UpdatePanelClock = 8,
    GetEvents = 9,
    DeleteEvents = 10,
    PrintEvents = 11,
    ChangePanelId = 12,
    ViewConfiguration = 13,
    ChangeConfiguration = 14,
    DeleteConfiguration = 15,
    PrintConfiguration = 16,
    ChangeProductName = 17,
    CreateModifyLogins = 18,
    ChangeCommsInfo = 19,
    UpdateDefaults = 20,
    ChangeCompanyName = 21,
    ImportExportConfig = 22,
    ImportExportEvents = 23,
    AlternateRealtimeFormat = 24,
};

inline constexpr std::size_t kRightsFlagCount = 32;
// The rights the login editor shows, 0 to 24.
inline constexpr std::size_t kNamedRightCount = 25;

using RightsFlags = std::array<std::uint8_t, kRightsFlagCount>;

inline constexpr std::size_t indexOf(Right right) { return static_cast<std::size_t>(right); }

// The caption of right n's check box ("Initiate Communications", ...); empty beyond 24.
const char* rightCaption(std::size_t n);

} // namespace kvt
