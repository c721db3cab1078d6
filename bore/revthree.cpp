/*
 * Builds the third wizard page from its form, sets its translated notes on reversing, and connects
 * Cancel, Next and the save button to the page's slots. languageChange runs before the connections
 * so the widgets already hold their texts.
 */
#include "revthree.h"

RevThree::RevThree(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("RevThree"));
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { onNext(); });
    // The save button opens the backup-filename choice.
    connect(btnSave, &QPushButton::clicked, this, [this] { onChooseBackupFilename(); });
}

RevThree::~RevThree() = default;

void RevThree::languageChange()
{
    // Restores the designer strings before the help HTML replaces the form's own help text.
    retranslateUi(this);
    // The notes warn that reversing twice may not give back the original path and that an HDD
    // System image stays near the old entry point, which is why the page asks for a backup of the
    // original.
    helpText->setHtml(tr("<h3> Important Notes:</h3><br><p><ol><li>Reversing does not always create an exact &quot;mirror image&quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.</li><br><li>If you have added an &quot;Image Feature&quot; layer, and added a clipart &quot;Image Item&quot; representing your <b>HDD System</b> (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.</li></ol></p>\n"));
}

void RevThree::onCancel()
{
    qWarning("RevThree::onCancel(): Not implemented yet!");
}

void RevThree::onNext()
{
    qWarning("RevThree::onNext(): Not implemented yet!");
}

void RevThree::onClickedSaveAs()
{
    qWarning("RevThree::onClickedSaveAs(): Not implemented yet!");
}

void RevThree::onChooseBackupFilename()
{
    qWarning("RevThree::onChooseBackupFilename(): Not implemented yet!");
}
