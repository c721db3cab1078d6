#pragma once
// The pipe editor: the BoreEdit form with its boxes in the user's length units.

#include "boreedit.h"

class VakPreferences;

class VakTLessEdit : public BoreEdit {
    Q_OBJECT
public:
    // Builds the form and the preferences; init() loads them.
    explicit VakTLessEdit(QWidget *parent = nullptr, const char *name = nullptr,
                          bool modal = false, Qt::WindowFlags f = {});
    ~VakTLessEdit() override;

    // Values in the units of the boxes: millimetres, or percent grade x 1000
    // for pitch and yaw.
    void setAwayMm(int mm);
    int getAwayMm() const;
    void setLateralMm(int mm);
    int getLateralMm() const;
    void setDepthMm(int mm);
    int getDepthMm() const;
    void setPitchGrade(int grade);
    int getPitchGrade() const;
    void setYawGrade(int grade);
    int getYawGrade() const;
    void setLengthMm(int mm);
    int getLengthMm() const;
    void setWalkover(bool on);
    bool isWalkover() const;
    // Also lets away and lateral be typed (or not).
    void setManual(bool on);
    bool isManual() const;

public slots:
    // Loads the preferences, puts the length boxes in feet and inches or
    // metres, and clears all six boxes.
    void init() override;

protected:
    // Focuses the depth with its number selected.
    void showEvent(QShowEvent *event) override;

private:
    VakPreferences *prefs;
};
