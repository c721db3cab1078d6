#pragma once
// Page 3 of the download wizard: starting the transfer on the display.

#include "wdgtthree.h"

class VakWidgetThree : public wdgtThree {
    Q_OBJECT
public:
    explicit VakWidgetThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~VakWidgetThree() override;

signals:
    void rejectPage();

public slots:
    void onContinue() override;
    void onCancel() override;
};
