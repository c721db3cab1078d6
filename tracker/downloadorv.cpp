/*
 * Copies count jobs from source, or fills them with zeros when source is null.
 */
#include "downloadorv.h"

// Masking keeps the count in 0..255: 300 becomes 44.
DownloadOrv::DownloadOrv(const unsigned char *source, int n) : count(n & 0xFF)
{
    const std::size_t total = std::size_t(count) * JobSize;
    if (source && total)
        bytes.assign(source, source + total);
    else
        bytes.assign(total, 0);
}
