/*
 * Builds one shared record from the build's values on first use.
 */
#include "util/VersionInformation.h"

namespace kvt {

const VersionInformation& programVersionInformation()
{
    static const VersionInformation information{KVT16_COMPANY_NAME, KVT16_PRODUCT_NAME};
    return information;
}

} // namespace kvt
