/*
 * Turns the pipe layer document into a backream pass: it makes ReamPipe records, reads and writes
 * the REAM record's column words, and builds the displayed chain again. The main method is
 * updateDrillString. It resets display, origin and the selection, starts the chain at an origin or
 * at a first pipe that is not chained, lays each chained pipe from the one before it, numbers
 * rods, and then restores the selection and emits dataChanged. Tracker deletions and queries work
 * on the end of pipes, the list of recorded pipes.
 */
#include "reamdoc.h"

#include "dataorv.h"
#include "datatev.h"
#include "pipeimport.h"
#include "vakstream.h"

#include <QTextStream>
#include <algorithm>
#include <array>

namespace {
// The report columns of the REAM record, in record order.
constexpr std::array<PipeOutput::Column, 13> recordColumns{
    PipeOutput::ColAway,        PipeOutput::ColLateral,     PipeOutput::ColElevation, PipeOutput::ColDepth,
    PipeOutput::ColPitchPercent, PipeOutput::ColDeflection, PipeOutput::ColRoll,      PipeOutput::ColBattery,
    PipeOutput::ColTemperature, PipeOutput::ColDate,        PipeOutput::ColTime,      PipeOutput::ColBendRadius,
    PipeOutput::ColLength};
} // namespace

ReamDoc::ReamDoc(QObject *parent) : PipeLayerDoc(450, PipePainter::Backream, parent)
{
    title = tr("Backream");
}

ReamDoc::~ReamDoc() = default;

std::unique_ptr<TLessData> ReamDoc::makePipe(TLessData::Stamp stamp) const
{
    return std::make_unique<ReamPipe>(stamp);
}

bool ReamDoc::offersColumn(int column) const
{
    return PipeLayerDoc::offersColumn(column) && column != ColPitchDegrees;
}

// --- The REAM record

const QString &ReamDoc::recordTag() const
{
    return VakTags::Ream;
}

void ReamDoc::writeColumns(QDataStream &s) const
{
    // Each column is one 32-bit word, in recordColumns order. readColumns reads in the same order,
    // so changing the array changes the record layout.
    for (PipeOutput::Column c : recordColumns)
        s << qint32(columns[size_t(c)]);
}

void ReamDoc::readColumns(QDataStream &s, PipeOutput::Columns &into) const
{
    for (PipeOutput::Column c : recordColumns) {
        qint32 word = 0;
        s >> word;
        // Any non-zero word counts as set; columns not in the array keep the values into already
        // had.
        into[size_t(c)] = word != 0;
    }
}

// --- The pass

void ReamDoc::updateDrillString()
{
    // The selection is read before display and current are reset.
    TLessData *selected = currentPipe();
    display.clear();
    origin.clear();
    current = -1;

    int number = 0;
    TLessData *previous = nullptr;
    size_t first = 0;
    // With no pipes, or with a chained first pipe, an origin pipe is made and owned by origin:
    // projected, pipeLength long, rod 0. For example, chained pipes A and B give a display of
    // origin (rod 0), A (rod 1), B (rod 2).
    if (pipes.empty() || pipes.front()->isChained()) {
        auto o = newPipe();
        o->setDeleted(false);
        o->setProjected(true);
        o->setLengthMm(pipeLength);
        o->setRod(number++);
        origin.push_back(std::move(o));
        previous = origin.back().get();
    } else {
        // A first pipe that is not chained is itself the start: it gets rod 0, and the loop begins
        // at the second pipe.
        pipes.front()->setRod(number++);
        previous = pipes.front().get();
        first = 1;
    }
    display.push_back(previous);
    for (size_t i = first; i < pipes.size(); ++i) {
        TLessData *p = pipes[i].get();
        if (p->isChained())
            p->positionFrom(*previous);
        // A pipe that refuses the number does not use it up, so the next pipe that takes a rod
        // gets it.
        if (p->trySetRod(number))
            ++number;
        display.push_back(p);
        previous = p;
    }
    // The selection comes back only if that pipe is still recorded; otherwise current stays -1.
    if (selected && isRecorded(selected))
        setCurrentIndex(indexInDisplay(selected));
    emit dataChanged();
}

bool ReamDoc::isReversible()
{
    // all_of gives true for an empty display.
    return std::all_of(display.begin(), display.end(),
                       [](const TLessData *p) { return p->isProjected() || p->isModified(); });
}

bool ReamDoc::reverseLayer(double centreAway)
{
    Q_UNUSED(centreAway);
    return isReversible();
}

// --- Item operations

bool ReamDoc::addItem()
{
    // A new pipe starts as a copy of the selected one, origin included.
    auto pipe = newPipe();
    if (TLessData *from = currentPipe())
        pipe->copy(*from);
    // Length and chaining are set after the copy so that they replace the copied values; a chained
    // pipe is laid from the one before it when the chain is built again.
    pipe->setLengthMm(pipeLength);
    pipe->setChained(true);
    return addEdited(std::move(pipe));
}

bool ReamDoc::addItemAt(double away, double lateral, double elevation)
{
    return addEdited(pipeAt(away, lateral, elevation));
}

// --- Tracker records

void ReamDoc::placeStored(TLessData &pipe)
{
    pipe.updateElevation();
}

void ReamDoc::delPipe(DataOrv *record)
{
    // The record is filled only when a last pipe was dropped; with no pipes it is left as it was.
    if (TLessData *last = dropLastPipe())
        last->encodeOrv(record);
}

void ReamDoc::delPipe(DataTev *record)
{
    if (TLessData *last = dropLastPipe())
        last->encodeTev(record);
}

std::unique_ptr<TLessData> ReamDoc::answerQuery()
{
    // The answer starts as a new pipe; when pipes are recorded it becomes a copy of the last one,
    // and that pipe is also selected.
    auto answer = makePipe(TLessData::Stamp::Now);
    if (!pipes.empty()) {
        answer->copy(*pipes.back());
        setCurrentIndex(indexInDisplay(pipes.back().get()));
    }
    emitRefresh(*answer);
    setDisplayUnits(*answer);
    return answer;
}

// --- Import

bool ReamDoc::importDisplayFile(const QString &fileName)
{
    int added = 0;
    const bool ok = PipeImport::displayFile(
        fileName, [this](DataOrv *r) { storeRecord(r); }, [this](const QString &t) { inform(t); }, added);
    // dataChanged is emitted only when at least one record was added; the returned flag is the
    // import's own result, whatever the count.
    if (added > 0)
        emit dataChanged();
    return ok;
}

// --- Exports

void ReamDoc::saveDXF(QTextStream &s, int typeCode)
{
    Q_UNUSED(typeCode);
    // An empty pass writes nothing, not even an empty REAM polyline.
    if (!pipes.empty())
        PipeOutput::writePolyline(s, QStringLiteral("REAM"), PipeOutput::pointers(pipes));
}

