#pragma once
// The bore-planning wizard: three pages on a stack (method, path parameters,
// rig metrics), moving forward only. The answers are read and preset through
// the getters and setters, or all at once as PlanBuilder answers.

#include "planner.h"
#include "planbuilder.h"

class QStackedWidget;
class VakPlanOne;
class VakPlanTwo;
class VakPlanThree;
class VakPreferences;

class VakPlanner : public Planner
{
    Q_OBJECT

public:
    explicit VakPlanner(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                        Qt::WindowFlags f = {});
    ~VakPlanner() override;

    int getPipeLength() const;
    void setPipeLength(int mm);
    void setBendRadius(int mm);
    // The larger of the product's and the drill pipe's bend radius.
    int getBendRadius() const;
    int getEntryPitch() const;
    void setEntryPitch(int grade);
    int getPlanGrade() const;
    void setPlanGrade(int grade);
    int getPlanLength() const;
    void setPlanLength(int mm);
    void setProductBendRadius(int mm);
    int getNearAway() const;
    void setNearAway(int mm);
    int getBaseDepth() const;
    void setBaseDepth(int mm);

    // The method chosen when page one was left: "G", "C", or empty before.
    QString getMethod() const { return method; }

    PlanBuilder::Answers answers() const;
    void setAnswers(const PlanBuilder::Answers &a);

    QStackedWidget *pageStack() const { return stack; }
    VakPlanOne *firstPage() const { return pageOne; }
    VakPlanTwo *secondPage() const { return pageTwo; }
    VakPlanThree *thirdPage() const { return pageThree; }

public slots:
    void processCancel() override;
    void processAccept() override;
    void processPageOne() override;
    void processPageTwo() override;
    void processPageThree() override;

private:
    QString method;
    QStackedWidget *stack = nullptr;
    VakPlanOne *pageOne = nullptr;
    VakPlanTwo *pageTwo = nullptr;
    VakPlanThree *pageThree = nullptr;
    VakPreferences *preferences = nullptr;
};
