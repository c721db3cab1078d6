#include "reamdoc.h"

#include "dataorv.h"
#include "datatev.h"
#include "pipeimport.h"
#include "pipepainter.h"
#include "vakdownload.h"
#include "vakimportprops.h"
#include "vakpreferences.h"
#include "vakstream.h"

#include <QMessageBox>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace {
// The report columns of the REAM record, in record order.
constexpr std::array<PipeOutput::Column, 13> recordColumns{
    PipeOutput::ColAway,        PipeOutput::ColLateral,     PipeOutput::ColElevation, PipeOutput::ColDepth,
    PipeOutput::ColPitchPercent, PipeOutput::ColDeflection, PipeOutput::ColRoll,      PipeOutput::ColBattery,
    PipeOutput::ColTemperature, PipeOutput::ColDate,        PipeOutput::ColTime,      PipeOutput::ColBendRadius,
    PipeOutput::ColLength};

void positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation)
{
    pipe.VakData::getAway(away);
    pipe.VakData::getLateral(lateral);
    pipe.VakData::getElevation(elevation);
}
} // namespace

ReamDoc::ReamDoc(QObject *parent) : QObject(parent)
{
    title = tr("Backream");
}

ReamDoc::~ReamDoc()
{
    link.close();
    display.clear();
}

void ReamDoc::setFlags(bool on)
{
    flags = on;
    emit visibilityChanged();
}

void ReamDoc::setDiameter(int mm)
{
    diameter = mm;
    emit diameterChanged();
}

void ReamDoc::setPipeLength(int mm)
{
    pipeLength = mm;
    emit lengthChanged();
}

void ReamDoc::setBendRadius(int mm)
{
    minBend = mm;
    emit bendChanged();
}

bool ReamDoc::getColumn(int column) const
{
    return column >= 0 && column < ColumnCount && column != ColPitchDegrees && columns[size_t(column)];
}

void ReamDoc::setColumn(int column, bool on)
{
    if (column >= 0 && column < ColumnCount && column != ColPitchDegrees)
        columns[size_t(column)] = on;
}

void ReamDoc::setConnection(bool open, int newPort, bool newOrvMode)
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

void ReamDoc::pinged()
{
    QMessageBox::information(nullptr, QStringLiteral("OrvD"), tr("Orv Display Initialized!"));
}

void ReamDoc::dmpPipe(DownloadOrv *download)
{
    try {
        VakDownload wizard(nullptr, "VakDownload", true);
        wizard.onDownload(download);
        wizard.exec();
    } catch (...) {
        alert(tr("The downloaded jobs could not be shown."));
    }
}

void ReamDoc::alert(const QString &text)
{
    QMessageBox::critical(nullptr, tr("Vakmar"), text);
}

void ReamDoc::inform(const QString &text)
{
    QMessageBox::information(nullptr, tr("Vakmar"), text);
}

TLessData *ReamDoc::currentPipe() const
{
    return current >= 0 && current < int(display.size()) ? display[size_t(current)] : nullptr;
}

void ReamDoc::setCurrentIndex(int index)
{
    current = index >= 0 && index < int(display.size()) ? index : -1;
}

int ReamDoc::indexInDisplay(const TLessData *pipe) const
{
    const auto it = std::find(display.begin(), display.end(), pipe);
    return it == display.end() ? -1 : int(it - display.begin());
}

bool ReamDoc::isRecorded(const TLessData *pipe) const
{
    return VakRecords::indexOf(pipes, pipe) >= 0;
}

std::unique_ptr<ReamPipe> ReamDoc::newPipe()
{
    auto pipe = std::make_unique<ReamPipe>();
    connect(pipe.get(), qOverload<double, double &>(&TLessData::getElevation), this, &ReamDoc::getElevation,
            Qt::DirectConnection);
    return pipe;
}

void ReamDoc::sortPipes()
{
    VakRecords::sort(pipes);
}

// --- Extents and position

void ReamDoc::getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                        double &maxLateral, double &maxElevation)
{
    VakRecords::paddedExtent(display).get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
}

