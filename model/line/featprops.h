#pragma once
// Form: a line feature layer's properties (name, visibility, line width and
// colour).

#include <QColor>
#include <QDialog>
#include <QString>

#include "ui_featprops.h"

class FeatProps : public QDialog, public Ui::FeatProps {
    Q_OBJECT
public:
    explicit FeatProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~FeatProps() override;

public slots:
    virtual void getColor();
    virtual void setConnected(bool on);
    virtual void setLayerName(QString name);
    virtual void setLineColor(QColor color);
    virtual void setLineWidth(int width);
    // Ticks the Visible box. (QWidget::setVisible shows the dialog itself and
    // must stay as it is, hence the longer name.)
    virtual void setLayerVisible(bool visible);

protected slots:
    virtual void languageChange();
};
