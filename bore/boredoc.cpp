#include "boredoc.h"

#include "dataorv.h"
#include "datatev.h"
#include "drillstringprojection.h"
#include "pipeimport.h"
#include "pipepainter.h"
#include "vakdownload.h"
#include "vakimportprops.h"
#include "vakpreferences.h"
#include "vakstream.h"
#include "vectorstate.h"

#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

BoreDoc::BoreDoc(QObject *parent) : QObject(parent)
{
    title = tr("Bore");
}

BoreDoc::~BoreDoc()
{
    link.close();
    display.clear();
}

void BoreDoc::setFlags(bool on)
{
    flags = on;
    emit visibilityChanged();
}

void BoreDoc::setDiameter(int mm)
{
    diameter = mm;
    emit diameterChanged();
}

void BoreDoc::setPipeLength(int mm)
{
    pipeLength = mm;
    emit lengthChanged();
}

void BoreDoc::setBendRadius(int mm)
{
    minBend = mm;
    emit bendChanged();
}

bool BoreDoc::getColumn(int column) const
{
    return column >= 0 && column < ColumnCount && columns[size_t(column)];
}

void BoreDoc::setColumn(int column, bool on)
{
    if (column >= 0 && column < ColumnCount)
        columns[size_t(column)] = on;
}

void BoreDoc::setConnection(bool open, int newPort, bool newOrvMode)
{
    port = newPort;
    orvMode = newOrvMode;
    connected = false;
    link.close();
    if (open) {
        std::optional<QString> thrown;
        if (link.open(port, orvMode, thrown))
            connected = true;
        else
            alert(thrown ? *thrown : tr("Could not open communications device!"));
    }
    emit connectionChanged();
}

void BoreDoc::pinged()
{
    QMessageBox::information(nullptr, QStringLiteral("OrvD"), tr("Orv Display Initialized!"));
}

void BoreDoc::alert(const QString &text)
{
    QMessageBox::critical(nullptr, tr("Vakmar"), text);
}

TLessData *BoreDoc::currentPipe() const
{
    return current >= 0 && current < int(display.size()) ? display[size_t(current)] : nullptr;
}

void BoreDoc::setCurrentIndex(int index)
{
    current = index >= 0 && index < int(display.size()) ? index : -1;
}

int BoreDoc::indexInDisplay(const TLessData *pipe) const
{
    const auto it = std::find(display.begin(), display.end(), pipe);
    return it == display.end() ? -1 : int(it - display.begin());
}

bool BoreDoc::isRecorded(const TLessData *pipe) const
{
    return std::any_of(pipes.begin(), pipes.end(), [pipe](const auto &p) { return p.get() == pipe; });
}

double BoreDoc::groundAt(double away)
{
    double e = 0.0;
    emit getElevation(away, e);
    return e;
}

std::unique_ptr<TLessData> BoreDoc::newPipe()
{
    auto pipe = std::make_unique<TLessData>();
    connect(pipe.get(), qOverload<double, double &>(&TLessData::getElevation), this, &BoreDoc::getElevation,
            Qt::DirectConnection);
    return pipe;
}

void BoreDoc::sortPipes()
{
    std::stable_sort(pipes.begin(), pipes.end(),
                     [](const auto &a, const auto &b) { return VakData::compare(*a, *b) < 0; });
}

void BoreDoc::inform(const QString &text)
{
    QMessageBox::information(nullptr, tr("Vakmar"), text);
}

// --- Extents and position

void BoreDoc::getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                        double &maxLateral, double &maxElevation)
{
    VakRecords::paddedExtent(display).get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
}

bool BoreDoc::getStrictExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                              double &maxLateral, double &maxElevation)
{
    VakRecords::Extent box;
    if (!VakRecords::strictExtent(display, box))
        return false;
    box.get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    return true;
}

void BoreDoc::currentPosition(double &away, double &lateral, double &elevation)
{
    away = lateral = elevation = 0.0;
    if (TLessData *p = currentPipe())
        positionOf(*p, away, lateral, elevation);
}

// --- The BORE record

void BoreDoc::save(QDataStream &s)
{
    s << VakTags::Bore << RecordVersion << title << qint32(hidden) << qint32(diameter) << qint32(pipeLength)
      << qint32(minBend) << qint32(connected) << qint32(port) << qint32(orvMode);
    for (int c = ColAway; c <= ColDepth; ++c)
        s << qint32(columns[size_t(c)]);
    s << qint32((columns[ColPitchPercent] ? 1 : 0) | (columns[ColPitchDegrees] ? 2 : 0));
    for (int c = ColDeflection; c <= ColLength; ++c)
        s << qint32(columns[size_t(c)]);
    s << qint32(pipes.size());
    for (const auto &p : pipes)
        p->write(s);
    s << qint32(deleted.size());
    for (const auto &p : deleted)
        p->write(s);
}

