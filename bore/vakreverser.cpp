/*
 * Builds the reversing wizard's three pages on a stack inside the dialog's layout and routes their
 * signals. Cancel on any page rejects the dialog, Next on the first two pages shows the page after
 * it, and Next on the third accepts. The owner primes the pages through the setters before showing
 * the dialog and reads the chosen pitch and backup settings through the getters afterwards. Each
 * setter and getter only forwards to the page that holds the box.
 */
#include "vakreverser.h"

#include "vakpreferences.h"
#include "vakrevone.h"
#include "vakrevthree.h"
#include "vakrevtwo.h"
#include "wizardpages.h"

#include <QStackedWidget>
#include <QVBoxLayout>

VakReverser::VakReverser(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : Reverser(parent, name, modal, f), preferences(new VakPreferences(this))
{
    preferences->load();
    stack = new QStackedWidget(this);
    ReverserLayout->addWidget(stack);
    pageOne = new VakRevOne(stack);
    pageTwo = new VakRevTwo(stack);
    pageThree = new VakRevThree(stack);
    stack->addWidget(pageOne);
    stack->addWidget(pageTwo);
    stack->addWidget(pageThree);
    // The pages are added in the order they are shown, and follow() is given their Next buttons in
    // that same order.
    WizardPages::follow(stack, {pageOne->bttnNext, pageTwo->bttnNext, pageThree->btnNext});

    connect(pageOne, &VakRevOne::requestCancel, this, &VakReverser::processCancel);
    connect(pageTwo, &VakRevTwo::requestCancel, this, &VakReverser::processCancel);
    connect(pageThree, &VakRevThree::requestCancel, this, &VakReverser::processCancel);
    connect(pageOne, &VakRevOne::requestNext, this, &VakReverser::processPageTwo);
    connect(pageTwo, &VakRevTwo::requestNext, this, &VakReverser::processPageThree);
    connect(pageThree, &VakRevThree::requestNext, this, &VakReverser::processAccept);
    // The wizard opens on the first page, whose Next is enabled or disabled by setReversible.
    stack->setCurrentWidget(pageOne);
}

VakReverser::~VakReverser() = default;

void VakReverser::setReversible(bool ok) { pageOne->setReversible(ok); }
void VakReverser::setNewEntryPitch(int v) { pageTwo->setNewEntryPitch(v); }
void VakReverser::setNewExitPitch(int v) { pageTwo->setNewExitPitch(v); }
void VakReverser::setAutomaticEntry(bool automatic) { pageTwo->setAutomaticEntry(automatic); }
void VakReverser::setSaveBackup(bool on) { pageThree->setSaveBackup(on); }
void VakReverser::setBackupFilename(const QString &name) { pageThree->setBackupFilename(name); }
int VakReverser::getNewEntryPitch() const { return pageTwo->getNewEntryPitch(); }
bool VakReverser::getSaveBackup() const { return pageThree->getSaveBackup(); }
QString VakReverser::getBackupFilename() const { return pageThree->getBackupFilename(); }
bool VakReverser::getReplaceBackup() const { return pageThree->getReplaceBackup(); }

void VakReverser::processCancel()
{
    reject();
}

void VakReverser::processAccept()
{
    accept();
}

void VakReverser::processPageOne()
{
    stack->setCurrentWidget(pageOne);
}

void VakReverser::processPageTwo()
{
    stack->setCurrentWidget(pageTwo);
}

void VakReverser::processPageThree()
{
    stack->setCurrentWidget(pageThree);
}
