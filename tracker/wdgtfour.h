#pragma once
// Form: the last page of the download wizard, with a button per downloaded job.

#include <QWidget>

#include "ui_wdgtfour.h"

class QToolButton;

class wdgtFour : public QWidget, public Ui::wdgtFour {
    Q_OBJECT
public:
    explicit wdgtFour(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~wdgtFour() override;

    // tbJob1 ... tbJob10 by job number (1..10); null for any other number.
    QToolButton *jobButton(int job) const;

public slots:
    virtual void onDone();
    virtual void saveJob1();
    virtual void saveJob2();
    virtual void saveJob3();
    virtual void saveJob4();
    virtual void saveJob5();
    virtual void saveJob6();
    virtual void saveJob7();
    virtual void saveJob8();
    virtual void saveJob9();
    virtual void saveJob10();

protected:
    virtual void languageChange();
};