bool BoreDoc::load(QDataStream &s)
{
    QString tag;
    double version = 0.0;
    s >> tag;
    if (s.status() != QDataStream::Ok || tag != VakTags::Bore)
        return false;
    s >> version;
    if (s.status() != QDataStream::Ok || !(version <= RecordVersion))
        return false;

    // Everything is read before anything is taken, so that a damaged record
    // leaves the layer as it was.
    QString newTitle;
    qint32 h = 0, dia = 0, len = 0, bend = 0, conn = 0, prt = 0, orv = 0, pitchColumns = 0;
    std::array<qint32, ColumnCount> cols{};
    s >> newTitle >> h >> dia >> len >> bend >> conn >> prt >> orv;
    for (int c = ColAway; c <= ColDepth; ++c)
        s >> cols[size_t(c)];
    s >> pitchColumns;
    for (int c = ColDeflection; c <= ColLength; ++c)
        s >> cols[size_t(c)];
    PipeList readPipes;
    PipeList readDeleted;
    for (PipeList *list : {&readPipes, &readDeleted}) {
        qint32 n = 0;
        s >> n;
        if (s.status() != QDataStream::Ok || n < 0)
            return false;
        for (qint32 i = 0; i < n; ++i) {
            auto p = list == &readPipes ? newPipe() : std::make_unique<TLessData>();
            p->read(s);
            if (s.status() != QDataStream::Ok || !p->isInRange())
                return false;    // a pipe nowhere would spoil the string and the drawing
            list->push_back(std::move(p));
        }
    }

    if (!isDialogLength(dia) || !isDialogLength(len) || !isDialogLength(bend))
        return false;

    setTitle(newTitle);
    setHidden(h != 0);
    setDiameter(dia);
    setPipeLength(len);
    setBendRadius(bend);
    for (int c = 0; c < ColumnCount; ++c)
        columns[size_t(c)] = cols[size_t(c)] != 0;
    columns[ColPitchPercent] = pitchColumns & 1;
    columns[ColPitchDegrees] = pitchColumns & 2;
    setConnection(conn != 0, prt, orv != 0);
    for (auto &p : readPipes)
        pipes.push_back(std::move(p));
    for (auto &p : readDeleted)
        deleted.push_back(std::move(p));
    return true;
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
    auto pipe = newPipe();
    pipe->setAway(away);
    pipe->setLateral(lateral);
    pipe->setElevation(elevation);
    pipe->setLengthMm(pipeLength);
    pipe->updateDepth();
    pipe->setChained(false);
    pipe->setWalkover(true);
    if (!pipe->editItem())
        return false;
    const bool manual = !pipe->isChained();
    pipes.push_back(std::move(pipe));
    if (manual)
        sortPipes();
    updateDrillString();
    return true;
}

bool BoreDoc::deleteItem()
{
    TLessData *pipe = currentPipe();
    if (!pipe || !isRecorded(pipe))
        return false;
    const int index = current;
    auto it = std::find_if(pipes.begin(), pipes.end(), [pipe](const auto &p) { return p.get() == pipe; });
    deleted.push_back(std::move(*it));
    pipes.erase(it);
    updateDrillString();
    // The pipe that took the deleted one's place is selected, or the last one.
    setCurrentIndex(std::min(index, int(display.size()) - 1));
    emit dataChanged();
    return true;
}

bool BoreDoc::selectNear(double away, double other, bool profile)
{
    if (isHidden())
        return false;
    const long i = VakRecords::findNear(display, away, other, profile);
    if (i < 0)
        return false;
    current = int(i);
    return true;
}

bool BoreDoc::selectBase(double away, double lateral)
{
    return selectNear(away, lateral, false);
}

bool BoreDoc::selectProfile(double away, double elevation)
{
    return selectNear(away, elevation, true);
}

bool BoreDoc::selectNext()
{
    if (display.empty())
        return false;
    if (current >= 0 && current + 1 < int(display.size())) {
        ++current;
        return false;
    }
    current = 0;
    return true;
}

bool BoreDoc::selectPrev()
{
    if (display.empty())
        return false;
    if (current > 0) {
        --current;
        return false;
    }
    current = int(display.size()) - 1;
    return true;
}

