#pragma once
// An obstacle layer's properties dialog: name, visibility, and diameter and
// minimum clearance zone in millimetres, shown in inches or millimetres as the
// preferences choose.

#include "obstprops.h"

#include <memory>

class VakPreferences;

class VakObstProps : public ObstProps {
    Q_OBJECT
public:
    explicit VakObstProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~VakObstProps() override;

    void setLayerName(const QString &name);
    QString getLayerName() const;
    // Checked means visible. (QWidget::setVisible shows the dialog itself and
    // must stay as it is, hence the longer name.)
    void setLayerVisible(bool visible);
    bool getVisible() const;
    int getDiameter() const;
    int getZone() const;

public slots:
    void init() override;
    void setDiameter(int mm) override;
    void setZone(int mm) override;

protected:
    // Focuses the name field with the name selected.
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<VakPreferences> prefs;
};
