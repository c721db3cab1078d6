/*
 * Builds the second wizard page from its form, sets its translated help on the entry pitch after
 * reversal, and wires Cancel and Next to the page's slots. Both pitch spin boxes show a translated
 * automatic label in place of their lowest value.
 */
#include "revtwo.h"

RevTwo::RevTwo(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("RevTwo"));
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(bttnNext, &QPushButton::clicked, this, [this] { onNext(); });
}

RevTwo::~RevTwo() = default;

void RevTwo::languageChange()
{
    retranslateUi(this);
    // Says that the old exit pitch becomes the new entry pitch by default and that changing it may
    // move the new entry point.
    helpText->setHtml(tr("<h3>Entry Point Adjustment</h3><br><p>By default, your original <b>Exit Pitch</b> will be reversed into the new <b>Entry Pitch</b>.  However, in some cases, this pitch may not be realistic as an Entry Pitch.</p>\n<br><p>Adjust the <b>Entry Pitch</b> as needed to accomodate your HDD System and topography.</p><br><p>NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.</p>"));
    // A spin box shows its special value text whenever it sits at its minimum, so the minimum
    // value itself means automatic.
    entryPitchOrig->setSpecialValueText(tr("(automatic)"));
    exitPitch->setSpecialValueText(tr("(automatic)"));
}

void RevTwo::onCancel()
{
    qWarning("RevTwo::onCancel(): Not implemented yet!");
}

void RevTwo::onNext()
{
    qWarning("RevTwo::onNext(): Not implemented yet!");
}

void RevTwo::updateEntryAngle(int)
{
    qWarning("RevTwo::updateEntryAngle(): Not implemented yet!");
}
