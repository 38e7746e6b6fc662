// termios2 reads any rate; it cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include "sim/PtyPair.h"

namespace sim {

int PtyPair::SlaveBaud() const
{
    if (slave_ < 0) return -1;
    struct termios2 tio;
    if (::ioctl(slave_, TCGETS2, &tio) != 0) return -1;
    return static_cast<int>(tio.c_ospeed);
}

}  // namespace sim
