/*
 * Builds the four-page download wizard on a stacked widget and moves between pages as each page
 * signals. Page one leads to page two. Leaving page two opens the Orv link on the chosen port at
 * 9600 baud, and the user goes on to page three only while the link is polling. A download
 * arriving on the link goes to page four and closes the link, and Done accepts the dialog only
 * when page four's saveAll() succeeds. Cancel on any of the first three pages closes the link
 * before rejecting.
 */
#include "vakdownload.h"

#include "asker.h"
#include "interporv.h"
#include "vakwidgetfour.h"
#include "vakwidgetone.h"
#include "vakwidgetthree.h"
#include "vakwidgettwo.h"
#include "wizardpages.h"

#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

VakDownload::VakDownload(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : Download(parent, name, modal, flags)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    layout->addWidget(stack);
    one = new VakWidgetOne(stack, "VakWidgetOne");
    two = new VakWidgetTwo(stack, "VakWidgetTwo");
    three = new VakWidgetThree(stack, "VakWidgetThree");
    four = new VakWidgetFour(stack, "VakWidgetFour");
    stack->addWidget(one);
    stack->addWidget(two);
    stack->addWidget(three);
    stack->addWidget(four);
    WizardPages::follow(stack, {one->bttnContinue, two->bttnContinue, nullptr, four->bttnDone});

    connect(one, &VakWidgetOne::nextPage, this, &VakDownload::requestPageTwo);
    connect(one, &VakWidgetOne::rejectPage, this, &VakDownload::requestCancel);
    connect(two, &VakWidgetTwo::nextPage, this, &VakDownload::requestPageThree);
    connect(two, &VakWidgetTwo::rejectPage, this, &VakDownload::requestCancel);
    connect(three, &VakWidgetThree::rejectPage, this, &VakDownload::requestCancel);
    connect(four, &VakWidgetFour::acceptPage, this, &VakDownload::requestAccept);

    interp = std::make_unique<InterpOrv>();
    connect(interp.get(), &InterpOrv::sendDownload, this, &VakDownload::onDownload);

    stack->setCurrentWidget(one);
    setWindowTitle(tr("Download"));
}

VakDownload::~VakDownload() = default;

void VakDownload::requestPageTwo()
{
    stack->setCurrentWidget(two);
}

void VakDownload::requestPageThree()
{
    bool open = false;
    try {
        // A throwing Connect and a port that is not polling both count as a failed open, and the
        // link is disconnected before the user is sent back to choose again.
        interp->Connect(two->spinComNum->value(), 9600);
        open = interp->isPolling();
    } catch (...) {
        open = false;
    }
    if (!open) {
        Asker::user().tell(nullptr, QMessageBox::Critical, tr("Download"), tr("Could not open communications device!"));
        interp->Disconnect();
        return;
    }
    stack->setCurrentWidget(three);
}

void VakDownload::requestCancel()
{
    interp->Disconnect();
    reject();
}

void VakDownload::onDownload(DownloadOrv *download)
{
    // Page four writes the raw download and splits its jobs before the link is closed and the page
    // is shown.
    four->takeDownload(download);
    interp->Disconnect();
    stack->setCurrentWidget(four);
}

void VakDownload::requestAccept()
{
    // A job that could not be saved keeps the wizard open: the user has been
    // told and can save it under another name, or close the window.
    if (!four->saveAll())
        return;
    accept();
}
