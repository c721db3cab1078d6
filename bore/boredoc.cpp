#include "boredoc.h"

#include "dataorv.h"
#include "datatev.h"
#include "drillstringprojection.h"
#include "pipeimport.h"
#include "saturatedint.h"
#include "vakstream.h"
#include "vectorstate.h"

#include <QTextStream>
#include <algorithm>
#include <cmath>

BoreDoc::BoreDoc(QObject *parent) : PipeLayerDoc(100, PipePainter::Bore, parent)
{
    title = tr("Bore");
}

BoreDoc::~BoreDoc() = default;

std::unique_ptr<TLessData> BoreDoc::makePipe(TLessData::Stamp stamp) const
{
    return std::make_unique<TLessData>(stamp);
}

double BoreDoc::groundAt(double away)
{
    double e = 0.0;
    emit getElevation(away, e);
    return e;
}

// --- The BORE record

const QString &BoreDoc::recordTag() const
{
    return VakTags::Bore;
}

void BoreDoc::writeColumns(QDataStream &s) const
{
    for (int c = ColAway; c <= ColDepth; ++c)
        s << qint32(columns[size_t(c)]);
    s << qint32((columns[ColPitchPercent] ? 1 : 0) | (columns[ColPitchDegrees] ? 2 : 0));
    for (int c = ColDeflection; c <= ColLength; ++c)
        s << qint32(columns[size_t(c)]);
}

void BoreDoc::readColumns(QDataStream &s, PipeOutput::Columns &into) const
{
    qint32 word = 0;
    for (int c = ColAway; c <= ColDepth; ++c) {
        s >> word;
        into[size_t(c)] = word != 0;
    }
    s >> word;
    into[ColPitchPercent] = word & 1;
    into[ColPitchDegrees] = word & 2;
    for (int c = ColDeflection; c <= ColLength; ++c) {
        s >> word;
        into[size_t(c)] = word != 0;
    }
}

// --- Item operations

bool BoreDoc::addItem()
{
    auto pipe = newPipe();
    if (!pipes.empty())
        pipe->copy(*pipes.back());
    pipe->setLengthMm(pipeLength);
    pipe->setChained(true);
    pipe->setWalkover(false);
    if (!pipe->editItem())
        return false;
    if (pipe->isChained()) {
        pipes.push_back(std::move(pipe));
    } else {
        auto at = std::find_if(pipes.begin(), pipes.end(), [&](const auto &p) { return !p->isLess(*pipe); });
        pipes.insert(at, std::move(pipe));
    }
    updateDrillString();
    return true;
}

bool BoreDoc::addItemAt(double away, double lateral, double elevation)
{
    auto pipe = pipeAt(away, lateral, elevation);
    pipe->setWalkover(true);
    return addEdited(std::move(pipe));
}

// --- Tracker records

void BoreDoc::placeStored(TLessData &pipe)
{
    if (!pipes.empty())
        pipe.positionFrom(*pipes.back());
    else
        pipe.updateElevation();
    double away;
    pipe.VakData::getAway(away);
    bool covered = false;
    emit checkTopo(away, &covered);
    pipe.setWalkover(covered);
}

void BoreDoc::delPipe(DataOrv *record)
{
    if (TLessData *last = dropLastPipe()) {
        last->encodeOrv(record);
        emit dataChanged();
    }
}

void BoreDoc::delPipe(DataTev *record)
{
    if (TLessData *last = dropLastPipe()) {
        last->encodeTev(record);
        emit dataChanged();
    }
}

std::unique_ptr<TLessData> BoreDoc::answerQuery()
{
    int index = 0;
    if (!pipes.empty()) {
        index = indexInDisplay(pipes.back().get());
        if (index >= 0 && index + 1 < int(display.size()))
            ++index;
    }
    if (index < 0 || index >= int(display.size()))
        return nullptr;
    auto next = std::make_unique<TLessData>();
    next->copy(*display[size_t(index)]);
    const int bend = next->getBendMm();
    if (bend > 0 && bend < minBend)
        next->setPitchGrade(999000);   // the display shows its off-scale warning
    updateDrillString();
    setCurrentIndex(index);
    emitRefresh(*next);
    setDisplayUnits(*next);
    return next;
}

// --- Import

bool BoreDoc::importDisplayFile(const QString &fileName)
{
    // Every record is stored as if the display had sent it: the display's
    // store places its pipe from the last pipe as the drill string lays it,
    // and judges the walkover there. A rebuild of the whole string per record
    // would make the import quadratic, so only the recorded pipes are laid,
    // each new pipe from the one before it (the first record lays the bore
    // as it stands, as a rebuild would); the predicted pipes follow once,
    // after the last record.
    const DrillStringProjection string = projection();
    bool laidAll = false;
    int added = 0;
    TLessData *last = nullptr;
    const bool ok = PipeImport::displayFile(
        fileName,
        [&](DataOrv *r) {
            const size_t before = pipes.size();
            last = storeRecord(r, false);
            string.layRecorded(pipes, laidAll ? before : 0);
            laidAll = true;
        },
        [this](const QString &t) { inform(t); }, added);
    if (last) {
        updateDrillString();
        setCurrentIndex(indexInDisplay(last));
        emitRefresh(*last);
    }
    if (added > 0)
        emit dataChanged();
    return ok;
}