bool ReamDoc::getStrictExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                              double &maxLateral, double &maxElevation)
{
    VakRecords::Extent box;
    if (!VakRecords::strictExtent(display, box))
        return false;
    box.get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    return true;
}

void ReamDoc::currentPosition(double &away, double &lateral, double &elevation)
{
    away = lateral = elevation = 0.0;
    if (TLessData *p = currentPipe())
        positionOf(*p, away, lateral, elevation);
}

// --- The REAM record

void ReamDoc::save(QDataStream &s)
{
    s << VakTags::Ream << RecordVersion << title << qint32(hidden) << qint32(diameter) << qint32(pipeLength)
      << qint32(minBend) << qint32(connected) << qint32(port) << qint32(orvMode);
    for (PipeOutput::Column c : recordColumns)
        s << qint32(columns[size_t(c)]);
    s << qint32(pipes.size());
    for (const auto &p : pipes)
        p->write(s);
    s << qint32(deleted.size());
    for (const auto &p : deleted)
        p->write(s);
}

bool ReamDoc::load(QDataStream &s)
{
    QString tag;
    double version = 0.0;
    s >> tag;
    if (s.status() != QDataStream::Ok || tag != VakTags::Ream)
        return false;
    s >> version;
    if (s.status() != QDataStream::Ok || !(version <= RecordVersion))
        return false;

    // Everything is read before anything is taken, so that a damaged record
    // leaves the layer as it was.
    QString newTitle;
    qint32 h = 0, dia = 0, len = 0, bend = 0, conn = 0, prt = 0, orv = 0;
    std::array<qint32, recordColumns.size()> cols{};
    s >> newTitle >> h >> dia >> len >> bend >> conn >> prt >> orv;
    for (qint32 &c : cols)
        s >> c;
    PipeList readPipes;
    PipeList readDeleted;
    for (PipeList *list : {&readPipes, &readDeleted}) {
        qint32 n = 0;
        s >> n;
        if (s.status() != QDataStream::Ok || n < 0)
            return false;
        for (qint32 i = 0; i < n; ++i) {
            auto p = list == &readPipes ? newPipe() : std::make_unique<ReamPipe>();
            p->read(s);
            if (s.status() != QDataStream::Ok || !p->isInRange())
                return false;    // a pipe nowhere would spoil the pass and the drawing
            list->push_back(std::move(p));
        }
    }
    if (!TLessData::isDialogLength(dia) || !TLessData::isDialogLength(len) || !TLessData::isDialogLength(bend))
        return false;

    setTitle(newTitle);
    setHidden(h != 0);
    setDiameter(dia);
    setPipeLength(len);
    setBendRadius(bend);
    for (size_t i = 0; i < recordColumns.size(); ++i)
        columns[size_t(recordColumns[i])] = cols[i] != 0;
    setConnection(conn != 0, prt, orv != 0);
    for (auto &p : readPipes)
        pipes.push_back(std::move(p));
    for (auto &p : readDeleted)
        deleted.push_back(std::move(p));
    return true;
}

// --- The pass

void ReamDoc::updateDrillString()
{
    TLessData *selected = currentPipe();
    display.clear();
    origin.clear();
    current = -1;

    int number = 0;
    TLessData *previous = nullptr;
    size_t first = 0;
    if (pipes.empty() || pipes.front()->isChained()) {
        auto o = newPipe();
        o->setDeleted(false);
        o->setProjected(true);
        o->setLengthMm(pipeLength);
        o->setRod(number++);
        origin.push_back(std::move(o));
        previous = origin.back().get();
    } else {
        pipes.front()->setRod(number++);
        previous = pipes.front().get();
        first = 1;
    }
    display.push_back(previous);
    for (size_t i = first; i < pipes.size(); ++i) {
        TLessData *p = pipes[i].get();
        if (p->isChained())
            p->positionFrom(*previous);
        if (p->trySetRod(number))
            ++number;
        display.push_back(p);
        previous = p;
    }
    if (selected && isRecorded(selected))
        setCurrentIndex(indexInDisplay(selected));
    emit dataChanged();
}

