/*
 * Declares the job properties dialog, which takes its widgets and retranslation from the generated
 * form class.
 */
#pragma once
// Job properties form: the job name.

#include <QDialog>

#include "ui_jobprops.h"

class JobProps : public QDialog, public Ui::JobProps {
    Q_OBJECT
public:
    explicit JobProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~JobProps() override;

protected slots:
    virtual void languageChange();
};
