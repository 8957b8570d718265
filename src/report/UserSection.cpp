/*
 * Prints the users in groups of five, then the installer's name and code on two separate lines.
 * Each group has its heading lines, the number, code and area rows, the rights, the time zone mask
 * and the 4+2 codes. Captions are picked by number, so the printed order differs from the caption
 * order.
 */
#include "model/UserRecord.h"
#include "report/ReportRows.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace UserRecord;

// Must not exceed the positions in kFiveColumns, or row would leave out the last users of each
// group.
constexpr size_t kGroupSize = 5;
constexpr double kInstallerValueX = 1.8;
constexpr int kBlankLinesAfterGroup = 2;

// The right rows, captions 1 to 13 in order.
constexpr const FieldDef* kRights[] = {
    &CanArm,
    &CanDisarm,
    &CanEnterStay,
    &CanLeaveStay,
    &CanControl,
    &CanOverrideOtl,
    &CanChangePhoneNumbers,
    &CanChangeClock,
    &CanPrintEvents,
    &CanAnswerPhone,
    &CanChangeOwnCode,
    &CanChangeOtherCodes,
    &CanEnterInstaller,
};
constexpr size_t kFirstRightItem = 1;

void printGroup(OurPrin& p, const User_Class& users, Group g)
{
    recordHeads(p, g, textOf(users, Name));
    row(p, 14, kLabelX, kFiveColumns, g, recordNumber);
    row(p, 15, kLabelX, kFiveColumns, g, textOf(users, Code));
    row(p, 16, kLabelX, kFiveColumns, g, [&](size_t i) {
        const ConstRecord r = users.record(i);
        // The flags must be passed in the order A, B, C, because areaLetters takes the letter from
        // the position: A and C set give "AC".
        return areaLetters({r.flag(AreaA), r.flag(AreaB), r.flag(AreaC)});
    });
    markRows(p, kFirstRightItem, kRights, kLabelX, kFiveColumns, g, users);
    // A mask of 0x03 prints "12......", and 0 prints "_".
    row(p, 17, kLabelX, kFiveColumns, g, maskOf(users, TimeZoneMask));
    p.CaptionLine(18, kLabelX);
    row(p, 19, kSubLabelX, kFiveColumns, g, hexOf(users, FourTwoArm));
    row(p, 20, kSubLabelX, kFiveColumns, g, hexOf(users, FourTwoDisarm));
    p.NewLines(kBlankLinesAfterGroup);
}

} // namespace

void printUsers(OurPrin& p, const ReportSnapshot& s)
{
    const User_Class& users = s.panel.users;
    forEachGroup(p, kUserCount, kGroupSize, [&](Group g) { printGroup(p, users, g); });
    // The installer is read by its own index, outside the groups.
    const ConstRecord installer = users.record(kInstaller);
    p.Caption(21, kLabelX);
    p.TextLine(installer.text(Name), kInstallerValueX);
    // Caption 15, the label of the code row above, serves for the installer's code as well.
    p.Caption(15, kLabelX);
    p.TextLine(installer.text(Code), kInstallerValueX);
}

} // namespace kvt::report
