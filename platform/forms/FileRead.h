#pragma once
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <sys/types.h>

namespace platform::forms {

// One read of an open file, as read(2) does it: the bytes read, 0 at the end of the file, -1 with
// errno set on failure.
using ReadFunction = std::function<ssize_t(int fd, void *buffer, size_t size)>;

// Seam for tests: the read that ReadFully uses; an empty function brings back the system's.
void setReadFunction(ReadFunction read);

// Reads from `fd` until `size` bytes are in or the end of the file comes, and returns the count
// read. A failed read throws EInOutError with the system's message, whatever came before it.
qint64 ReadFully(int fd, char *buffer, qint64 size);

} // namespace platform::forms
