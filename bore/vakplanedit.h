#pragma once
// The plan point dialog: away, lateral and depth in millimetres (shown in feet
// and inches or metres as the preferences choose), pitch and yaw as grades
// (percent x 1000).

#include "planedit.h"

#include <memory>

class VakPreferences;

class VakPlanEdit : public PlanEdit
{
    Q_OBJECT

public:
    explicit VakPlanEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~VakPlanEdit() override;

    int getAway() const;
    int getLateral() const;
    int getDepth() const;
    int getPitch() const;
    int getYaw() const;

public slots:
    void init() override;
    void setPitch(int grade) override;
    void setYaw(int grade) override;
    void setAway(int mm) override;
    void setDepth(int mm) override;
    void setLateral(int mm) override;

private:
    std::unique_ptr<VakPreferences> preferences;
};
