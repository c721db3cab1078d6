#pragma once
// Lowers the file-size limit of this process for one scope, with SIGXFSZ
// ignored so that an oversized write fails with EFBIG instead of ending the
// process. As root (permission bits do not stop root), this is how a test
// meets a full disk.

#include <sys/resource.h>

namespace VakTest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // Whether the lower limit took effect.
    bool ok = false;

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace VakTest
