#pragma once
// The job properties dialog: edits the job name.

#include "jobprops.h"

class VakJobProps : public JobProps {
    Q_OBJECT
public:
    explicit VakJobProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~VakJobProps() override;

protected:
    // Opens with the name selected in its field, so a typed name replaces it.
    void showEvent(QShowEvent *event) override;
};
