/*
 * Runs the three-page planning wizard. The constructor builds the pages on a stack, gives the
 * pages with length boxes the preferred units, and wires each page's signals. Cancel on any page
 * rejects the dialog. Next on page one goes to processPageTwo, which records the chosen method and
 * relabels page two. Next on page two shows page three, and Next on page three accepts. The
 * getters and setters, and answers and setAnswers, read and write the pages' boxes directly, so
 * values can be preset before exec and read after it.
 */
#include "vakplanner.h"

#include "vakplanone.h"
#include "vakplanthree.h"
#include "vakplantwo.h"
#include "vakpreferences.h"
#include "wizardpages.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

VakPlanner::VakPlanner(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : Planner(parent, name, modal, f), preferences(new VakPreferences(this))
{
    // The preferences are read once here, so a unit change made later does not reach a wizard that
    // already exists.
    preferences->load();
    stack = new QStackedWidget(this);
    PlannerLayout->addWidget(stack);
    pageOne = new VakPlanOne(stack);
    pageTwo = new VakPlanTwo(stack);
    pageThree = new VakPlanThree(stack);
    stack->addWidget(pageOne);
    stack->addWidget(pageTwo);
    stack->addWidget(pageThree);
    WizardPages::follow(stack, {pageOne->bttnNext, pageTwo->bttnNext, pageThree->btnNext});
    // Page one has no length boxes, so only pages two and three take the unit choice.
    pageTwo->setImperial(preferences->isImperial());
    pageThree->setImperial(preferences->isImperial());

    // Every page's Cancel goes to the same slot, so leaving from any page rejects the dialog.
    connect(pageOne, &VakPlanOne::requestCancel, this, &VakPlanner::processCancel);
    connect(pageTwo, &VakPlanTwo::requestCancel, this, &VakPlanner::processCancel);
    connect(pageThree, &VakPlanThree::requestCancel, this, &VakPlanner::processCancel);
    // Each page's Next leads to the step after it, and page three's Next accepts the dialog.
    connect(pageOne, &VakPlanOne::requestNext, this, &VakPlanner::processPageTwo);
    connect(pageTwo, &VakPlanTwo::requestNext, this, &VakPlanner::processPageThree);
    connect(pageThree, &VakPlanThree::requestNext, this, &VakPlanner::processAccept);
    stack->setCurrentWidget(pageOne);
}

VakPlanner::~VakPlanner() = default;

int VakPlanner::getPipeLength() const { return pageThree->pipeLength->value(); }
void VakPlanner::setPipeLength(int mm) { pageThree->pipeLength->setValue(mm); }
void VakPlanner::setBendRadius(int mm) { pageThree->bendRadius->setValue(mm); }
// The larger bend radius wins. With a product radius of 30000 mm and a pipe radius of 45000 mm,
// the result is 45000.
int VakPlanner::getBendRadius() const
{
    return std::max(pageTwo->bendRadius->value(), pageThree->bendRadius->value());
}
int VakPlanner::getEntryPitch() const { return pageThree->entryAngle->value(); }
void VakPlanner::setEntryPitch(int grade) { pageThree->entryAngle->setValue(grade); }
int VakPlanner::getPlanGrade() const { return pageTwo->planGrade->value(); }
void VakPlanner::setPlanGrade(int grade) { pageTwo->planGrade->setValue(grade); }
int VakPlanner::getPlanLength() const { return pageTwo->planLength->value(); }
void VakPlanner::setPlanLength(int mm) { pageTwo->planLength->setValue(mm); }
void VakPlanner::setProductBendRadius(int mm) { pageTwo->bendRadius->setValue(mm); }
int VakPlanner::getNearAway() const { return pageTwo->nearAway->value(); }
void VakPlanner::setNearAway(int mm) { pageTwo->nearAway->setValue(mm); }
int VakPlanner::getBaseDepth() const { return pageTwo->baseDepth->value(); }
void VakPlanner::setBaseDepth(int mm) { pageTwo->baseDepth->setValue(mm); }

// Here the two bend radii are kept apart: minBendRadius is the drill pipe's and productBendRadius
// is page two's. The method stays empty if page one was never left.
PlanBuilder::Answers VakPlanner::answers() const
{
    PlanBuilder::Answers a;
    a.method = method;
    a.pipeLength = getPipeLength();
    a.minBendRadius = pageThree->bendRadius->value();
    a.entryPitch = getEntryPitch();
    a.planGrade = getPlanGrade();
    a.planLength = getPlanLength();
    a.productBendRadius = pageTwo->bendRadius->value();
    a.nearAway = getNearAway();
    a.baseDepth = getBaseDepth();
    return a;
}

// The method is not restored and the current page does not change; only the boxes are filled.
void VakPlanner::setAnswers(const PlanBuilder::Answers &a)
{
    setPipeLength(a.pipeLength);
    setBendRadius(a.minBendRadius);
    setEntryPitch(a.entryPitch);
    setPlanGrade(a.planGrade);
    setPlanLength(a.planLength);
    setProductBendRadius(a.productBendRadius);
    setNearAway(a.nearAway);
    setBaseDepth(a.baseDepth);
}

void VakPlanner::processCancel()
{
    reject();
}

void VakPlanner::processAccept()
{
    accept();
}

void VakPlanner::processPageOne()
{
    stack->setCurrentWidget(pageOne);
}

void VakPlanner::processPageTwo()
{
    // The method is read as page one is left. Any method other than the critical one, an empty one
    // included, gets the grade texts.
    method = pageOne->currentMethod();
    if (method == PlanBuilder::CriticalMethod)
        pageTwo->useCriticalTexts();
    else
        pageTwo->useGradeTexts();
    stack->setCurrentWidget(pageTwo);
}

void VakPlanner::processPageThree()
{
    stack->setCurrentWidget(pageThree);
}
