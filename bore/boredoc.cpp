#include "boredoc.h"

#include "convertedjob.h"
#include "drillcurve.h"
#include "interporv.h"
#include "mapwidget.h"
#include "interptev.h"
#include "dataorv.h"
#include "datatev.h"
#include "vakdownload.h"
#include "vakimportprops.h"
#include "vakpreferences.h"
#include "vakpointexport.h"
#include "vakreport.h"
#include "vakstream.h"

#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

BoreDoc::BoreDoc(QObject *parent) : QObject(parent)
{
    title = tr("Bore");
}

BoreDoc::~BoreDoc()
{
    closeLink();
    display.clear();
}

void BoreDoc::closeLink()
{
    if (!link)
        return;
    // The link may be the caller (a handler of its own step): the port is
    // released now, the object once that step has returned.
    link->disconnect(this);
    link->Disconnect();
    link->deleteLater();
    link = nullptr;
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
    closeLink();
    if (open) {
        Interp *l = nullptr;
        if (orvMode) {
            auto *orv = new InterpOrv;
            connect(orv, &InterpOrv::sendStore, this, qOverload<DataOrv *>(&BoreDoc::addPipe));
            connect(orv, &InterpOrv::sendDelete, this, qOverload<DataOrv *>(&BoreDoc::delPipe));
            connect(orv, &InterpOrv::sendQuery, this, qOverload<DataOrv *>(&BoreDoc::curPipe));
            connect(orv, &InterpOrv::sendPing, this, &BoreDoc::pinged);
            connect(orv, &InterpOrv::sendDownload, this, &BoreDoc::dmpPipe);
            l = orv;
        } else {
            auto *tev = new InterpTev;
            connect(tev, &InterpTev::sendStore, this, qOverload<DataTev *>(&BoreDoc::addPipe));
            connect(tev, &InterpTev::sendDelete, this, qOverload<DataTev *>(&BoreDoc::delPipe));
            connect(tev, &InterpTev::sendQuery, this, qOverload<DataTev *>(&BoreDoc::curPipe));
            l = tev;
        }
        connect(l, &Interp::sendMessage, this, &BoreDoc::sendMessage);
        try {
            if (orvMode)
                l->Connect(port, 9600);
            else
                static_cast<InterpTev *>(l)->Connect(port);
            link = l;
            connected = true;
        } catch (const QString &text) {
            delete l;
            alert(text);
        } catch (...) {
            delete l;
            alert(tr("Could not open communications device!"));
        }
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
            if (s.status() != QDataStream::Ok)
                return false;
            list->push_back(std::move(p));
        }
    }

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

void BoreDoc::storePipe(std::unique_ptr<TLessData> pipe, RawData *record)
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
    updateDrillString();
    setCurrentIndex(indexInDisplay(stored));
    emitRefresh(*stored);
}

void BoreDoc::storeRecord(DataOrv *record)
{
    auto pipe = newPipe();
    pipe->decodeOrv(record);   // throws "Checksum failed" before anything changes
    storePipe(std::move(pipe), record);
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
        why = tr("Unknown error");
    }
    // Refused: not stored, and the display gets no reply word, so it does
    // not count the pipe as recorded.
    record->setRefused(true);
    emit sendMessage(why);
    if (refusalTold)
        return;
    refusalTold = true;
    alert(tr("A pipe from the display was not stored: %1").arg(why));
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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        inform(tr("Could not open %1").arg(fileName));
        return false;
    }
    QDataStream s(&file);
    VakStream::prepare(s);
    qint32 format = 0;
    qint32 count = 0;
    s >> format >> count;
    if (s.status() != QDataStream::Ok || format != DisplayFileFormat || count < 0) {
        inform(tr("%1 is not a display job file.").arg(fileName));
        return false;
    }
    // Read every record before storing any, so that a damaged file adds nothing.
    std::vector<std::unique_ptr<DataOrv>> records;
    for (qint32 i = 0; i < count; ++i) {
        auto r = std::make_unique<DataOrv>();
        r->read(s);
        if (s.status() != QDataStream::Ok) {
            inform(tr("%1 is damaged and was not imported.").arg(fileName));
            return false;
        }
        records.push_back(std::move(r));
    }
    // The pipes are chained one to the next: a damaged record ends the import,
    // so that no pipe after it is laid in the wrong place.
    int added = 0;
    for (auto &r : records) {
        try {
            storeRecord(r.get());
        } catch (const QString &text) {
            inform(tr("Import stopped at record %1 of %2: %3").arg(added + 1).arg(records.size()).arg(text));
            break;
        }
        ++added;
    }
    if (added > 0)
        emit dataChanged();
    return added > 0 || records.empty();
}

