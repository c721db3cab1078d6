/*
 * Implements the second wizard page. setImperial gives the page's four length boxes their units.
 * useGradeTexts and useCriticalTexts swap the help text and the labels for the chosen method. The
 * critical set also hides the plan grade box and its label, and the grade set shows them again, so
 * one of the two must run before the page appears; the planner does this when page one is left.
 * Cancel, Next and Prev only re-emit as signals.
 */
#include "vakplantwo.h"

VakPlanTwo::VakPlanTwo(QWidget *parent, const char *name, Qt::WindowFlags f)
    : PlanTwo(parent, name, f)
{
}

VakPlanTwo::~VakPlanTwo() = default;

void VakPlanTwo::setImperial(bool imperial)
{
    const int units = imperial ? SpinLength::FeetInches : SpinLength::Metres;
    // The plan grade box is left out because it holds a grade, not a length.
    for (SpinLength *box : {bendRadius, nearAway, planLength, baseDepth})
        box->setUnits(units);
}

void VakPlanTwo::useGradeTexts()
{
    // The whole help page is one translatable string, so it is translated as a single unit.
    helpText->setHtml(tr("<h3> Set Grade Bore Parameters </h3>\n<ul>\n<li> Product Bend Radius \n<p>\n\tThe calculated bend limit of the installed product during the drilling operation.\n</p>\n</li>\n<li> Near Away \n<p> \n\tThe location below the surface where the grade begins. (\"pay point\", or first specified plan point) \n</p>\n</li>\n<li> Plan Length \n<p>\n\tThe distance along the reference line from the first specified plan point (Near Away) to the last crucial plan point (Far Away).\n</p></li>\n<li> Base Depth \n<p>\n       The desired vertical distance from the surface to the transmitter at the near away point. </p>\n</li>\n<li> Plan Grade \n<p> \n\tDesired inclination measurement, expressed as a percent, between the Near Away and Far Away points.\n</p></li> \n</ul>\n<p>Note: The entry and exit points will be automatically calculated based on a safe bend radius.</p>"));
    TextLabel1_2->setText(tr("Product Bend Radius"));
    TextLabel7->setText(tr("Near Away"));
    TextLabel3->setText(tr("Plan Length"));
    TextLabel8->setText(tr("Base Depth"));
    TextLabel9_2->setText(tr("Plan Grade"));
    // These must be shown here because an earlier critical-method pass may have hidden them.
    TextLabel9_2->show();
    planGrade->show();
}

void VakPlanTwo::useCriticalTexts()
{
    helpText->setHtml(tr("<h3> Set Critical-Point Bore Parameters </h3>\n<ul>\n<li> Product Bend Radius \n<p>\n\tThe calculated bend limit of the installed product during the drilling operation.\n</p>\n</li>\n<li> Entry Away \n<p> \n\tThe entry point (away distance) on the planning grid where the drill string should penetrate the surface. \n</p>\n</li>\n<li> Plan Length \n<p>\n\tThe distance along the reference line from the Entry point to the Exit point. \n</p></li>\n<li> Critical Depth \n<p>\n       The desired vertical distance from the lowest surface elevation or deepest obstacle to the transmitter (drill string.) </p>\n</li>\n</ul>\n<p>Note: The Critical Point location is automatically determined by the lowest surface elevation or the deepest obstacle between the Entry and Exit points. To exclude items from being considered as the potential critical point, you should temporaily make its layer invisble (choose &quot;Edit Layer&quot; and uncheck the &quot;Visible&quot; property.)  If you require multiple critical points, you may manually add &quot;Plan&quot; points to the Plan Layer after the wizard has determined the proposed bore path.</p>"));
    TextLabel1_2->setText(tr("Product Bend Radius"));
    // The same boxes are relabelled, not swapped. nearAway holds the entry away and baseDepth
    // holds the critical depth, and the planner reads both back under their grade-method names.
    TextLabel7->setText(tr("Entry Away"));
    TextLabel3->setText(tr("Plan Length"));
    TextLabel8->setText(tr("Critical Depth"));
    // Hiding the box keeps its value, and the planner's getPlanGrade still reads it.
    TextLabel9_2->hide();
    planGrade->hide();
}

void VakPlanTwo::onCancel()
{
    emit requestCancel();
}

void VakPlanTwo::onNext()
{
    emit requestNext();
}

void VakPlanTwo::onPrev()
{
    emit requestPrev();
}
