/*
 * Holds the wording of panel events and a few viewer texts, starting from built-in English and
 * letting single entries be replaced. A text is found by its position alone, and for events that
 * position is the event code. The constructor copies the constant defaults into the object's own
 * texts_; setText changes only that copy, so defaultText still gives the built-in wording. Access
 * by index throws when out of range, while eventTemplate turns an unknown code into the
 * invalid-event text instead.
 */
#include "events/EList.h"

#include <stdexcept>

namespace kvt {

namespace {

// The trailing numbers are the positions callers use, so an entry inserted in the middle would
// give every later code the wrong text. Too many entries for kCount fail to compile, but too few
// leave empty views at the end without an error. The % marks are stored unfilled, and their order
// varies: entry 1 has %d before %c, entry 23 has %c before %d, and entry 96 has %e before %d. Code
// that fills them therefore has to go by the letter, not by a fixed argument order. Entries 102 to
// 107 are titles and prompts, not events.
constexpr std::array<std::string_view, EList::kCount> kDefaults = {
    "Invalid Event P = %d  A = %c!",                        // 0
    "Zone %d in Area %c Activated",                         // 1
    "24 Hour Zone %d Activated",                            // 2
    "Zone %d in Area %c Bypassed",                          // 3
    "24 Hour Zone %d Bypassed",                             // 4
    "Zone %d Tamper Activated",                             // 5
    "Radio Device %d Supervise Failure",                    // 6
    "Radio Device %d Battery Low",                          // 7
    "Pendant %d Battery Low",                               // 8
    "Pendant %d Panic Pressed",                             // 9
    "Duress Code Entered at Keypad %d",                     // 10
    "Panic Alarm Activated at Keypad %d",                   // 11
    "Fire Alarm Activated at Keypad %d",                    // 12
    "Medical Alarm Activated at Keypad %d",                 // 13
    "Panel / Keyswitch Tamper Activated",                   // 14
    "Keypad %d Tamper Activated",                           // 15
    "Low Battery",                                          // 16
    "Mains Power has Failed",                               // 17
    "Phone Line Failed",                                    // 18
    "Zone %d Activation Timer Expired",                     // 19
    "Power Supply Fuse Failed",                             // 20
    "Zone %d on Soak Test",                                 // 21
    "System Status",                                        // 22
    "Area %c Armed by User %d",                             // 23
    "Area %c Armed at Keyswitch %d",                        // 24
    "Area %c Armed by Time Zone",                           // 25
    "Area %c Armed with Pendant %d",                        // 26
    "Area %c Armed with ARM button",                        // 27
    "Area %c Armed Remotely",                               // 28
    "Area %c in Stay by User %d",                           // 29
    "Area %c in Stay at Keyswitch %d",                      // 30
    "Area %c in Stay with Pendant %d",                      // 31
    "Area %c in Stay with MON / STAY Button",               // 32
    "Area %c in Stay Remotely",                             // 33
    "Area %c Disarmed by User %d",                          // 34
    "Area %c Disarmed at Keyswitch %d",                     // 35
    "Area %c Disarmed by Time Zone",                        // 36
    "Area %c Disarmed with Pendant %d",                     // 37
    "Area %c Disarmed with ARM button",                     // 38
    "Area %c Disarmed Remotely",                            // 39
    "Area %c out of Stay by User %d",                       // 40
    "Area %c out of Stay at Keyswitch %d",                  // 41
    "Area %c out of Stay with Pendant %d",                  // 42
    "Area %c out of Stay with MON / STAY Button",           // 43
    "Area %c out of Stay Remotely",                         // 44
    "Dialler Test Message Sent",                            // 45
    "Mains Power Failure Message to Dialler",               // 46
    "Zone %d in Area %c Restored",                          // 47
    "24 Hour Zone %d Restored",                             // 48
    "Zone %d in Area %c No Longer Bypassed",                // 49
    "24 Hour Zone %d No Longer Bypassed",                   // 50
    "Zone %d Tamper Reset",                                 // 51
    "Radio Device %d Supervise Time Reset",                 // 52
    "Radio Device %d Battery OK",                           // 53
    "Pendant %d Battery OK",                                // 54
    "Pendant %d Panic Cleared",                             // 55
    "Duress Alarm Cleared",                                 // 56
    "Panic Cleared at Keypad %d",                           // 57
    "Fire Alarm Cleared at Keypad %d",                      // 58
    "Medical Alarm Cleared at Keypad %d",                   // 59
    "Panel / Keyswitch Tamper Cleared",                     // 60
    "Keypad %d Tamper Cleared",                             // 61
    "Battery now OK",                                       // 62
    "Mains Power Restored message sent to Dialler",         // 63
    "Phone Line Restored",                                  // 64
    "Zone %d Activation Timer Reset",                       // 65
    "Power Supply Fuse now OK",                             // 66
    "Zone %d off - Soak Test",                              // 67
    "Zone %d Walk Test",                                    // 68
    "Dialler: Number %d un-answered",                       // 69
    "Dialler: Scenario %d Not kissed off after 4 attempts", // 70
    "Mains Power Restored",                                 // 71
    "PC to Panel Communications Established",               // 72
    "PC to Panel Communications Disconnected",              // 73
    "Event Buffer Cleared from PC",                         // 74
    "Event Buffer Cleared at Panel",                        // 75
    "Panel Data Transferred to DTU",                        // 76
    "Panel Data Transferred from DTU",                      // 77
    "Output %d turned ON at PC",                            // 78
    "Output %d turned OFF at PC",                           // 79
    "Output %d turned ON via DTMF Phone",                   // 80
    "Output %d turned OFF via DTMF Phone",                  // 81
    "Output %d turned ON at a Keypad",                      // 82
    "Output %d turned OFF at a Keypad",                     // 83
    "Walk Test Turned ON",                                  // 84
    "Walk Test Turned OFF",                                 // 85
    "Radio Channel %d Learning",                            // 86
    "Pendant %d Learning",                                  // 87
    "Entire Panel Defaulted",                               // 88
    "Basic Parameters Defaulted",                           // 89
    "Dialler Parameters Defaulted",                         // 90
    "User Codes Defaulted",                                 // 91
    "Radio and Pendants Defaulted",                         // 92
    "Voice and PA Message Numbers Defaulted",               // 93
    "Event Buffer Printed from Panel",                      // 94
    "Dialler Answered by User %d",                          // 95
    "User Code %e Changed by User %d",                      // 96
    "Phone Number %e Changed by User %d",                   // 97
    "Real Time Clock Changed by User %d",                   // 98
    "Real Time Clock Changed at the PC",                    // 99
    "Control Function turned OFF in Area %c by user %d",    // 100
    "Control Function turned ON in Area %c by user %d",     // 101
    "Untitled",                                             // 102
    "Event Buffer - Printed",                               // 103
    "Events",                                               // 104
    "16 Zone Panel Events",                                 // 105
    "Are you SURE you want to clear the event buffer?",     // 106
    "Just Checking...",                                     // 107
};

// Shared by the three accessors that take a plain index. Being unsigned, the index needs no lower
// test: a negative number converted to size_t becomes huge and is refused as well.
void checkIndex(size_t index)
{
    // The last valid index is kCount - 1; kCount itself throws, with the number in the message.
    if (index >= EList::kCount)
        throw std::out_of_range("EList has no text " + std::to_string(index));
}

} // namespace

// Each object owns a full set of strings, so replacing a text in one EList does not affect
// another.
EList::EList()
{
    // The defaults are views of constant literals; the explicit std::string makes the copy that
    // setText can later replace.
    for (size_t i = 0; i < kCount; ++i)
        texts_[i] = std::string(kDefaults[i]);
}

// Ignores replacements, so it can serve to compare with or go back to the built-in wording. The
// view refers to a string literal and stays valid for the whole run, even after the EList is gone.
std::string_view EList::defaultText(size_t index)
{
    checkIndex(index);
    return kDefaults[index];
}

// Gives the current wording, replaced or not. The reference points into this object: a later
// setText on the same index changes what it shows, and it must not be used after the object is
// destroyed.
const std::string& EList::text(size_t index) const
{
    checkIndex(index);
    return texts_[index];
}

// Takes the text by value and moves it into place, so a caller passing a temporary pays for no
// second copy. The wording is stored as given, with no test of its % marks, and an empty text is
// kept as empty rather than falling back to the default.
void EList::setText(size_t index, std::string text)
{
    // Checked before the move, so a bad index throws with the stored texts unchanged.
    checkIndex(index);
    texts_[index] = std::move(text);
}

// Made for codes as they arrive: a value above kLastEventCode is answered with the kInvalidEvent
// text, not an exception, so one odd event does not stop a listing. That text is read from texts_
// too, so a replaced wording is used for unknown codes as well.
const std::string& EList::eventTemplate(uint8_t code) const
{
    // There is no checkIndex here, so kLastEventCode and kInvalidEvent must both stay below
    // kCount. The comparison is inclusive: kLastEventCode itself still gets its own text. This
    // limit also keeps the titles and prompts at the end of the table from being returned as
    // events, as long as it stays below their first index, 102.
    return texts_[code <= kLastEventCode ? code : kInvalidEvent];
}

} // namespace kvt