bool BoreDoc::importConvertedFile(const QString &fileName)
{
    ConvertedJob job(fileName, converterLibrary);
    if (job.result() == -1) {
        inform(tr("Could not load converter module!"));
        return false;
    }
    if (job.result() != 0) {
        inform(tr("Could not complete conversion!"));
        return false;
    }
    QFile file(job.filePath(QStringLiteral("kx_bore.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.readLine();
    in.readLine();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            break;
        auto pipe = newPipe();
        pipe->setLengthMm(pipeLength);
        pipe->setWalkover(false);
        pipe->readKxLine(line);
        (pipe->isDeleted() ? deleted : pipes).push_back(std::move(pipe));
    }
    updateDrillString();
    return true;
}

// --- The drill string

void BoreDoc::updateDrillString()
{
    TLessData *selected = currentPipe();
    if (selected && !isRecorded(selected))
        selected = nullptr;
    display.clear();
    projected.clear();
    current = -1;

    const double L = pipeLength * 0.001;
    int number = 0;
    TLessData *previous = nullptr;
    auto append = [&](TLessData *p) {
        display.push_back(p);
        previous = p;
    };
    // Predicted pipes carry the next numbers; none is made past the last number.
    auto predicted = [&]() -> TLessData * {
        if (!TLessData::isValidRod(number))
            return nullptr;
        auto p = newPipe();
        p->setProjected(true);
        p->setRod(number++);
        p->setLengthMm(pipeLength);
        projected.push_back(std::move(p));
        return projected.back().get();
    };

    // Origin: the first plan point, unless the bore starts with a located pipe.
    size_t first = 0;
    if (pipes.empty() || pipes.front()->isChained()) {
        auto origin = newPipe();
        origin->setDeleted(true);
        origin->setModified(false);
        origin->setProjected(false);
        emit getPlanParameter(*origin);
        origin->setDeleted(false);
        origin->setProjected(true);
        origin->setLengthMm(pipeLength);
        origin->setRod(number++);
        projected.push_back(std::move(origin));
        append(projected.back().get());
    } else {
        pipes.front()->setRod(number++);
        append(pipes.front().get());
        first = 1;
    }
    for (size_t i = first; i < pipes.size(); ++i) {
        TLessData *p = pipes[i].get();
        if (p->isChained())
            p->positionFrom(*previous);
        if (!p->trySetRod(number))
            number = TLessData::MaxRod + 1;   // no predicted pipe can follow
        else
            ++number;
        append(p);
    }

    // A pipe length of zero or less cannot carry the string on.
    if (pipeLength > 0) {
        TLessData target;
        target.copy(*previous);
        target.setModified(false);
        emit getPlanParameter(target);

        double sx, sy, sz, sp, syaw;
        previous->VakData::getAway(sx);
        previous->VakData::getLateral(sy);
        previous->VakData::getElevation(sz);
        previous->getPitch(sp);
        previous->getYaw(syaw);
        DrillCurve curve;
        curve.reset();
        double frac = 1.0;
        // Each plan point answers once at most: the asks without a pipe are bounded.
        int asksLeft = 100000;
        bool carry = target.isModified();
        while (carry) {
            double tx, ty, tz, tp, tyaw;
            target.VakData::getAway(tx);
            target.VakData::getLateral(ty);
            target.VakData::getElevation(tz);
            target.getPitch(tp);
            target.getYaw(tyaw);
            curve.setStart(sx, sy, sz);
            curve.setStartPitch(sp);
            curve.setStartYaw(syaw);
            curve.setEnd(tx, ty, tz);
            curve.setEndPitch(tp);
            curve.setEndYaw(tyaw);
            curve.setPipeLength(L);
            curve.prepare();
            const bool reached = curve.pipeEnd(frac);
            sx = curve.pointX();
            sy = curve.pointY();
            sz = curve.pointZ();
            sp = curve.tangentPitch();
            syaw = curve.tangentYaw();
            if (!reached) {
                frac = 1.0;
                TLessData *p = predicted();
                if (!p)
                    break;
                p->setAway(sx);
                p->setLateral(sy);
                p->setElevation(sz);
                p->setPitch(sp);
                p->setYaw(syaw);
                p->bendFrom(*previous);
                p->updateDepth();
                append(p);
                continue;
            }
            frac = 1.0 - curve.segmentLength() / L;
            target.setModified(false);
            target.setAway(sx);
            emit getPlanParameter(target);
            if (target.isModified() && --asksLeft > 0)
                continue;
            // Past the last plan point: one straight pipe.
            if (TLessData *p = predicted()) {
                p->setPitchGrade(previous->getPitchGrade());
                p->setYawGrade(previous->getYawGrade());
                p->positionFrom(*previous);
                p->updateDepth();
                append(p);
            }
            carry = false;
        }

        // Punch-out: up to the surface, rising by one bend step per pipe.
        TLessData last;
        last.setDeleted(true);
        last.setModified(true);
        emit getPlanParameter(last);
        if (last.isWalkover()) {
            int d = previous->getDepthMm();
            int a = previous->getAwayMm();
            const int limit = a + 3 * minBend;
            double p = 0.0;
            previous->getPitch(p);
            const double step = std::atan2(double(pipeLength), double(minBend));
            const double cap = std::atan2(1.0, 1.0);
            if (d > 0) {
                while (a < limit) {
                    TLessData *pipe = predicted();
                    if (!pipe)
                        break;
                    pipe->setWalkover(false);
                    if (p < cap)
                        p += step;
                    pipe->setPitch(p);
                    pipe->setYawGrade(previous->getYawGrade());
                    pipe->positionFrom(*previous);
                    pipe->updateDepth();
                    d = pipe->getDepthMm();
                    a = pipe->getAwayMm();
                    append(pipe);
                    if (d <= 0)
                        break;
                }
            }
        }
    }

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
    entry->setPitch(pitch);
    TLessData *e = entry.get();
    pipes.insert(pipes.begin(), std::move(entry));

    int x = int(away * 1000.0);
    const int limit = x - 3 * minBend;
    const int step = std::max(1, pipeLength / 3);
    const int bound = x + pipeLength;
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
    const TLessData *p0 = display[n - 3];
    const TLessData *p1 = display[n - 2];
    const TLessData *p2 = display[n - 1];
    const double x0 = p0->getAwayMm(), y0 = p0->getElevationMm();
    const double x1 = p1->getAwayMm(), y1 = p1->getElevationMm();
    const double x2 = p2->getAwayMm(), y2 = p2->getElevationMm();
    if (!(groundAt(x0 * 0.001) * 1000.0 - y0 > 0) || !(groundAt(x2 * 0.001) * 1000.0 - y2 <= 0))
        return false;
    // The parabola through the three points; pipes at one away give none.
    if (x0 == x1 || x1 == x2 || x0 == x2)
        return false;
    const double d01 = (y1 - y0) / (x1 - x0);
    const double d12 = (y2 - y1) / (x2 - x1);
    const double A = (d12 - d01) / (x2 - x0);
    const double B = d01 - A * (x0 + x1);
    const double C = y0 - A * x0 * x0 - B * x0;
    // The surface is crossed between the first and the last of the three pipes.
    const double end = std::max(x0, x2) + std::abs(x2 - x0) + 10.0;
    for (double X = x0 + 10.0; X <= end; X += 10.0) {
        if (groundAt(X * 0.001) * 1000.0 - (A * X * X + B * X + C) <= 0) {
            exitPitch = 2.0 * A * X + B;
            return true;
        }
    }
    return false;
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

QStringList BoreDoc::reportCells(const TLessData &pipe, VakPreferences &prefs) const
{
    QStringList cells;
    auto add = [&](int column, const QString &value) {
        if (columns[size_t(column)])
            cells << value;
    };
    add(ColAway, prefs.formatLength(pipe.getAwayMm()));
    add(ColLateral, prefs.formatLength(pipe.getLateralMm()));
    add(ColElevation, prefs.formatLength(pipe.getElevationMm()));
    add(ColDepth, prefs.formatLength(pipe.getDepthMm()));
    add(ColPitchPercent, prefs.formatPercent(pipe.getPitchGrade()));
    add(ColPitchDegrees, prefs.formatDegrees(pipe.getPitchGrade()));
    add(ColDeflection, prefs.formatPercent(pipe.getYawGrade()));
    add(ColRoll, QString::number(pipe.getRoll()));
    add(ColBattery, QString::number(pipe.getBattery()));
    add(ColTemperature, QString::number(pipe.getTemperature()));
    add(ColDate, prefs.formatDate(pipe.getDate()));
    add(ColTime, prefs.formatTime(pipe.getTime()));
    const int bend = pipe.getBendMm();
    add(ColBendRadius, bend < 1 || bend > 3199999 ? QStringLiteral(" - ") : prefs.formatLength(bend));
    add(ColLength, prefs.formatLength(pipe.getLengthMm()));
    return cells;
}

QString BoreDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    QString out = QStringLiteral("<html>\n<body>\n<table width=100%><tr><td align=left> <b>")
        + VakReport::escape(title) + QStringLiteral("</b></td><td align=center>") + VakReport::escape(jobName)
        + QStringLiteral("</td><td align=right>") + prefs.formatDate(QDate::currentDate())
        + QStringLiteral("</td></tr></table>\n<hr>\n");

    const QString titles[ColumnCount] = {tr("Away"),  tr("Lateral"), tr("Elev."), tr("Depth"),  tr("Pitch"),
                                         tr("Pitch"), tr("Defl."),   tr("Roll"),  tr("Batt."),  tr("Temp."),
                                         tr("Date"),  tr("Time"),    tr("Bend Radius"), tr("Length")};
    QStringList headings{tr("Index")};
    for (int c = 0; c < ColumnCount; ++c)
        if (columns[size_t(c)])
            headings << titles[c];
    out += QStringLiteral("<table width=100%><tr>") + VakReport::headings(headings) + QStringLiteral("</tr>\n");

    auto rowOf = [&](const QString &index, const QStringList &values, const char *open, const char *close) {
        QString cells = VakReport::centredCell(QLatin1String(open) + index + QLatin1String(close));
        for (const QString &v : values)
            cells += VakReport::centredCell(QLatin1String(open) + v + QLatin1String(close));
        return VakReport::row(cells);
    };
    for (const TLessData *pipe : display) {
        QString index = QString::number(pipe->getRod());
        if (pipe->isProjected())
            index = QLatin1Char('{') + index + QLatin1Char('}');
        if (pipe->isModified())
            index += QLatin1String("[*]");
        const int bend = pipe->getBendMm();
        const bool tight = bend > 0 && bend < minBend;
        out += tight ? rowOf(index, reportCells(*pipe, prefs), "<font color=#FF0000> <em>", "</em></font>")
                     : rowOf(index, reportCells(*pipe, prefs), "", "");
    }
    out += QStringLiteral("<tr><th>") + tr("Deleted pipes:") + QStringLiteral("</th></tr>\n");
    for (const auto &pipe : deleted)
        out += rowOf(QString::number(pipe->getRod()), reportCells(*pipe, prefs), "<font color=#1F1F1F> <em>",
                     "</em></font>");
    out += QStringLiteral("</table> <hr> \n</body>\n</html>");
    return out;
}

std::vector<const TLessData *> BoreDoc::exportedPipes() const
{
    std::vector<const TLessData *> out;
    if (pipes.empty()) {
        out.assign(display.begin(), display.end());
    } else {
        for (const auto &p : pipes)
            out.push_back(p.get());
    }
    return out;
}

void BoreDoc::exportData()
{
    const auto fixed = [](double v) { return VakPointExport::formatNumber(v, VakPointExport::FixedThree); };
    QList<VakPointExport::Point> points;
    for (const TLessData *pipe : exportedPipes()) {
        VakPointExport::Point pt;
        positionOf(*pipe, pt.away, pt.lateral, pt.elevation);
        pt.extra << fixed(pipe->getDepth()) << fixed(pipe->getPitch()) << fixed(pipe->getYaw())
                 << QString::number(pipe->getRoll()) << QString::number(pipe->getBattery())
                 << QString::number(pipe->getTemperature()) << fixed(pipe->getBendMm() / 1000.0)
                 << fixed(pipe->getLengthMm() / 1000.0)
                 << QLatin1Char('"') + pipe->getDate().toString() + QLatin1Char('"')
                 << QLatin1Char('"') + pipe->getTime().toString() + QLatin1Char('"');
        points << pt;
    }
    static const QStringList headers{
        QStringLiteral("\"Depth_m\""),  QStringLiteral("\"Pitch_rad\""),   QStringLiteral("\"Yaw_rad\""),
        QStringLiteral("\"Roll\""),     QStringLiteral("\"Battery\""),     QStringLiteral("\"Temperature\""),
        QStringLiteral("\"Bend_m\""),   QStringLiteral("\"Length_m\""),    QStringLiteral("\"Date\""),
        QStringLiteral("\"Time\"")};
    VakPointExport::exportPoints(title, points, VakPointExport::FixedThree, headers);
}

void BoreDoc::writePolyline(QTextStream &s, const QString &layer, const std::vector<const TLessData *> &list)
{
    s << " 0 \nPOLYLINE\n 8 \n" << layer << "\n 66 \n1\n 10 \n0.0\n 20 \n0.0\n 30 \n0.0\n 70 \n8\n";
    for (const TLessData *pipe : list) {
        double a, l, e;
        positionOf(*pipe, a, l, e);
        s << " 0 \nVERTEX\n 8 \n" << layer << "\n 10 \n" << a << "\n 20 \n" << e << "\n 30 \n" << -l
          << "\n 70 \n32\n";
    }
    s << " 0 \nSEQEND\n 8 \n" << layer << "\n";
}

void BoreDoc::saveDXF(QTextStream &s, int typeCode)
{
    Q_UNUSED(typeCode);
    if (!pipes.empty()) {
        std::vector<const TLessData *> recorded;
        for (const auto &p : pipes)
            recorded.push_back(p.get());
        writePolyline(s, QStringLiteral("BORE"), recorded);
    }
    if (!projected.empty()) {
        // The string still to drill: from the last recorded pipe on (the
        // origin before the recorded pipes is not part of it).
        std::vector<const TLessData *> ahead;
        const int from = pipes.empty() ? 0 : indexInDisplay(pipes.back().get());
        for (int i = std::max(from, 0); i < int(display.size()); ++i)
            if (display[size_t(i)]->isProjected() || i == from)
                ahead.push_back(display[size_t(i)]);
        writePolyline(s, QStringLiteral("PLAN"), ahead);
    }
}

// --- Drawing

const QImage &BoreDoc::pennant()
{
    static const QImage picture = [] {
        QImage img(15, 15, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        g.setPen(Qt::black);
        g.drawLine(0, 0, 0, 14);   // the pole
        g.setBrush(Qt::white);
        g.drawPolygon(QPolygon({QPoint(0, 0), QPoint(14, 4), QPoint(0, 8)}));
        return img;
    }();
    return picture;
}

void BoreDoc::drawPipes(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden() || !p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    const double h = diameter * 0.001 / 2.0;
    auto corner = [map](double away, double other) {
        int x = 0, y = 0;
        map->modelToMap(away, other, x, y);
        return QPoint(x, y);
    };
    auto otherOf = [side](const TLessData &pipe) {
        double v;
        if (side)
            pipe.VakData::getElevation(v);
        else
            pipe.VakData::getLateral(v);
        return v;
    };
    for (size_t i = 1; i < display.size(); ++i) {
        const TLessData &from = *display[i - 1];
        const TLessData &pipe = *display[i];
        double a1, a2;
        from.VakData::getAway(a1);
        pipe.VakData::getAway(a2);
        const double o1 = otherOf(from), o2 = otherOf(pipe);
        const int bend = pipe.getBendMm();
        QPen pen(Qt::black, 1);
        QBrush brush(QColor(128, 128, 128));
        if (bend > 0 && bend < minBend) {
            pen = QPen(Qt::red, 1);
            brush = pipe.isProjected() ? QBrush(Qt::NoBrush) : QBrush(Qt::red);
        } else if (pipe.isProjected()) {
            pen = QPen(Qt::black, 1, Qt::DotLine);
            brush = QBrush(Qt::NoBrush);
        }
        pen.setCosmetic(true);
        p->setPen(pen);
        p->setBrush(brush);
        p->drawPolygon(QPolygon({corner(a1, o1 + h), corner(a2, o2 + h), corner(a2, o2 - h), corner(a1, o1 - h)}));
    }
    if (side && !flags) {
        // A pennant above every recorded pipe, on the ground, in fixed pixels.
        map->useScreenXForm(p);
        for (const auto &pipe : pipes) {
            double a, e;
            pipe->VakData::getAway(a);
            pipe->VakData::getElevation(e);
            int mx = 0, my = 0, x = 0, y = 0;
            map->modelToMap(a, e + pipe->getDepth(), mx, my);
            map->mapToScreen(mx, my, x, y);
            p->drawImage(x, y - 14, pennant());
        }
        map->useMapXForm(p);
    }
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void BoreDoc::drawMarks(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden() || !p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    map->useScreenXForm(p);
    p->setPen(QPen(Qt::black, 2));
    const TLessData *selected = currentPipe();
    for (const TLessData *pipe : display) {
        double a, o;
        pipe->VakData::getAway(a);
        if (side)
            pipe->VakData::getElevation(o);
        else
            pipe->VakData::getLateral(o);
        int mx = 0, my = 0, x = 0, y = 0;
        map->modelToMap(a, o, mx, my);
        map->mapToScreen(mx, my, x, y);
        p->setBrush(pipe == selected ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p->drawRect(x - 4, y - 4, 8, 8);
    }
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void BoreDoc::drawBase(QPainter *p, MapWidget *map) { drawPipes(p, map, false); }

void BoreDoc::drawProfile(QPainter *p, MapWidget *map) { drawPipes(p, map, true); }

void BoreDoc::drawBaseSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, false); }

void BoreDoc::drawProfileSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, true); }
