/*
 * Wraps the BoreEdit form so each value is set and read in millimetres or grade units. The length
 * boxes show feet and inches or metres, according to the preference loaded in init(). The getters
 * and setters only pass values to and from the boxes. The manual-locate box also enables the away
 * and lateral boxes and their labels, and showing the editor moves focus to the depth.
 */
#include "vaktlessedit.h"

#include "spinangle.h"
#include "spinlength.h"
#include "vaklayerprops.h"
#include "vakpreferences.h"

#include <QShowEvent>

VakTLessEdit::VakTLessEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : BoreEdit(parent, name, modal, f)
    , prefs(new VakPreferences)
{
}

// prefs is created without a parent, so it is deleted here.
VakTLessEdit::~VakTLessEdit()
{
    delete prefs;
}

void VakTLessEdit::init()
{
    prefs->load();
    // Only the four length boxes get units; pitch and yaw keep their grade units.
    const int units = prefs->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *box : {spinAway, spinLateral, spinDepth, spinLength})
        box->setUnits(units);
    // The list is typed as QSpinBox pointers so that boxes of different classes can share it; a
    // braced list of mixed pointer types would not deduce a single element type.
    for (QSpinBox *box : std::initializer_list<QSpinBox *>{spinAway, spinLateral, spinDepth,
                                                           spinLength, spinPitch, spinYaw})
        box->setValue(0);
}

void VakTLessEdit::setAwayMm(int mm) { spinAway->setValue(mm); }
int VakTLessEdit::getAwayMm() const { return spinAway->value(); }
void VakTLessEdit::setLateralMm(int mm) { spinLateral->setValue(mm); }
int VakTLessEdit::getLateralMm() const { return spinLateral->value(); }
void VakTLessEdit::setDepthMm(int mm) { spinDepth->setValue(mm); }
int VakTLessEdit::getDepthMm() const { return spinDepth->value(); }
void VakTLessEdit::setPitchGrade(int grade) { spinPitch->setValue(grade); }
int VakTLessEdit::getPitchGrade() const { return spinPitch->value(); }
void VakTLessEdit::setYawGrade(int grade) { spinYaw->setValue(grade); }
int VakTLessEdit::getYawGrade() const { return spinYaw->value(); }
void VakTLessEdit::setLengthMm(int mm) { spinLength->setValue(mm); }
int VakTLessEdit::getLengthMm() const { return spinLength->value(); }
void VakTLessEdit::setWalkover(bool on) { chkWalkover->setChecked(on); }
bool VakTLessEdit::isWalkover() const { return chkWalkover->isChecked(); }

void VakTLessEdit::setManual(bool on)
{
    manualLocate->setChecked(on);
    // The form's connection follows toggles only; set the boxes either way.
    spinAway->setEnabled(on);
    spinLateral->setEnabled(on);
    lblAway->setEnabled(on);
    lblLateral->setEnabled(on);
}

bool VakTLessEdit::isManual() const { return manualLocate->isChecked(); }

void VakTLessEdit::showEvent(QShowEvent *event)
{
    BoreEdit::showEvent(event);
    // The focus chain starts at the "Walkover Locate" box; a number typed as
    // the editor opens goes to the depth instead.
    VakLayerProps::focusFirstNumber(event, spinDepth);
}
