#pragma once
// The obstacle point dialog: away, lateral and depth below the ground in
// millimetres, shown in feet and inches or in metres as the preferences choose.

#include "obstedit.h"

#include <memory>

class VakPreferences;

class VakObstEdit : public ObstEdit {
    Q_OBJECT
public:
    explicit VakObstEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags flags = {});
    ~VakObstEdit() override;

    int getAway() const;
    int getLateral() const;
    int getDepth() const;

public slots:
    void init() override;
    void setAway(int mm) override;
    void setLateral(int mm) override;
    void setDepth(int mm);

private:
    std::unique_ptr<VakPreferences> prefs;
};
