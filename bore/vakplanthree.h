#pragma once
// Third page of the bore-planning wizard: the rig metrics, with the rig table
// to take a rig's pipe length and bend radius from.

#include "planthree.h"

class VakPlanThree : public PlanThree
{
    Q_OBJECT

public:
    explicit VakPlanThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakPlanThree() override;

    // Both length boxes in feet and inches, or in metres.
    void setImperial(bool imperial);

public slots:
    void onCancel() override;
    void onNext() override;
    virtual void onPrev();
    // A rig row sets the pipe length and bend radius; other rows are ignored.
    void initHDDSystem(QTreeWidgetItem *item) override;

signals:
    void requestCancel();
    void requestNext();
    void requestPrev();
};
