// A seam may call the operating system: the fence leaves this file alone.

#include <io.h>

namespace katalog {

int ProbeSeamRead(int fd, char* buffer, unsigned size) { return ::_read(fd, buffer, size); }

}  // namespace katalog
