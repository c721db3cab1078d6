#pragma once
// Control panel form: the start-up picture, the buttons that lead to the settings,
// the download, a job (Plan) and the manual, and the version label.

#include <QDialog>

#include "ui_controlpanel.h"

class ControlPanel : public QDialog, public Ui::ControlPanel
{
    Q_OBJECT

public:
    explicit ControlPanel(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags f = {});
    ~ControlPanel() override;

public slots:
    virtual void showSettings();
    virtual void showDownload();
    virtual void showPlan();
    virtual void showGuide();

protected slots:
    virtual void languageChange();
};
