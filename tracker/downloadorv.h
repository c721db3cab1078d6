#pragma once
// The raw bytes of a job download from the Orv display: count jobs of 8192
// bytes each, job k at bytes (k - 1) * 8192 up to k * 8192 - 1.

#include <cstddef>
#include <vector>

struct DownloadOrv {
    static constexpr int JobSize = 8192;

    // Keeps a copy of (count & 0xFF) jobs from source.
    DownloadOrv(const unsigned char *source, int count);

    int count = 0;
    std::vector<unsigned char> bytes;

    const unsigned char *job(int k) const { return bytes.data() + std::size_t(k - 1) * JobSize; }
};
