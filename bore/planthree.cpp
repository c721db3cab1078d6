/*
 * Sets up the wizard's third page, where a rig is picked from the drill-unit list. The constructor
 * applies the texts, fixes that list's header, and sends Cancel, Next and each change of the
 * list's current item to their slots. languageChange sets the help text after retranslateUi, so a
 * language switch also gives it the new language.
 */
#include "planthree.h"

#include <QHeaderView>
#include <QTreeWidget>

PlanThree::PlanThree(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PlanThree"));
    languageChange();
    // The user can neither click nor resize the header sections, so the columns keep the widths
    // the form gives them.
    drillUnit->header()->setSectionsClickable(false);
    drillUnit->header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { onNext(); });
    connect(drillUnit, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item, QTreeWidgetItem *) { initHDDSystem(item); });
}

PlanThree::~PlanThree() = default;

void PlanThree::languageChange()
{
    retranslateUi(this);
    helpText->setHtml(tr("<h3> Equipment Metrics - (Select an HDD System below to use its default metrics.)</h3>\n<UL>\n\t<li> Definitions:\n\t\t<ol>\n\t\t<li> Pipe Length (or Measurement Interval) \n\t\t\t<p> The length of the drill pipe (or the measurement interval.)</p>\n\t\t</li>\n\t\t<li>Minimum Pipe Bend Radius\n<p>The calculated bend limit of the specified drill string during the drilling operation.</p>\n</li>\n\t<li> Entry Pitch \n\t<p> The initial pitch value when the transmitter (beacon) enters the ground.</p>\n\t</li>\n\t\n</ol>\n</li>\n</ul>"));
}

void PlanThree::onCancel()
{
    qWarning("PlanThree::onCancel(): Not implemented yet!");
}

void PlanThree::onNext()
{
    qWarning("PlanThree::onNext(): Not implemented yet!");
}

void PlanThree::initHDDSystem(QTreeWidgetItem *)
{
    qWarning("PlanThree::initHDDSystem(): Not implemented yet!");
}
