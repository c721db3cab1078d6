#pragma once
// Form: an obstacle layer's properties (name, visibility, diameter, minimum
// clearance zone).

#include <QDialog>
#include "ui_obstprops.h"

class ObstProps : public QDialog, public Ui::ObstProps {
    Q_OBJECT
public:
    explicit ObstProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~ObstProps() override;

public slots:
    virtual void init();
    virtual void updateValues(QWidget *widget);
    virtual void setDiameter(int mm);
    virtual void setZone(int mm);

protected:
    virtual void languageChange();
};
