#pragma once
// One drill pipe of a backream pass. The reamer is pulled back from the exit
// towards the entry, so the chain runs backwards: a pipe lies before the one
// recorded ahead of it, and the pass's list is ordered by away descending.

#include "tlessdata.h"

class ReamPipe : public TLessData {
    Q_OBJECT
public:
    explicit ReamPipe(QObject *parent = nullptr);
    explicit ReamPipe(Stamp stamp, QObject *parent = nullptr);
    ~ReamPipe() override;

    // Away descending, then elevation ascending, then lateral ascending.
    bool isLess(const VakData &other) const override;
    // Away, lateral and elevation all equal.
    bool isEqual(const VakData &other) const override;
    // The arc of the pipe record, with the displacement applied backwards in
    // plan (away and lateral go back, elevation as laid). A walkover pipe at
    // least 1 mm deep takes its elevation from the ground.
    void positionFrom(const TLessData &previous) override;
};