// --- The drill string

void BoreDoc::updateDrillString()
{
    // The projection is long floating-point work: start it with clean vector
    // registers.
    VectorState::clearUpperHalves();
    TLessData *selected = currentPipe();
    if (selected && !isRecorded(selected))
        selected = nullptr;
    display.clear();
    projected.clear();
    current = -1;

    // The plan's punch-out setting; with no plan to answer, the string rises.
    TLessData last(TLessData::Stamp::Unset);
    last.setDeleted(true);
    last.setModified(true);
    emit getPlanParameter(last);

    DrillStringProjection builder = projection();
    builder.setPunchout(last.isWalkover());
    DrillStringProjection::Result string = builder.build(pipes);
    display = std::move(string.display);
    projected = std::move(string.projected);

    if (selected)
        setCurrentIndex(indexInDisplay(selected));
    emit dataChanged();
}

DrillStringProjection BoreDoc::projection()
{
    DrillStringProjection builder;
    builder.setPipeLength(pipeLength);
    builder.setBendRadius(minBend);
    // The string dates the pipes it makes from one reading of the clock.
    builder.setPipeMaker([this] { return newPipe(TLessData::Stamp::Unset); });
    builder.setGround([this](double away) { return groundAt(away); });
    builder.setPlanQuery([this](TLessData &pipe) { emit getPlanParameter(pipe); });
    return builder;
}

bool BoreDoc::planFromPitch(int pitchGrade, int awayMm)
{
    return entrySearch(std::atan2(pitchGrade * 0.00001, 1.0), awayMm * 0.001);
}

bool BoreDoc::entrySearch(double pitch, double away)
{
    auto entry = newPipe();
    entry->setLengthMm(pipeLength);
    entry->setChained(false);
    // Kept to what a record can hold, so that the bore reopens as saved.
    entry->setPitch(std::isfinite(pitch) ? std::clamp(pitch, -TLessData::MaxAngle, TLessData::MaxAngle) : 0.0);
    TLessData *e = entry.get();
    pipes.insert(pipes.begin(), std::move(entry));

    // In 64 bits: an away or a bend radius near the int range must not wrap.
    qint64 x = saturatedInt(away * 1000.0);
    const qint64 limit = x - 3 * qint64(minBend);
    const qint64 step = std::max(1, pipeLength / 3);
    const qint64 bound = x + pipeLength;
    int g = 0;
    // Realistic pipes take a few dozen steps; absurd lengths must still end.
    for (int steps = 0; steps < 1000; ++steps) {
        x -= step;
        e->setAway(x * 0.001);
        e->setDepth(0.0);
        if (x <= limit)
            return true;
        updateDrillString();
        if (display.size() > 1)
            g = display[1]->getBendMm();
        size_t i = 1;
        bool tight = false;
        for (;;) {
            if (g > 0 && g < minBend) {
                tight = true;
                break;
            }
            ++i;
            if (i >= display.size())
                return true;
            g = display[i]->getBendMm();
            if (display[i]->getAwayMm() > bound)
                return true;
        }
        if (!tight)
            return true;
    }
    return true;
}

bool BoreDoc::calcEntryPitch()
{
    if (display.empty())
        return false;
    display.front()->getPitch(entryPitch);
    return true;
}

bool BoreDoc::estimateExitPitch()
{
    const size_t n = display.size();
    if (n < 3)
        return false;
    return DrillStringProjection::exitSlope(*display[n - 3], *display[n - 2], *display[n - 1],
                                            [this](double away) { return groundAt(away); }, exitPitch);
}

bool BoreDoc::reverseLayer(double centreAway)
{
    Q_UNUSED(centreAway);   // the bore is rebuilt from the mirrored plan
    const double pitch = -exitPitch;
    updateDrillString();
    if (pipes.empty())
        return true;
    display.clear();
    current = -1;
    pipes.clear();
    TLessData start;
    start.setDeleted(true);
    emit getPlanParameter(start);
    double away = 0.0;
    start.VakData::getAway(away);
    const bool found = entrySearch(pitch, away);
    updateDrillString();
    return found;
}

// --- Exports

void BoreDoc::saveDXF(QTextStream &s, int typeCode)
{
    Q_UNUSED(typeCode);
    if (!pipes.empty())
        PipeOutput::writePolyline(s, QStringLiteral("BORE"), PipeOutput::pointers(pipes));
    if (!projected.empty()) {
        // The string still to drill: from the last recorded pipe on (the
        // origin before the recorded pipes is not part of it).
        PipeOutput::Pipes ahead;
        const int from = pipes.empty() ? 0 : indexInDisplay(pipes.back().get());
        for (int i = std::max(from, 0); i < int(display.size()); ++i)
            if (display[size_t(i)]->isProjected() || i == from)
                ahead.push_back(display[size_t(i)]);
        PipeOutput::writePolyline(s, QStringLiteral("PLAN"), ahead);
    }
}
