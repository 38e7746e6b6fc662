/*
 * Creates a pty with openpty already raw at 9600 baud, makes both ends non-blocking and
 * close-on-exec, and keeps the slave path. Close resets the descriptors to -1, so calling it
 * before the destructor closes nothing twice.
 */
#include "sim/PtyPair.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace sim {

namespace {

void SetFlags(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

PtyPair::PtyPair()
{
    char name[256] = {};
    struct termios raw;
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&raw, B9600);
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) throw std::runtime_error("openpty failed");
    SetFlags(master_);
    SetFlags(slave_);
    path_ = name;
}

PtyPair::~PtyPair()
{
    Close();
}

void PtyPair::Close()
{
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = -1;
    master_ = -1;
}

}  // namespace sim
