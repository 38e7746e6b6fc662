/*
 * Answers two product-ID checks against the installation's CompatibleProductIds table. Both accept
 * an exact match first and then use the table entry for the image's ID. ProductIdAccepted also
 * accepts the entry's single IDs and ranges; ProductIdCompatibleTcp accepts only its ranges, and
 * only for processor 8 or above.
 */
#include "upgrade/ProductIds.h"

#include <algorithm>

#include "common/InstallationSettings.h"

namespace {

const CompatibleProducts* EntryOf(uint32_t imagePid)
{
    const auto& table = Installation().CompatibleProductIds;
    // The first entry with this image product ID wins; later duplicates are never consulted.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const CompatibleProducts& e) { return e.ImageProductId == imagePid; });
    return it == table.end() ? nullptr : &*it;
}

bool InRanges(const CompatibleProducts& entry, uint32_t devicePid)
{
    return std::any_of(entry.Ranges.begin(), entry.Ranges.end(),
                       [&](const auto& r) { return devicePid >= r.first && devicePid <= r.second; });
}

}  // namespace

bool ProductIdAccepted(uint32_t imagePid, uint32_t devicePid)
{
    if (imagePid == devicePid) return true;
    const CompatibleProducts* entry = EntryOf(imagePid);
    if (!entry) return false;
    return std::find(entry->Ids.begin(), entry->Ids.end(), devicePid) != entry->Ids.end() ||
           InRanges(*entry, devicePid);
}

bool ProductIdCompatibleTcp(uint32_t imagePid, int32_t processor, uint32_t devicePid)
{
    if (imagePid == devicePid) return true;
    if (processor < 8) return false;
    const CompatibleProducts* entry = EntryOf(imagePid);
    return entry && InRanges(*entry, devicePid);
}
