#include "tools/file_bytes.h"

#include <unistd.h>

#include <fstream>

namespace katalog {

bool WriteFileBytes(const std::string& path, const QByteArray& bytes) {
    ::unlink(path.c_str());  // fails harmlessly when there is no such file
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.constData(), bytes.size());
    file.close();
    return !file.fail();
}

}  // namespace katalog
