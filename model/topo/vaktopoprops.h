#pragma once
// The topography layer's properties dialog.

#include "topoprops.h"

class VakTopoProps : public TopoProps {
    Q_OBJECT
public:
    explicit VakTopoProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~VakTopoProps() override;

    void setLayerName(const QString &name);
    QString getLayerName() const;
    // Checked means visible. (QWidget::setVisible shows the dialog itself and
    // must stay as it is, hence the longer name.)
    void setLayerVisible(bool visible);
    bool getVisible() const;
    // Whole degrees, 0 to 360.
    void setBearing(int &degrees);
    int getBearing() const;
};
