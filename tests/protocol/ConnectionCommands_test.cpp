// Which connection commands the rules enable, step by step, and which operations they let through.

#include "protocol/CommandLetter.h"
#include "protocol/ConnectionCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kvt {
namespace {

using C = ConnectionCommands;

// Takes pointers to members, so a case in the tables names just the commands that are on and the
// rest keep their defaults.
C on(std::initializer_list<bool C::*> members)
{
    C c;
    for (auto member : members)
        c.*member = true;
    return c;
}

// A command added to ConnectionCommands has to be added here too, or the cases that start from
// everything would not notice a rule that touches it.
C everything()
{
    return on({&C::dial, &C::hangup, &C::communicationsMenu, &C::update, &C::fromPanel, &C::toPanel, &C::synchClock,
               &C::obtainEvents, &C::realTime, &C::keypadActivity, &C::eventView, &C::eventSave, &C::eventExport,
               &C::eventPrint});
}

// With the other commands on, a refusal can only come from the one that is off.
C everythingBut(bool C::*off)
{
    C c = everything();
    c.*off = false;
    return c;
}

// Each number is used directly as an index and is not checked, so it must lie from 0 to kFlagCount
// - 1. For example {2, 12} sets flags[2] and flags[12] and leaves the others 0; a repeated number
// changes nothing.
OperatorRights rightsOf(const std::vector<int>& granted)
{
    std::array<uint8_t, OperatorRights::kFlagCount> flags{};
    for (int n : granted)
        flags[static_cast<size_t>(n)] = 1;
    return OperatorRights(flags);
}

const std::vector<int> kAllRights = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

using Rule = std::function<void(C&, const OperatorRights&)>;

// This and the next three wrap rules with different parameters into the one signature the table
// needs. The flags are captured by value, because the returned function runs long after this call
// has ended.
Rule login(bool linkModeSet)
{
    return [=](C& c, const OperatorRights& r) { applyLoginRules(c, r, linkModeSet); };
}
// The rights are accepted but not passed on: a started connection changes the commands whoever is
// logged in.
Rule started(bool dialled)
{
    return [=](C& c, const OperatorRights&) { applyConnectionStarted(c, dialled); };
}
Rule ended(bool linkModeSet)
{
    return [=](C& c, const OperatorRights& r) { applyConnectionEnded(c, r, linkModeSet); };
}
// The two flags are separate because a connection can be up before the panel has accepted the
// code; the table covers that state as well.
Rule connectedRules(bool connected, bool codeAccepted)
{
    return [=](C& c, const OperatorRights& r) { applyConnectedRules(c, r, connected, codeAccepted); };
}

// One step: `rule` is applied to `before` under `rights` and must give exactly `expected`.
struct RuleCase {
    const char* name;
    Rule rule;
    C before;
    OperatorRights rights;
    C expected;
};

TEST(ConnectionCommands, EachRuleSetsOnlyItsCommands)
{
    // The commands that need both a connection and an accepted code. `update` is left out, since
    // it comes on with the connection alone, as ConnectedCodeNotAccepted shows.
    const C sixOpen =
        on({&C::fromPanel, &C::toPanel, &C::synchClock, &C::obtainEvents, &C::realTime, &C::keypadActivity});
    // Several cases start with commands already on, to show that a rule also takes them away.
    // LoginWithoutRight0 begins with dial and hangup on and right 19 only: both go off and the
    // communications menu comes on. LoginWithoutRight19 is its mirror image.
    const RuleCase cases[] = {
        {"LoginWithEveryRight", login(true), C{}, rightsOf(kAllRights),
         on({&C::dial, &C::hangup, &C::communicationsMenu})},
        {"LoginWithoutLinkMode", login(false), C{}, rightsOf(kAllRights), on({&C::communicationsMenu})},
        {"LoginWithoutRight0", login(true), on({&C::dial, &C::hangup}), rightsOf({19}), on({&C::communicationsMenu})},
        {"LoginWithoutRight19", login(true), on({&C::communicationsMenu}), rightsOf({0}), on({&C::dial, &C::hangup})},
        {"StartKeepsStart", started(false), on({&C::dial, &C::communicationsMenu}), rightsOf({}),
         on({&C::dial, &C::hangup})},
        {"DialConnectedTurnsDialOff", started(true), on({&C::dial, &C::communicationsMenu}), rightsOf({}),
         on({&C::hangup})},
        {"HangupPressed", [](C& c, const OperatorRights&) { applyHangupPressed(c); }, on({&C::dial, &C::hangup}),
         rightsOf(kAllRights), on({&C::dial})},
        {"EndedGivesDialAndMenuBack", ended(true), C{}, rightsOf({0, 19}), on({&C::dial, &C::communicationsMenu})},
        {"EndedWithoutRight0", ended(true), on({&C::dial}), rightsOf({19}), on({&C::communicationsMenu})},
        {"EndedWithoutLinkMode", ended(false), C{}, rightsOf(kAllRights), on({&C::communicationsMenu})},
        {"EndedLeavesTheEventsBox", ended(true), on({&C::eventView, &C::eventSave}), rightsOf({}),
         on({&C::eventView, &C::eventSave})},
        {"ConnectedAndAccepted", connectedRules(true, true), C{}, rightsOf(kAllRights),
         [&] {
             // A lambda called on the spot, because the expected state is an existing one with a
             // single command added.
             C c = sixOpen;
             c.update = true;
             return c;
         }()},
        {"ConnectedCodeNotAccepted", connectedRules(true, false), sixOpen, rightsOf(kAllRights), on({&C::update})},
        {"ConnectedByRights", connectedRules(true, true), C{}, rightsOf({2, 12}), on({&C::update, &C::fromPanel})},
        {"EachCommandByItsRight", connectedRules(true, true), C{}, rightsOf({1, 3, 7, 8, 9}),
         on({&C::toPanel, &C::synchClock, &C::obtainEvents, &C::realTime, &C::keypadActivity})},
        {"NotConnectedLeavesTheRest", connectedRules(false, true), everything(), rightsOf(kAllRights),
         [&] {
             // Starts from all fourteen commands and takes off `update` and the six: dial, hangup,
             // the communications menu and the four event commands must come through untouched.
             C c = everything();
             c.update = false;
             for (bool C::*m :
                  {&C::fromPanel, &C::toPanel, &C::synchClock, &C::obtainEvents, &C::realTime, &C::keypadActivity})
                 c.*m = false;
             return c;
         }()},
        {"EventsReadWithoutRights", [](C& c, const OperatorRights& r) { applyEventsRead(c, r); }, C{}, rightsOf({}),
         on({&C::eventView, &C::eventSave})},
        {"EventsReadWithRights", [](C& c, const OperatorRights& r) { applyEventsRead(c, r); }, C{}, rightsOf({11, 23}),
         on({&C::eventView, &C::eventSave, &C::eventExport, &C::eventPrint})},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, as the table is constant and `before` has to stay as written.
        C commands = c.before;
        c.rule(commands, c.rights);
        // Compares the whole state and not just the commands a rule is meant to set, so a side
        // effect on another command fails as well.
        EXPECT_EQ(commands, c.expected);
    }
}

// `open` says whether a connection is open, and `allowed` is the answer expected for the letter.
struct OperationCase {
    char letter;
    C commands;
    std::vector<int> rights;
    bool open;
    bool allowed;
};

TEST(ConnectionCommands, OperationsFollowTheirCommandOrRights)
{
    using namespace command;
    const std::vector<int>& all = kAllRights;
    // For the button operations, a case with the command on and no rights is paired in places with
    // one that has every right but the command off. kReadMemory even passes with `open` false, so
    // the button alone decides. For the operations that follow rights, the refused cases use the
    // neighbouring numbers: 9 and 11 around 10, and 3 and 7 around the range 4 to 6, which would
    // catch a bound that is off by one.
    const OperationCase cases[] = {
        // The transfer, clock and monitor operations follow their buttons, not the rights alone.
        {kReadMemory, on({&C::fromPanel}), {}, false, true},
        {kReadMemory, everythingBut(&C::fromPanel), all, true, false},
        {kWriteMemory, on({&C::toPanel}), {}, true, true},
        {kSetClock, on({&C::synchClock}), {}, true, true},
        {kReadEvents, on({&C::obtainEvents}), {}, true, true},
        {kReadEvents, everythingBut(&C::obtainEvents), all, true, false},
        {kLiveState, on({&C::realTime}), {}, true, true},
        {kKeyHistory, on({&C::keypadActivity}), {}, true, true},
        {kKeypadStatus, on({&C::keypadActivity}), {}, true, true},
        {kKeypadStatus, everythingBut(&C::keypadActivity), all, true, false},
        // Clearing the panel's events: right 10 on an open connection.
        {kClearEvents, C{}, {10}, true, true},
        {kClearEvents, C{}, {10}, false, false},
        {kClearEvents, everything(), {9, 11}, true, false},
        // The real-time monitor's actions: any of rights 4, 5 and 6 on an open connection.
        {kAction, C{}, {4}, true, true},
        {kAction, C{}, {5}, true, true},
        {kAction, C{}, {6}, true, true},
        {kAction, everything(), {3, 7}, true, false},
        {kAction, C{}, all, false, false},
        // What the engine asks for itself is never the operator's to ask.
        {kIdentify, everything(), all, true, false},
        {kSetSecurityCode, everything(), all, true, false},
        {kEndConnection, everything(), all, true, false},
        {kIdlePoll, everything(), all, true, false},
    };
    for (const OperationCase& c : cases) {
        // These cases have no names, so the letter and the connection state are printed to
        // identify the one that failed.
        EXPECT_EQ(operationAllowed(c.commands, rightsOf(c.rights), c.open, c.letter), c.allowed)
            << "letter " << c.letter << (c.open ? " open" : " not open");
    }
}

} // namespace
} // namespace kvt