bool BoreDoc::editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit)
{
    TLessData *pipe = currentPipe();
    if ((isHidden() && !evenHidden) || !pipe)
        return false;
    // A predicted pipe is only shown, read-only.
    if (!isRecorded(pipe)) {
        pipe->viewData();
        return false;
    }
    if (!edit(*pipe))
        return false;
    updateDrillString();
    setCurrentIndex(indexInDisplay(pipe));
    emit dataChanged();
    return true;
}

bool BoreDoc::editBase(double away, double lateral)
{
    return editCurrent(false, [&](TLessData &p) { return p.editBase(away, lateral); });
}

bool BoreDoc::editProfile(double away, double elevation)
{
    return editCurrent(false, [&](TLessData &p) { return p.editProfile(away, elevation); });
}

bool BoreDoc::editItem()
{
    return editCurrent(true, [](TLessData &p) { return p.editItem(); });
}

bool BoreDoc::moveCurrent(const std::function<void(TLessData &)> &place)
{
    TLessData *pipe = currentPipe();
    if (isHidden() || !pipe || !isRecorded(pipe))
        return false;
    pipe->setChained(false);
    place(*pipe);
    sortPipes();
    updateDrillString();
    setCurrentIndex(indexInDisplay(pipe));
    return true;
}

bool BoreDoc::moveBase(double away, double lateral)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setLateral(lateral);
    });
}

bool BoreDoc::moveProfile(double away, double elevation)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setElevation(elevation);
    });
}

// --- Tracker records

TLessData *BoreDoc::storePipe(std::unique_ptr<TLessData> pipe, RawData *record, bool rebuild)
{
    const int n = int(pipes.size());
    pipe->setLengthMm(pipeLength);
    pipe->setRod(n);   // throws the range message past the last pipe number
    record->setStatus(n);
    TLessData *last = pipes.empty() ? nullptr : pipes.back().get();
    if (last)
        pipe->positionFrom(*last);
    else
        pipe->updateElevation();
    TLessData *stored = pipe.get();
    if (pipe->isDeleted()) {
        deleted.push_back(std::move(pipe));
    } else {
        pipe->setChained(true);
        pipes.push_back(std::move(pipe));
    }
    double away;
    stored->VakData::getAway(away);
    bool covered = false;
    emit checkTopo(away, &covered);
    stored->setWalkover(covered);
    if (rebuild) {
        updateDrillString();
        setCurrentIndex(indexInDisplay(stored));
        emitRefresh(*stored);
    }
    return stored;
}

TLessData *BoreDoc::storeRecord(DataOrv *record, bool rebuild)
{
    auto pipe = newPipe();
    pipe->decodeOrv(record);   // throws "Checksum failed" before anything changes
    return storePipe(std::move(pipe), record, rebuild);
}

void BoreDoc::storeRecord(DataTev *record)
{
    auto pipe = newPipe();
    pipe->decodeTev(record);
    storePipe(std::move(pipe), record);
}

template <class Record>
void BoreDoc::storeLive(Record *record)
{
    if (!record)
        return;
    // Nothing may leave the slot: it runs inside the link's poll step.
    QString why;
    try {
        storeRecord(record);
        refusalTold = false;
        return;
    } catch (const QString &text) {
        why = text;
    } catch (const char *text) {
        why = QString::fromLatin1(text);
    } catch (const std::exception &e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = BoreDoc::tr("Unknown error");
    }
    // Refused: not stored, and the display gets no reply word, so it does
    // not count the pipe as recorded.
    record->setRefused(true);
    emit sendMessage(why);
    if (refusalTold)
        return;
    refusalTold = true;
    alert(BoreDoc::tr("A pipe from the display was not stored: %1").arg(why));
}

void BoreDoc::addPipe(DataOrv *record)
{
    storeLive(record);
}

void BoreDoc::addPipe(DataTev *record)
{
    storeLive(record);
}

void BoreDoc::dmpPipe(DownloadOrv *download)
{
    try {
        VakDownload wizard(nullptr, "VakDownload", true);
        wizard.onDownload(download);
        wizard.exec();
    } catch (...) {
        alert(tr("The downloaded jobs could not be shown."));
    }
}

