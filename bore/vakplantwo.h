#pragma once
// Second page of the bore-planning wizard: the path parameters, with the
// labels and help of the chosen method.

#include "plantwo.h"

class VakPlanTwo : public PlanTwo
{
    Q_OBJECT

public:
    explicit VakPlanTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakPlanTwo() override;

    // Every length box in feet and inches, or in metres.
    void setImperial(bool imperial);
    // The texts of the critical-point method, or of the grade method.
    void useCriticalTexts();
    void useGradeTexts();

public slots:
    void onCancel() override;
    void onNext() override;
    virtual void onPrev();

signals:
    void requestCancel();
    void requestNext();
    void requestPrev();
};
