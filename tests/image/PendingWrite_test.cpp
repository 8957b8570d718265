/*
 * Checks that the changes listed before a write are those between the open site and the image held
 * by the panel.
 */
#include "image/PendingWrite.h"
#include "model/SiteAssignment.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

// Takes copies, because Encode writes the block checks into the details it is given.
ImageBytes imageOf(PanelDefinition panel, SiteDetails details)
{
    Panel06 image(panel, details.blockChecks);
    image.Encode();
    return image.working();
}

TEST(PendingWrite, ListsExactlyTheFieldsTheSiteChangedAgainstThePanel)
{
    PanelDefinition panel;
    panel.SetAllDefaults(true);
    SiteDetails details;
    const ImageBytes inPanel = imageOf(panel, details);
    EXPECT_TRUE(pendingWriteChanges(details, panel, inPanel).empty());

    applyAssignment("Zone_Class[2].EntryDelay=45", details, panel);
    // The location is not part of the image, so only the delay may be listed.
    applyAssignment("location=Not in the image", details, panel);
    const auto changes = pendingWriteChanges(details, panel, inPanel);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find("Zone_Class[2].EntryDelay"), std::string::npos) << changes[0];
    EXPECT_NE(changes[0].find("-> 45"), std::string::npos) << changes[0];
}

} // namespace
} // namespace kvt
