#pragma once
// The position dialog: edits away, lateral and elevation in the user's
// length units.

#include "dataview.h"

class VakPreferences;

class VakDataView : public DataView {
    Q_OBJECT
public:
    explicit VakDataView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~VakDataView() override;

    // Millimetres in the three boxes.
    int away() const;
    int lateral() const;
    int elevation() const;

public slots:
    void init() override;
    void setAway(int mm) override;
    void setElevation(int mm) override;
    void setLateral(int mm) override;
    // Takes text typed but not yet entered into the boxes before closing.
    void accept() override;

private:
    VakPreferences *prefs;
};
