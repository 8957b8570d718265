#include "model/User_Class.h"

namespace kvt {

void User_Class::factoryDefault(Record r, size_t index)
{
    using namespace UserRecord;
    const bool installer = index == kInstaller;
    const bool firstUser = index == 0;
    // Users count from 1; users 10, 20, ... get digit 0.
    const auto nth = static_cast<uint8_t>((index + 1) % 10);

    // The names of user 1 and of the installer are the site's own and survive a reset.
    if (!firstUser && !installer)
        r.setText(Name, "");
    r.setText(Code, firstUser ? "739" : installer ? "418526" : "");
    r.setNumber(TimeZoneMask, 0);
    for (const FieldDef* f : {&AreaA, &AreaB, &AreaC, &CanArm, &CanDisarm, &CanEnterStay, &CanLeaveStay, &CanControl})
        r.setFlag(*f, !installer);
    for (const FieldDef* f : {&CanOverrideOtl, &CanChangePhoneNumbers, &CanChangeClock, &CanPrintEvents,
                              &CanAnswerPhone, &CanChangeOwnCode, &CanChangeOtherCodes, &CanEnterInstaller})
        r.setFlag(*f, firstUser);
    if (!installer) {
        r.setNumber(FourTwoArm, 0x40 + nth);
        r.setNumber(FourTwoDisarm, 0x50 + nth);
    }
}

} // namespace kvt
