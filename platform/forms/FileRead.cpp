/*
 * Reads a whole block from a file descriptor, looping over short reads, through either the system
 * read or a replaceable test function.
 */
#include "platform/forms/FileRead.h"
#include "platform/forms/Dialogs.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform::forms {

namespace {

ReadFunction &readFunction()
{
    static ReadFunction f;
    return f;
}

} // namespace

void setReadFunction(ReadFunction read) { readFunction() = std::move(read); }

qint64 ReadFully(int fd, char *buffer, qint64 size)
{
    qint64 lus = 0;
    while (lus < size) {
        const size_t reste = size_t(size - lus);
        // The hook is checked on every pass, so clearing it takes effect on the next read.
        const ssize_t n = readFunction() ? readFunction()(fd, buffer + lus, reste) : ::read(fd, buffer + lus, reste);
        if (n == 0)
            break;
        if (n < 0) {
            // A read interrupted by a signal is retried instead of failing.
            if (errno == EINTR)
                continue;
            throw EInOutError(std::strerror(errno));
        }
        lus += n;
    }
    return lus;
}

} // namespace platform::forms