bool ReamDoc::isReversible()
{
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
    auto pipe = newPipe();
    if (TLessData *from = currentPipe())
        pipe->copy(*from);
    pipe->setLengthMm(pipeLength);
    pipe->setChained(true);
    if (!pipe->editItem())
        return false;
    const bool manual = !pipe->isChained();
    pipes.push_back(std::move(pipe));
    if (manual)
        sortPipes();
    updateDrillString();
    return true;
}

bool ReamDoc::addItemAt(double away, double lateral, double elevation)
{
    auto pipe = newPipe();
    pipe->setAway(away);
    pipe->setLateral(lateral);
    pipe->setElevation(elevation);
    pipe->setLengthMm(pipeLength);
    pipe->updateDepth();
    pipe->setChained(false);
    if (!pipe->editItem())
        return false;
    const bool manual = !pipe->isChained();
    pipes.push_back(std::move(pipe));
    if (manual)
        sortPipes();
    updateDrillString();
    return true;
}

bool ReamDoc::deleteItem()
{
    TLessData *pipe = currentPipe();
    if (!pipe || !isRecorded(pipe))
        return false;
    const int index = current;
    auto it = pipes.begin() + VakRecords::indexOf(pipes, pipe);
    deleted.push_back(std::move(*it));
    pipes.erase(it);
    updateDrillString();
    setCurrentIndex(std::min(index, int(display.size()) - 1));
    emit dataChanged();
    return true;
}

bool ReamDoc::selectNear(double away, double other, bool profile)
{
    if (isHidden())
        return false;
    const long i = VakRecords::findNear(display, away, other, profile);
    if (i < 0)
        return false;
    current = int(i);
    return true;
}

bool ReamDoc::selectBase(double away, double lateral)
{
    return selectNear(away, lateral, false);
}

bool ReamDoc::selectProfile(double away, double elevation)
{
    return selectNear(away, elevation, true);
}

bool ReamDoc::selectNext()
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

bool ReamDoc::selectPrev()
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

bool ReamDoc::editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit)
{
    TLessData *pipe = currentPipe();
    if ((isHidden() && !evenHidden) || !pipe)
        return false;
    // The origin is only shown, read-only.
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

bool ReamDoc::editBase(double away, double lateral)
{
    return editCurrent(false, [&](TLessData &p) { return p.editBase(away, lateral); });
}

bool ReamDoc::editProfile(double away, double elevation)
{
    return editCurrent(false, [&](TLessData &p) { return p.editProfile(away, elevation); });
}

bool ReamDoc::editItem()
{
    return editCurrent(true, [](TLessData &p) { return p.editItem(); });
}

bool ReamDoc::moveCurrent(const std::function<void(TLessData &)> &place)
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

bool ReamDoc::moveBase(double away, double lateral)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setLateral(lateral);
    });
}

bool ReamDoc::moveProfile(double away, double elevation)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setElevation(elevation);
    });
}

// --- Tracker records

void ReamDoc::storePipe(std::unique_ptr<ReamPipe> pipe, RawData *record)
{
    const int n = int(pipes.size());
    pipe->setLengthMm(pipeLength);
    pipe->setRod(n);   // throws the range message past the last pipe number
    record->setStatus(n);
    // Placed from the ground at the origin; the rebuild lays chained pipes.
    pipe->updateElevation();
    TLessData *stored = pipe.get();
    if (pipe->isDeleted()) {
        deleted.push_back(std::move(pipe));
    } else {
        pipe->setChained(true);
        pipes.push_back(std::move(pipe));
    }
    updateDrillString();
    setCurrentIndex(indexInDisplay(stored));
    emitRefresh(*stored);
}

void ReamDoc::storeRecord(DataOrv *record)
{
    auto pipe = newPipe();
    pipe->decodeOrv(record);   // throws "Checksum failed" before anything changes
    storePipe(std::move(pipe), record);
}

void ReamDoc::storeRecord(DataTev *record)
{
    auto pipe = newPipe();
    pipe->decodeTev(record);
    storePipe(std::move(pipe), record);
}

