/*
 * Sets up the job chooser from its generated form and connects the New File and Existing File tool
 * buttons to the two file slots. languageChange fills the help page in the current language. The
 * constructor calls it once, so the text is in place before the dialog is shown, and it is called
 * again whenever the language changes. The help text is HTML in a text view, with one numbered
 * list for a new job and one for an existing job.
 */
#include "chooser.h"

#include "layoutfloor.h"

#include <QtDebug>

Chooser::Chooser(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    // The pictures of the start-up dialogs are compiled into the workspace library.
    Q_INIT_RESOURCE(startup);
    setupUi(this);
    LayoutFloor::keep(this);
    // Without a name, the object is called "Chooser".
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Chooser"));
    setModal(modal);
    connect(tbNew, &QToolButton::clicked, this, &Chooser::selectNewFileName);
    connect(tbExisting, &QToolButton::clicked, this, &Chooser::selectOpenFileName);
    // Called here so the help text is present from the start, not only after the first language
    // change.
    languageChange();
}

Chooser::~Chooser() = default;

void Chooser::selectNewFileName()
{
    qWarning("Chooser::selectNewFileName(): Not implemented yet!");
}

void Chooser::selectOpenFileName()
{
    qWarning("Chooser::selectOpenFileName(): Not implemented yet!");
}

void Chooser::languageChange()
{
    retranslateUi(this);
    // Set after retranslateUi, so this text replaces whatever the form put into TextView1, and tr
    // lets a translation replace the whole page, markup included.
    TextView1->setHtml(tr("<h3> Create a new job</h3>\n"
                          "<ol>\n"
                          "<li>Click New File button. </li>\n"
                          "<li>In the File Name box, enter a filename. </li>\n"
                          "<li>Click OK.</li>\n"
                          "<li>In the Job Name box, enter a job or location name.</li>\n"
                          "<li>Click OK.</li> \n"
                          "</ol>\n"
                          "<hr>\n"
                          "<h3> Open an existing job</h3>\n"
                          "<ol>\n"
                          "<li>Click Existing File button.</li>\n"
                          "<li>In the Open menu, select file.</li>\n"
                          "<li>Click OK.</li>\n"
                          "</ol>"));
}
