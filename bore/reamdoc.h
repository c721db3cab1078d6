#pragma once
// The layer document of one backream pass: the pipes recorded while the
// reamer is pulled back from the exit towards the entry, from the tracker
// display or typed in, and the pipes deleted from the pass. The chain starts
// at an origin pipe (unless the first pipe is located) and runs backwards;
// nothing is predicted.

#include "pipelayerdoc.h"
#include "reampipe.h"

#include <QObject>
#include <QString>
#include <memory>

class DataOrv;
class DataTev;

class ReamDoc : public PipeLayerDoc {
    Q_OBJECT
public:
    explicit ReamDoc(QObject *parent = nullptr);
    ~ReamDoc() override;

    // The pass (displayList()): the origin (when made), then the recorded
    // pipes.
    const PipeList &originPipes() const { return origin; }

    bool importDisplayFile(const QString &fileName) override;

    // --- The layer interface, where the pass has its own way.
    void saveDXF(QTextStream &s, int typeCode) override;
    bool addItem() override;
    bool addItemAt(double away, double lateral, double elevation) override;
    // True when every pipe of the pass is projected or modified.
    bool isReversible() override;
    bool reverseLayer(double centreAway) override;

public slots:
    void updateDrillString() override;
    void delPipe(DataTev *record) override;
    void delPipe(DataOrv *record) override;

protected:
    std::unique_ptr<TLessData> makePipe(TLessData::Stamp stamp) const override;
    const QString &recordTag() const override;
    // One word a column, in record order; a pass has no pitch column in
    // degrees, so ColPitchDegrees is neither written nor offered.
    void writeColumns(QDataStream &s) const override;
    void readColumns(QDataStream &s, PipeOutput::Columns &into) const override;
    bool offersColumn(int column) const override;
    // Placed from the ground at the origin; the rebuild lays chained pipes.
    void placeStored(TLessData &pipe) override;
    // The last recorded pipe; an empty pipe before the first.
    std::unique_ptr<TLessData> answerQuery() override;

    PipeList origin;
};
