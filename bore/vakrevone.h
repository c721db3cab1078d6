#pragma once
// First page of the entry-reversing wizard: whether every layer can be
// reversed; Next is open only when they can.

#include "revone.h"

class VakRevOne : public RevOne
{
    Q_OBJECT

public:
    explicit VakRevOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakRevOne() override;

    void setReversible(bool ok);

public slots:
    void onCancel() override;
    void onNext() override;

signals:
    void requestCancel();
    void requestNext();
};
