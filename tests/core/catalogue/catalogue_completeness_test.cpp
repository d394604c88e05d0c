#include "core/catalogue/catalogue.h"
#include "core/model/image_layout.h"
#include "support/demo_images.h"

#include <gtest/gtest.h>

namespace {
// Every byte a configuration file holds belongs to exactly one entry: a change of that byte alone
// shows as one difference, in the entry whose range holds it, with two texts that tell the sides
// apart (a password only says that it differs).
TEST(CatalogueCompleteness, EveryByteChangedAloneIsOneDifferenceOfItsOwnEntry) {
    const SystemImage& original = demoInstallation().systemdaten;

    std::vector<int> covering(layout::kLastAddress + 1, 0);
    for (const CatalogueEntry& entry : catalogueEntries()) {
        ASSERT_GE(entry.first(), layout::kFileFirst) << entry.record().toStdString();
        ASSERT_LE(entry.last(), layout::kLastAddress) << entry.record().toStdString();
        for (int address = entry.first(); address <= entry.last(); ++address)
            ++covering[static_cast<std::size_t>(address)];
    }

    SystemImage changed = original;
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address) {
        SCOPED_TRACE(address);
        ASSERT_EQ(covering[static_cast<std::size_t>(address)], 1);
        changed(address) = static_cast<std::uint8_t>(original(address) ^ 0x5A);
        const std::vector<Difference> differences = compareImages(original, changed);
        changed(address) = original(address);

        ASSERT_EQ(differences.size(), 1u);
        const Difference& difference = differences.front();
        EXPECT_LE(difference.entry->first(), address);
        EXPECT_GE(difference.entry->last(), address);
        EXPECT_FALSE(difference.caption.isEmpty());
        EXPECT_FALSE(difference.entry->window().caption.isEmpty());
        if (difference.entry->secret())
            EXPECT_EQ(difference.textA, difference.textB);
        else
            EXPECT_NE(difference.textA, difference.textB);
    }
}
} // namespace
