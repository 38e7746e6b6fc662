/*
 * The two-range image on processor 8 or above needs a device in either inclusive range; every
 * other image needs an equal product.
 */
#include "upgrade/TcpProductRule.h"

bool TcpProductAccepts(int32_t imagePid, int32_t processor, int32_t devicePid)
{
    if (imagePid == kTwoRangeImageProduct && processor >= 8) {
        for (const ProductRange& r : kTwoRangeProducts)
            if (devicePid >= r.First && devicePid <= r.Last) return true;
        return false;
    }
    return imagePid == devicePid;
}