void ReamDoc::storeLive(const std::function<void()> &store, RawData *record)
{
    if (!record)
        return;
    // Nothing may leave the slot: it runs inside the link's poll step.
    QString why;
    try {
        store();
        refusalTold = false;
        return;
    } catch (const QString &text) {
        why = text;
    } catch (const std::exception &e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = tr("Unknown error");
    }
    // Refused: not stored, and the display gets no reply word.
    record->setRefused(true);
    emit sendMessage(why);
    if (refusalTold)
        return;
    refusalTold = true;
    alert(tr("A pipe from the display was not stored: %1").arg(why));
}

void ReamDoc::addPipe(DataOrv *record)
{
    storeLive([&] { storeRecord(record); }, record);
}

void ReamDoc::addPipe(DataTev *record)
{
    storeLive([&] { storeRecord(record); }, record);
}

TLessData *ReamDoc::dropLastPipe()
{
    if (pipes.empty())
        return nullptr;
    deleted.push_back(std::move(pipes.back()));
    pipes.pop_back();
    updateDrillString();
    if (pipes.empty())
        return nullptr;
    TLessData *last = pipes.back().get();
    setCurrentIndex(indexInDisplay(last));
    emitRefresh(*last);
    return last;
}

void ReamDoc::delPipe(DataOrv *record)
{
    if (TLessData *last = dropLastPipe())
        last->encodeOrv(record);
}

void ReamDoc::delPipe(DataTev *record)
{
    if (TLessData *last = dropLastPipe())
        last->encodeTev(record);
}

void ReamDoc::emitRefresh(const TLessData &pipe)
{
    double a, l, e;
    positionOf(pipe, a, l, e);
    emit refreshMap(a, l, e);
}

std::unique_ptr<ReamPipe> ReamDoc::lastPipe()
{
    auto answer = std::make_unique<ReamPipe>();
    if (!pipes.empty()) {
        answer->copy(*pipes.back());
        setCurrentIndex(indexInDisplay(pipes.back().get()));
    }
    emitRefresh(*answer);
    VakPreferences prefs;
    prefs.load();
    answer->setMetric(!prefs.isImperial());
    return answer;
}

void ReamDoc::curPipe(DataOrv *record)
{
    lastPipe()->encodeOrv(record);
}

void ReamDoc::curPipe(DataTev *record)
{
    lastPipe()->encodeTev(record);
}

// --- Import

void ReamDoc::importData()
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

bool ReamDoc::importDisplayFile(const QString &fileName)
{
    int added = 0;
    const bool ok = PipeImport::displayFile(
        fileName, [this](DataOrv *r) { storeRecord(r); }, [this](const QString &t) { inform(t); }, added);
    if (added > 0)
        emit dataChanged();
    return ok;
}

bool ReamDoc::importConvertedFile(const QString &fileName)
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

// --- Reports, exports and drawing

QString ReamDoc::createReport(QString jobName)
{
    PipeOutput::ReportOptions options;
    options.title = title;
    options.jobName = jobName;
    options.minBend = minBend;
    options.columns = columns;
    options.columns[ColPitchDegrees] = false;
    return PipeOutput::report(options, display, PipeOutput::pointers(deleted));
}

void ReamDoc::exportData()
{
    PipeOutput::exportPipes(title, PipeOutput::exportedPipes(PipeOutput::pointers(pipes), display));
}

void ReamDoc::saveDXF(QTextStream &s, int typeCode)
{
    Q_UNUSED(typeCode);
    if (!pipes.empty())
        PipeOutput::writePolyline(s, QStringLiteral("REAM"), PipeOutput::pointers(pipes));
}

void ReamDoc::drawPipes(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::Options options;
    options.style = PipePainter::Backream;
    options.side = side;
    options.diameter = diameter;
    options.minBend = minBend;
    options.pennants = !flags;
    PipePainter::drawPipes(p, map, display, PipeOutput::pointers(pipes), options);
}

void ReamDoc::drawMarks(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::drawMarks(p, map, display, currentPipe(), side);
}

void ReamDoc::drawBase(QPainter *p, MapWidget *map) { drawPipes(p, map, false); }

void ReamDoc::drawProfile(QPainter *p, MapWidget *map) { drawPipes(p, map, true); }

void ReamDoc::drawBaseSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, false); }

void ReamDoc::drawProfileSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, true); }