TLessData *BoreDoc::dropLastPipe()
{
    if (pipes.empty())
        return nullptr;
    deleted.push_back(std::move(pipes.back()));
    pipes.pop_back();
    // The drill string is rebuilt even when no pipe is left, so that it never
    // shows a deleted pipe.
    updateDrillString();
    if (pipes.empty())
        return nullptr;
    TLessData *last = pipes.back().get();
    setCurrentIndex(indexInDisplay(last));
    emitRefresh(*last);
    return last;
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

void BoreDoc::emitRefresh(const TLessData &pipe)
{
    double a, l, e;
    positionOf(pipe, a, l, e);
    emit refreshMap(a, l, e);
}

void BoreDoc::positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation)
{
    pipe.VakData::getAway(away);
    pipe.VakData::getLateral(lateral);
    pipe.VakData::getElevation(elevation);
}

std::unique_ptr<TLessData> BoreDoc::nextPipe()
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
    VakPreferences prefs;
    prefs.load();
    next->setMetric(!prefs.isImperial());
    return next;
}

void BoreDoc::curPipe(DataOrv *record)
{
    if (auto next = nextPipe())
        next->encodeOrv(record);
}

void BoreDoc::curPipe(DataTev *record)
{
    if (auto next = nextPipe())
        next->encodeTev(record);
}

// --- Import

void BoreDoc::importData()
{
    VakImportProps dialog(nullptr, "import", true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.getFileName().isEmpty())
        return;
    if (dialog.orvKind)
        importDisplayFile(dialog.getFileName());
    else if (dialog.converterKind)
        importConvertedFile(dialog.getFileName());
}

bool BoreDoc::importDisplayFile(const QString &fileName)
{
    // The drill string is rebuilt once, after the last pipe stored.
    int added = 0;
    TLessData *last = nullptr;
    const bool ok = PipeImport::displayFile(
        fileName, [this, &last](DataOrv *r) { last = storeRecord(r, false); },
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

bool BoreDoc::importConvertedFile(const QString &fileName)
{
    int left = 0;
    const bool ok = PipeImport::convertedFile(
        fileName, converterLibrary,
        [this, &left](const QString &line) {
            auto pipe = newPipe();
            pipe->setLengthMm(pipeLength);
            pipe->setWalkover(false);
            pipe->readKxLine(line);
            // A depth or place beyond what the pipe editor takes would be
            // saved into a job that could not be opened again.
            if (!pipe->isInRange()) {
                ++left;
                return;
            }
            (pipe->isDeleted() ? deleted : pipes).push_back(std::move(pipe));
        },
        [this](const QString &t) { inform(t); });
    if (ok)
        updateDrillString();
    if (left > 0)
        inform(tr("%1 line(s) of the converted file were out of range and left out.").arg(left));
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
    TLessData last;
    last.setDeleted(true);
    last.setModified(true);
    emit getPlanParameter(last);

    DrillStringProjection projection;
    projection.setPipeLength(pipeLength);
    projection.setBendRadius(minBend);
    projection.setPunchout(last.isWalkover());
    projection.setPipeMaker([this] { return newPipe(); });
    projection.setGround([this](double away) { return groundAt(away); });
    projection.setPlanQuery([this](TLessData &pipe) { emit getPlanParameter(pipe); });
    DrillStringProjection::Result string = projection.build(pipes);
    display = std::move(string.display);
    projected = std::move(string.projected);

    if (selected)
        setCurrentIndex(indexInDisplay(selected));
    emit dataChanged();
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
    const double start = std::isfinite(away) ? std::clamp(away * 1000.0, double(INT_MIN), double(INT_MAX)) : 0.0;
    qint64 x = qint64(start);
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

// --- Reports and exports

QString BoreDoc::createReport(QString jobName)
{
    PipeOutput::ReportOptions options;
    options.title = title;
    options.jobName = jobName;
    options.minBend = minBend;
    options.columns = columns;
    return PipeOutput::report(options, display, PipeOutput::pointers(deleted));
}

void BoreDoc::exportData()
{
    PipeOutput::exportPipes(title, PipeOutput::exportedPipes(PipeOutput::pointers(pipes), display));
}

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

// --- Drawing

void BoreDoc::drawPipes(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::Options options;
    options.style = PipePainter::Bore;
    options.side = side;
    options.diameter = diameter;
    options.minBend = minBend;
    options.pennants = !flags;
    PipePainter::drawPipes(p, map, display, PipeOutput::pointers(pipes), options);
}

void BoreDoc::drawMarks(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::drawMarks(p, map, display, currentPipe(), side);
}

void BoreDoc::drawBase(QPainter *p, MapWidget *map) { drawPipes(p, map, false); }

void BoreDoc::drawProfile(QPainter *p, MapWidget *map) { drawPipes(p, map, true); }

void BoreDoc::drawBaseSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, false); }

void BoreDoc::drawProfileSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, true); }
