#pragma once
// The logic-country fetch over the window's link: the ID probe and the 320-flag mask read, then the
// logic-ID list and the two country combo boxes.
#include "profiles/CountryLists.h"

class Modbus;
struct WindowContext;

// The link side of the fetch on `link` with its current CurrentSlaveId.
LogicCountryLink MakeLogicCountryLink(Modbus& link);

// 0 when the lists and both combo boxes were rebuilt; 1 when a request failed or the mask reply was
// not valid (flags, lists and combo boxes then keep what they held; the probe may have changed
// CurrentSlaveId). The list is read from the base folder's "LogicCountry".
int FetchLogicCountryList(WindowContext& context, int probe);
