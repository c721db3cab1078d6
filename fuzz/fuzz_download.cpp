// The download wizard's page of jobs: a download split into display jobs and
// the raw copy "dataOrv.raw" written.
#include "downloadorv.h"
#include "fuzzsupport.h"
#include "vakwidgetfour.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();    // questions answered No, no file chosen
    if (size < 1)
        return 0;
    // The first byte is the job count the display announced; the jobs the
    // bytes hold follow (a download never holds less than it announces).
    const int jobs = std::min<int>(data[0], int((size - 1) / DownloadOrv::JobSize));
    DownloadOrv download(data + 1, jobs);
    VakWidgetFour page;
    page.takeDownload(&download);
    for (int k = 1; k <= page.getJobCount(); ++k)
        page.getJobRecords(k);
    return 0;
}
