#pragma once
// The plan layer's properties dialog.

#include "planprops.h"

class VakPlanProps : public PlanProps
{
    Q_OBJECT

public:
    explicit VakPlanProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags f = {});
    ~VakPlanProps() override;

    void setLayerName(const QString &name);
    QString getLayerName() const;
    // The Visible box (QWidget's own setVisible shows and hides the dialog).
    void setLayerVisible(bool visible);
    bool getLayerVisible() const;
    // Checked: the bore punches out automatically after the last plan point.
    void setPunchout(bool on);
    bool getPunchout() const;
};
