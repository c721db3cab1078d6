/*
 * Fills the four pitch boxes for the reversal, with a new pitch and the original it mirrors shown
 * with opposite signs. setAutomaticEntry copies the original entry pitch box into the new exit
 * pitch, so it gives the intended value only after setNewExitPitch has filled that box. Only the
 * new entry pitch is read back.
 */
#include "vakrevtwo.h"

VakRevTwo::VakRevTwo(QWidget *parent, const char *name, Qt::WindowFlags f)
    : RevTwo(parent, name, f)
{
}

VakRevTwo::~VakRevTwo() = default;

void VakRevTwo::setNewEntryPitch(int v)
{
    entryPitch->setValue(v);
    // Example: a new entry pitch of 1500 shows -1500 as the original exit pitch.
    exitPitchOrig->setValue(-v);
}

void VakRevTwo::setNewExitPitch(int v)
{
    exitPitch->setValue(exitPitch->minimum());
    entryPitchOrig->setValue(-v);
}

void VakRevTwo::setAutomaticEntry(bool automatic)
{
    // Example: after setNewExitPitch(2000), entryPitchOrig holds -2000, so the new exit pitch
    // becomes -2000.
    exitPitch->setValue(entryPitchOrig->value());
    entryPitch->setEnabled(false);
    QString help = tr("<h3>Entry Point Adjustment</h3><br><p>By default, your original <b>Exit Pitch</b> will be reversed into the new <b>Entry Pitch</b> (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please 'Cancel' and make adjustments before attempting to use this wizard.</p>\n");
    if (automatic) {
        // Both boxes drop to their minimum, replacing the value just copied.
        exitPitch->setValue(exitPitch->minimum());
        entryPitchOrig->setValue(entryPitchOrig->minimum());
        help += tr("<br><p>Note: Since the original Entry Point is &quot;automatic&quot;, the new Exit Point will be &quot;automatic&quot; as well.</p>\n");
    }
    helpText->setHtml(help);
}

int VakRevTwo::getNewEntryPitch() const
{
    return entryPitch->value();
}

void VakRevTwo::onCancel()
{
    emit requestCancel();
}

void VakRevTwo::onNext()
{
    emit requestNext();
}

void VakRevTwo::onPrev()
{
    emit requestPrev();
}
