// The report window's measure of a page ("any HTML": the layers' reports and
// whatever else the window is given): the page scanned, its long tables cut
// short, the copy laid out and the window sized to it, as the window does for
// each page it shows.
#include "../tests/workspace/measuredview.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    struct Settle {
        ~Settle() { Fuzz::settle(); }
    } settleAfter;
    // One window for the whole run, as the toolbox keeps one.
    static MeasuredView *view = new MeasuredView;
    const QString html = QString::fromUtf8(Fuzz::bytes(data, size));
    const QSize measured = view->contentSize(html);
    if (measured.width() <= 0 || measured.height() <= 0)
        Fuzz::fail("a page measured without a size");
    view->setPageUnlaid(html);
    view->sizeToContent(measured);
    return 0;
}
