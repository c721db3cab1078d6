// The device records: the stream form of a display record, the checks and
// dates of both models, and a download's jobs.
#include "dataorv.h"
#include "datatev.h"
#include "downloadorv.h"
#include "fuzzsupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    const QByteArray in = Fuzz::bytes(data, size);
    QDataStream &s = *Fuzz::openStream(in);
    DataOrv orv;
    DataTev tev;
    RawData other(size ? data[0] : 0);
    while (s.status() == QDataStream::Ok && !s.atEnd()) {
        orv.read(s);
        orv.isValid();
        orv.date();
        orv.time();
        tev.read(s);
        tev.isValid();
        other.read(s);
    }
    for (size_t i = 0; i < size; ++i)
        DataOrv::fromBcd(data[i]);
    const int jobs = int(size / DownloadOrv::JobSize);
    DownloadOrv download(data, jobs);
    for (int k = 1; k <= download.count; ++k) {
        DataOrv first;
        std::memcpy(first.data(), download.job(k), DataOrv::RecordSize);
        first.isValid();
    }
    return 0;
}
