#pragma once
// Page 1 of the download wizard: connecting the cable.

#include "wdgtone.h"

class VakWidgetOne : public wdgtOne {
    Q_OBJECT
public:
    explicit VakWidgetOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~VakWidgetOne() override;

signals:
    void nextPage();
    void rejectPage();

public slots:
    void onContinue() override;
    void onCancel() override;
};
