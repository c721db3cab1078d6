#pragma once
// The control panel shown at start-up and again after every task it leads to.
// Each button (but Exit) announces its choice by a signal and then accepts the
// panel; Exit rejects it.

#include "controlpanel.h"

class VakControlPanel : public ControlPanel
{
    Q_OBJECT

public:
    explicit VakControlPanel(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                             Qt::WindowFlags f = {});
    ~VakControlPanel() override;

public slots:
    void showSettings() override;
    void showDownload() override;
    void showPlan() override;
    void showGuide() override;

signals:
    void execSettings();
    void execDownload();
    void execPlan();
    void execManual();

protected slots:
    void languageChange() override;

private:
    void showVersion();
    void showSplash();
};
