/*
 * Sets up the last wizard page from its generated form. Every job button gets the same picture,
 * the instruction text is filled in, and Done and the ten job buttons are wired to virtual slots.
 * VakWidgetFour overrides those slots to act on them. jobButton() lets it reach a button by number
 * instead of by field name.
 */
#include "wdgtfour.h"

#include "downloadpictures.h"

wdgtFour::wdgtFour(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    // Without a name, the object is named after the class.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("wdgtFour"));
    const QPixmap picture = DownloadPictures::jobPicture();
    for (int k = 1; k <= 10; ++k)
        jobButton(k)->setIcon(picture);
    // languageChange() runs after setupUi() because it writes into textInstructions, which
    // setupUi() creates.
    languageChange();
    connect(bttnDone, &QPushButton::clicked, this, &wdgtFour::onDone);
    connect(tbJob1, &QToolButton::clicked, this, &wdgtFour::saveJob1);
    connect(tbJob2, &QToolButton::clicked, this, &wdgtFour::saveJob2);
    connect(tbJob3, &QToolButton::clicked, this, &wdgtFour::saveJob3);
    connect(tbJob4, &QToolButton::clicked, this, &wdgtFour::saveJob4);
    connect(tbJob5, &QToolButton::clicked, this, &wdgtFour::saveJob5);
    connect(tbJob6, &QToolButton::clicked, this, &wdgtFour::saveJob6);
    connect(tbJob7, &QToolButton::clicked, this, &wdgtFour::saveJob7);
    connect(tbJob8, &QToolButton::clicked, this, &wdgtFour::saveJob8);
    connect(tbJob9, &QToolButton::clicked, this, &wdgtFour::saveJob9);
    connect(tbJob10, &QToolButton::clicked, this, &wdgtFour::saveJob10);
}

wdgtFour::~wdgtFour() = default;

QToolButton *wdgtFour::jobButton(int job) const
{
    // The array is rebuilt from the current form fields on each call, so job k maps to tbJobk: job
    // 3 gives tbJob3, while 0 or 11 give null.
    QToolButton *const buttons[10] = {tbJob1, tbJob2, tbJob3, tbJob4, tbJob5,
                                      tbJob6, tbJob7, tbJob8, tbJob9, tbJob10};
    return job >= 1 && job <= 10 ? buttons[job - 1] : nullptr;
}

void wdgtFour::languageChange()
{
    // retranslateUi() resets the form's own texts first. The instruction list is then set again so
    // that it also follows the current language.
    retranslateUi(this);
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1</li><li>%2</li></ol>")
            .arg(tr("To change a Job's name, click on the corresponding Job button, type in a new job name and press Enter."),
                 tr("Click Done to save the downloaded jobs onto your computer.")));
}

void wdgtFour::onDone()
{
    qWarning("wdgtFour::onDone(): Not implemented yet!");
}

void wdgtFour::saveJob1()
{
    qWarning("wdgtFour::saveJob1(): Not implemented yet!");
}

void wdgtFour::saveJob2()
{
    qWarning("wdgtFour::saveJob2(): Not implemented yet!");
}

void wdgtFour::saveJob3()
{
    qWarning("wdgtFour::saveJob3(): Not implemented yet!");
}

void wdgtFour::saveJob4()
{
    qWarning("wdgtFour::saveJob4(): Not implemented yet!");
}

void wdgtFour::saveJob5()
{
    qWarning("wdgtFour::saveJob5(): Not implemented yet!");
}

void wdgtFour::saveJob6()
{
    qWarning("wdgtFour::saveJob6(): Not implemented yet!");
}

void wdgtFour::saveJob7()
{
    qWarning("wdgtFour::saveJob7(): Not implemented yet!");
}

void wdgtFour::saveJob8()
{
    qWarning("wdgtFour::saveJob8(): Not implemented yet!");
}

void wdgtFour::saveJob9()
{
    qWarning("wdgtFour::saveJob9(): Not implemented yet!");
}

void wdgtFour::saveJob10()
{
    qWarning("wdgtFour::saveJob10(): Not implemented yet!");
}
