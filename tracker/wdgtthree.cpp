/*
 * Sets up the third wizard page from its form: a page picture and the instruction text, with only
 * the Cancel button wired, to the virtual onCancel().
 */
#include "wdgtthree.h"

#include "downloadpictures.h"

wdgtThree::wdgtThree(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    // Without a name, the object is named after the class.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("wdgtThree"));
    lblPicture->setPixmap(DownloadPictures::pagePicture(3, lblPicture->minimumWidth(), lblPicture->minimumHeight()));
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, &wdgtThree::onCancel);
}

wdgtThree::~wdgtThree() = default;

void wdgtThree::languageChange()
{
    retranslateUi(this);
    // The status message is split into three translated pieces so that the quoted display text
    // sits between them. One rule separates it from the start steps, and another separates it from
    // the closing advice.
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1</li><li>%2</li><li>%3</li><hr><li>%4&quot;%5&quot;%6</li></ol><hr><p>%7</p>")
            .arg(tr("If necessary, press On/Off button to start Orv Display."),
                 tr("Press and hold Recall button on Orv Display."),
                 tr("Press and release Store button on Orv Display to start downloading jobs."),
                 tr("After jobs have been downloaded, "), tr("PC Good"), tr(" will appear on the Orv Display."),
                 tr("If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.")));
}

void wdgtThree::onContinue()
{
    qWarning("wdgtThree::onContinue(): Not implemented yet!");
}

void wdgtThree::onCancel()
{
    qWarning("wdgtThree::onCancel(): Not implemented yet!");
}
