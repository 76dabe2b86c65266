#pragma once
// Reads of the real file that the reader's seam hands out in small pieces and that fail with a
// chosen error once a given number of bytes has been read.
#include "platform/forms/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

class FailingReads {
public:
    // failAt < 0: never fails. interruptFirst: the first call is interrupted (EINTR).
    explicit FailingReads(qint64 failAt, int error = EIO, size_t piece = 4096, bool interruptFirst = false)
    {
        platform::forms::setReadFunction([=, this](int fd, void *buffer, size_t size) -> ssize_t {
            ++calls;
            if (interruptFirst && calls == 1) {
                errno = EINTR;
                return -1;
            }
            if (failAt >= 0 && handedOut >= failAt) {
                errno = error;
                return -1;
            }
            size_t wanted = std::min(size, piece);
            if (failAt >= 0)
                wanted = std::min(wanted, size_t(failAt - handedOut));
            const ssize_t n = ::read(fd, buffer, wanted);
            if (n > 0)
                handedOut += n;
            return n;
        });
    }
    ~FailingReads() { platform::forms::setReadFunction({}); }
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;

    int calls = 0;
    qint64 handedOut = 0;
};
