#pragma once
// Second page of the entry-reversing wizard: the original entry and exit
// pitches and the new ones. A box at its minimum shows "(automatic)".

#include "revtwo.h"

class VakRevTwo : public RevTwo
{
    Q_OBJECT

public:
    explicit VakRevTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakRevTwo() override;

    // New entry pitch v; the original exit pitch shows -v.
    void setNewEntryPitch(int v);
    // New exit pitch automatic; the original entry pitch shows -v.
    void setNewExitPitch(int v);
    // The pitches follow from the plan alone: the new entry pitch is fixed
    // and the new exit pitch mirrors the original entry pitch. automatic:
    // the plan's entry is found by the bore, so both stay automatic.
    void setAutomaticEntry(bool automatic);
    int getNewEntryPitch() const;

public slots:
    void onCancel() override;
    void onNext() override;
    virtual void onPrev();

signals:
    void requestCancel();
    void requestNext();
    void requestPrev();
};
