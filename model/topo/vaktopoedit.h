#pragma once
// The survey point dialog: away, lateral and elevation in millimetres, shown in
// feet and inches or in metres as the preferences choose.

#include "topoedit.h"

#include <memory>

class VakPreferences;

class VakTopoEdit : public TopoEdit {
    Q_OBJECT
public:
    explicit VakTopoEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags flags = {});
    ~VakTopoEdit() override;

    int getAway() const;
    int getLateral() const;
    int getElevation() const;

public slots:
    void init() override;
    void setAway(int mm) override;
    void setElevation(int mm) override;
    void setLateral(int mm) override;

private:
    std::unique_ptr<VakPreferences> prefs;
};
