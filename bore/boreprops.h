#pragma once
// Bore and backream layer properties form: layer name and visibility, profile
// markers, tracker connection (port and display model), drill-string metrics
// with the rig list, and the columns of the layer's report.

#include <QDialog>

#include "ui_boreprops.h"

class QTreeWidgetItem;

class BoreProps : public QDialog, public Ui::BoreProps
{
    Q_OBJECT

public:
    explicit BoreProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags f = {});
    ~BoreProps() override;

public slots:
    virtual void init();
    virtual void initHDDSystem(QTreeWidgetItem *item);
    virtual void onReportClear();
    virtual void onReportSet();
    virtual void remoteConnect(bool on);
    virtual void setOrvd(bool on);
    virtual void setQuend(bool on);
    virtual void setTevd(bool on);
    virtual void setComPort(int port);

protected slots:
    virtual void languageChange();
};
