#pragma once
// The report window with its measure of a page and its sizing in reach, for
// the tests and the fuzz target that drive them without opening a job.

#include "vakreportview.h"

class MeasuredView : public VakReportView {
public:
    using ReportView::contentSize;
    using ReportView::setPageUnlaid;
    using ReportView::sizeToContent;
};
