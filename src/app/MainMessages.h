#pragma once
// The main window's hidden text lists, by name rather than by position: `MList`, the messages the
// language files have always held, and `NoteList`, what the window says after a transfer and at
// log off. A language file replaces a list whole; a file without a list keeps the built-in one.

#include <array>
#include <cstddef>
#include <string_view>

namespace kvt::app {

enum class MainMessage : size_t {
    Untitled,
    LoggedOn,
    StrikeThree,
    IncorrectLogin,
    LoginNotRecognised,
    FirstAttemptFailed,
    SaveFirstQuestion,
    Checking,
    DataInitialised,
    Loaded,
    DataFileIncompatible,
    IncorrectDataVersion,
    CouldNotLocateFile,
    FileNotFound,
    Saved,
    NoLink,
    Start,
    Stop,
    Direct,
    Dial,
    Hangup,
    OnLine,
    EnterPhoneNumber,
    Whoops,
    Connecting,
    OffLine,
    Disconnected,
    ModemError,
    ModemInitialised,
    SendToPanelQuestion,
    MakingSure,
    PanelIncompatible,
    IncorrectPanel,
    PanelVersion,
    Connected,
    Blank,
    Count
};

inline constexpr const char* kMessageList = "MList.Items";
// The notes below the TO Panel question (ToPanelPreviewTexts), a list of the window's texts.
inline constexpr const char* kToPanelList = "ToPanelLst.Items";

inline constexpr std::array<std::string_view, static_cast<size_t>(MainMessage::Count)> kMainMessages{
    "Untitled",
    "You have logged on successfully.",
    "Strike Three!   You're Out!",
    "Incorrect Login or Password",
    "The login or password you entered was not recognised!",
    "If at first you don't succeed...",
    "Do you want to SAVE the existing data first?",
    "Checking...",
    "Data Initialised",
    "Loaded",
    "The Data File is NOT Compatible With this Version of the Program!",
    "Incorrect Data Version",
    "Could not locate the file",
    "File Not Found!!",
    "Saved",
    "None",
    "Start",
    "Stop",
    "Direct",
    "Dial",
    "Hangup",
    "On-Line",
    "Please Enter a Phone Number...",
    "Whoops!!",
    "Connecting...",
    "Off-Line",
    "Disconnected",
    "Modem Error!",
    "Modem initialised successfully.",
    "Are you sure you want to send the data TO the panel?",
    "Making Sure...",
    "The Panel is NOT Compatible With this Version of the Program!",
    "Incorrect Panel",
    "Panel Version",
    "Connected",
    " ",
};

enum class MainNote : size_t {
    ReadFromPanel,
    WrittenToPanel,
    SecurityCodeSent,
    PanelClockSet,
    EventsObtained,
    NoFieldChanged,
    OneFieldChanged,
    FieldsChanged, // "%1" stands for the count
    LoggedOff,
    Synchronising,
    SynchroniseCaption,
    SynchroniseBusy,
    ReservedBy,       // "%1" stands for the operator
    ReservedUntil,    // "%1" stands for the time
    SendReservedSite, // asked after the reservation
    Count
};

inline constexpr const char* kNoteList = "NoteList.Items";

inline constexpr std::array<std::string_view, static_cast<size_t>(MainNote::Count)> kMainNotes{
    "Read FROM the panel",
    "Written TO the panel",
    "Security code sent to the panel",
    "Panel clock set",
    "Events obtained from the panel",
    "no field changed",
    "1 field changed",
    "%1 fields changed",
    "Logged off: the next operator may log in.",
    "Synchronising with the company database...",
    "Synchronise",
    "A synchronisation is under way; try again when it has ended.",
    "This site is reserved by %1",
    "until %1",
    "Send it to the panel all the same?",
};

} // namespace kvt::app
