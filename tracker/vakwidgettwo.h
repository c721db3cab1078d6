#pragma once
// Page 2 of the download wizard: choosing the port.

#include "wdgttwo.h"

class VakWidgetTwo : public wdgtTwo {
    Q_OBJECT
public:
    explicit VakWidgetTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~VakWidgetTwo() override;

signals:
    void nextPage();
    void rejectPage();

public slots:
    void onContinue() override;
    void onCancel() override;
};
