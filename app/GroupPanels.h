#pragma once
// The table of the window's group panels lives with the layout code that reads and writes it.
#include "profiles/GroupPanels.h"
