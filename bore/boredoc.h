#pragma once
// The layer document of one actual bore: the drill pipes recorded from the
// tracker display or typed in, the pipes deleted from the bore, and the
// predicted pipes that carry the drill string on along the plan to the exit.

#include "drillstringprojection.h"
#include "pipeimport.h"
#include "pipelayerdoc.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class DataOrv;
class DataTev;
class RawData;
struct DownloadOrv;

class BoreDoc : public PipeLayerDoc {
    Q_OBJECT
public:
    // The format number at the head of a display job file.
    static constexpr qint32 DisplayFileFormat = PipeImport::DisplayFileFormat;

    explicit BoreDoc(QObject *parent = nullptr);
    ~BoreDoc() override;

    // The whole drill string (displayList()): recorded pipes, then the
    // predicted ones.
    const PipeList &projectedPipes() const { return projected; }

    // Entry search from an entry pitch grade and an away in millimetres.
    bool planFromPitch(int pitchGrade, int awayMm);

    // Adds the pipes of a display job file (".orv") to the end of the drill
    // string. False, with a message to the user, when nothing could be added.
    bool importDisplayFile(const QString &fileName) override;

    // --- The layer interface, where the bore has its own way.
    void saveDXF(QTextStream &s, int typeCode) override;
    bool addItem() override;
    bool addItemAt(double away, double lateral, double elevation) override;
    bool isReversible() override { return true; }
    bool calcEntryPitch() override;
    bool estimateExitPitch() override;
    void getEntryPitch(double &pitch) override { pitch = entryPitch; }
    void getExitPitch(double &pitch) override { pitch = exitPitch; }
    void setExitPitch(double pitch) override { exitPitch = pitch; }
    bool reverseLayer(double centreAway) override;

signals:
    void checkTopo(double away, bool *covered);

public slots:
    void updateDrillString() override;
    void delPipe(DataTev *record) override;
    void delPipe(DataOrv *record) override;

protected:
    std::unique_ptr<TLessData> makePipe(TLessData::Stamp stamp) const override;
    const QString &recordTag() const override;
    // The two pitch columns share one word: bit 0 percent, bit 1 degrees.
    void writeColumns(QDataStream &s) const override;
    void readColumns(QDataStream &s, PipeOutput::Columns &into) const override;
    // Chained on from the last recorded pipe (the first from the ground),
    // and a walkover pipe where the topography covers it.
    void placeStored(TLessData &pipe) override;
    // The pipe the display is asked to drill next.
    std::unique_ptr<TLessData> answerQuery() override;

    bool entrySearch(double pitch, double away);
    // The drill string's builder with this bore's sizes, ground and plan.
    DrillStringProjection projection();
    double groundAt(double away);

    double entryPitch = 0.0;
    double exitPitch = 0.0;
    PipeList projected;
};
