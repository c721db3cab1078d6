#pragma once
// First page of the bore-planning wizard: the planning method, one tab each.

#include "planone.h"

class VakPlanOne : public PlanOne
{
    Q_OBJECT

public:
    explicit VakPlanOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakPlanOne() override;

    // The method of the tab shown: "C" (critical point) or "G" (grade).
    QString currentMethod() const;

public slots:
    void onCancel() override;
    void onNext() override;

signals:
    void requestCancel();
    void requestNext();
};
