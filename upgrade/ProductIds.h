#pragma once
// Which devices a firmware image may be written to, by product ID. An image is made for one
// product; the installation's table CompatibleProductIds (shipped empty) may list, per image
// product ID, other product IDs and ranges of IDs that the image fits as well. An image product
// ID that the table does not list fits only its own product.
#include <cstdint>

// The device check of the serial upgrade: the image's own product, or any ID or range that the
// table lists for the image's product ID.
bool ProductIdAccepted(uint32_t imagePid, uint32_t devicePid);

// The stricter check of the WiFi upgrade, also applied to BIN images on the bus: the image's own
// product, or, for an image of processor 8 or above, a device whose ID lies in one of the ranges
// the table lists for the image's product ID. The table's single IDs do not count here.
bool ProductIdCompatibleTcp(uint32_t imagePid, int32_t processor, uint32_t devicePid);
