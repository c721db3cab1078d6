/*
 * A layer document for a bore. It owns the recorded pipes and the deleted ones, keeps a shown list
 * of the whole drill string that updateDrillString rebuilds, and tracks a current index into that
 * shown list. Pipes come from the display link, from imports and from the user's edits. Each path
 * stores them, rebuilds the shown list and then finds the current pipe again by pointer, since a
 * rebuild can move it. Drawing, reports, extents and selection work on the shown list, while
 * saving writes only the recorded and deleted pipes.
 */
#include "pipelayerdoc.h"

#include "asker.h"
#include "dataorv.h"
#include "datatev.h"
#include "pipeimport.h"
#include "reasonof.h"
#include "vakdownload.h"
#include "vakimportprops.h"
#include "vakpreferences.h"
#include "vakstream.h"

#include <QMessageBox>
#include <algorithm>
#include <array>
#include <exception>
#include <optional>

PipeLayerDoc::PipeLayerDoc(int diameterMm, PipePainter::Style style, QObject *parent)
    : QObject(parent), diameter(diameterMm), style(style)
{
}

PipeLayerDoc::~PipeLayerDoc()
{
    // The link is closed before the shown list is emptied.
    link.close();
    display.clear();
}

void PipeLayerDoc::setFlags(bool on)
{
    // Each setter emits its signal even when the value does not change.
    flags = on;
    emit visibilityChanged();
}

void PipeLayerDoc::setDiameter(int mm)
{
    diameter = mm;
    emit diameterChanged();
}

void PipeLayerDoc::setPipeLength(int mm)
{
    pipeLength = mm;
    emit lengthChanged();
}

void PipeLayerDoc::setBendRadius(int mm)
{
    minBend = mm;
    emit bendChanged();
}

bool PipeLayerDoc::offersColumn(int column) const
{
    // Valid columns run from 0 to ColumnCount - 1. getColumn and setColumn rely on this check
    // before they index the array.
    return column >= 0 && column < ColumnCount;
}

bool PipeLayerDoc::getColumn(int column) const
{
    return offersColumn(column) && columns[size_t(column)];
}

void PipeLayerDoc::setColumn(int column, bool on)
{
    if (offersColumn(column))
        columns[size_t(column)] = on;
}

void PipeLayerDoc::setConnection(bool open, int newPort, bool newOrvMode)
{
    // The link is always closed and connected cleared first, so a failed open leaves the layer
    // disconnected. The text the open hands back is preferred over the generic message, and
    // connectionChanged is emitted in every case.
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

void PipeLayerDoc::pinged()
{
    Asker::user().tell(nullptr, QMessageBox::Information, QStringLiteral("OrvD"), tr("Orv Display Initialized!"));
}

void PipeLayerDoc::dmpPipe(DownloadOrv *download)
{
    // Any exception from the download wizard is caught here and shown as a message, so it does not
    // leave the slot.
    try {
        VakDownload wizard(nullptr, "VakDownload", true);
        wizard.onDownload(download);
        Asker::user().run(&wizard);
    } catch (...) {
        alert(tr("The downloaded jobs could not be shown."));
    }
}

void PipeLayerDoc::alert(const QString &text)
{
    Asker::user().tell(nullptr, QMessageBox::Critical, tr("Vakmar"), text);
}

void PipeLayerDoc::inform(const QString &text)
{
    Asker::user().tell(nullptr, QMessageBox::Information, tr("Vakmar"), text);
}

TLessData *PipeLayerDoc::currentPipe() const
{
    // Null while current is -1, or when it points past the end of a shown list that has shrunk.
    return current >= 0 && current < int(display.size()) ? display[size_t(current)] : nullptr;
}

void PipeLayerDoc::setCurrentIndex(int index)
{
    // Any index outside the shown list becomes -1, meaning nothing is selected.
    current = index >= 0 && index < int(display.size()) ? index : -1;
}

int PipeLayerDoc::indexInDisplay(const TLessData *pipe) const
{
    const auto it = std::find(display.begin(), display.end(), pipe);
    return it == display.end() ? -1 : int(it - display.begin());
}

bool PipeLayerDoc::isRecorded(const TLessData *pipe) const
{
    // Only pipes in the recorded list count. The origin and the predicted pipes are also in the
    // shown list but are not recorded.
    return VakRecords::indexOf(pipes, pipe) >= 0;
}

void PipeLayerDoc::Ground::relayElevation(double away, double &elevation)
{
    // Forwards the question to whatever is connected to the document's getElevation signal. When
    // nothing is connected, elevation keeps the value it came in with.
    emit doc->getElevation(away, elevation);
}

std::unique_ptr<TLessData> PipeLayerDoc::newPipe(TLessData::Stamp stamp)
{
    auto pipe = makePipe(stamp);
    // Through the document's one relay rather than a connection of each
    // pipe: a bore holds thousands of pipes.
    pipe->setGroundRelay(&ground);
    return pipe;
}

void PipeLayerDoc::sortPipes()
{
    VakRecords::sort(pipes);
}

// --- Extents and position

void PipeLayerDoc::getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                             double &maxLateral, double &maxElevation)
{
    // Covers the shown list, predicted pipes included.
    VakRecords::paddedExtent(display).get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
}

bool PipeLayerDoc::getStrictExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                                   double &maxLateral, double &maxElevation)
{
    VakRecords::Extent box;
    // When strictExtent finds nothing, the out parameters are left untouched and false is
    // returned.
    if (!VakRecords::strictExtent(display, box))
        return false;
    box.get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    return true;
}

bool PipeLayerDoc::holdsData()
{
    // With no recorded pipe the shown list is the origin pipe alone, or the
    // origin followed by the pipes predicted from it.
    return !pipes.empty() || display.size() > 1;
}

void PipeLayerDoc::currentPosition(double &away, double &lateral, double &elevation)
{
    // All three are zero when no pipe is current.
    away = lateral = elevation = 0.0;
    if (TLessData *p = currentPipe())
        positionOf(*p, away, lateral, elevation);
}

void PipeLayerDoc::positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation)
{
    // The qualified calls use VakData's getters directly, bypassing any override in TLessData.
    pipe.VakData::getAway(away);
    pipe.VakData::getLateral(lateral);
    pipe.VakData::getElevation(elevation);
}

void PipeLayerDoc::emitRefresh(const TLessData &pipe)
{
    double a, l, e;
    positionOf(pipe, a, l, e);
    emit refreshMap(a, l, e);
}

// --- The layer record

void PipeLayerDoc::save(QDataStream &s)
{
    // The field order here must match load exactly: tag, version, title, hidden, diameter, length,
    // bend, connected, port, mode, columns, then the recorded pipes and the deleted pipes, each
    // list led by its count.
    s << recordTag() << RecordVersion << title << qint32(hidden) << qint32(diameter) << qint32(pipeLength)
      << qint32(minBend) << qint32(connected) << qint32(port) << qint32(orvMode);
    writeColumns(s);
    s << qint32(pipes.size());
    for (const auto &p : pipes)
        p->write(s);
    s << qint32(deleted.size());
    for (const auto &p : deleted)
        p->write(s);
}

bool PipeLayerDoc::load(QDataStream &s)
{
    QString tag;
    double version = 0.0;
    s >> tag;
    if (s.status() != QDataStream::Ok || tag != recordTag())
        return false;
    s >> version;
    // The negated test also rejects a NaN version as well as any version newer than RecordVersion.
    if (s.status() != QDataStream::Ok || !(version <= RecordVersion))
        return false;

    // Everything is read before anything is taken, so that a damaged record
    // leaves the layer as it was.
    QString newTitle;
    qint32 h = 0, dia = 0, len = 0, bend = 0, conn = 0, prt = 0, orv = 0;
    // Starts from the layer's present columns.
    PipeOutput::Columns cols = columns;
    s >> newTitle >> h >> dia >> len >> bend >> conn >> prt >> orv;
    readColumns(s, cols);
    PipeList readPipes;
    PipeList readDeleted;
    for (PipeList *list : {&readPipes, &readDeleted}) {
        qint32 n = 0;
        s >> n;
        if (s.status() != QDataStream::Ok || n < 0)
            return false;
        for (qint32 i = 0; i < n; ++i) {
            // The reader sets every field: no clock is read for it.
            auto p = list == &readPipes ? newPipe(TLessData::Stamp::Unset) : makePipe(TLessData::Stamp::Unset);
            p->read(s);
            if (s.status() != QDataStream::Ok || !p->isInRange())
                return false;    // a pipe nowhere would spoil the shown list and the drawing
            list->push_back(std::move(p));
        }
    }

    // The lengths are checked only after every pipe has been read, still before anything is
    // changed.
    if (!isStoredLength(dia) || !isStoredLength(len) || !isStoredLength(bend))
        return false;

    // The setters emit their signals, and setConnection reopens the link with the stored port and
    // mode.
    setTitle(newTitle);
    setHidden(h != 0);
    setDiameter(dia);
    setPipeLength(len);
    setBendRadius(bend);
    columns = cols;
    setConnection(conn != 0, prt, orv != 0);
    // The loaded pipes are added after any pipes the layer already holds.
    for (auto &p : readPipes)
        pipes.push_back(std::move(p));
    for (auto &p : readDeleted)
        deleted.push_back(std::move(p));
    return true;
}

// --- Item operations

std::unique_ptr<TLessData> PipeLayerDoc::pipeAt(double away, double lateral, double elevation)
{
    auto pipe = newPipe();
    pipe->setAway(away);
    pipe->setLateral(lateral);
    pipe->setElevation(elevation);
    pipe->setLengthMm(pipeLength);
    pipe->updateDepth();
    // A pipe that is not chained keeps this position instead of being laid from the pipe before
    // it.
    pipe->setChained(false);
    return pipe;
}

bool PipeLayerDoc::addEdited(std::unique_ptr<TLessData> pipe)
{
    // When editItem returns false, the pipe is discarded as the unique_ptr goes out of scope.
    if (!pipe->editItem())
        return false;
    const bool manual = !pipe->isChained();
    pipes.push_back(std::move(pipe));
    // A manual pipe is sorted into its place, while a chained pipe stays last and is laid from the
    // pipe before it.
    if (manual)
        sortPipes();
    updateDrillString();
    return true;
}

bool PipeLayerDoc::deleteItem()
{
    TLessData *pipe = currentPipe();
    if (!pipe || !isRecorded(pipe))
        return false;
    // For example, if current is 5 in a shown list of 6 and the rebuilt list holds 5, min(5, 4)
    // selects index 4.
    const int index = current;
    auto it = pipes.begin() + VakRecords::indexOf(pipes, pipe);
    // The pipe is moved to the deleted list rather than destroyed, so save still writes it.
    deleted.push_back(std::move(*it));
    pipes.erase(it);
    updateDrillString();
    // The pipe that took the deleted one's place is selected, or the last one.
    setCurrentIndex(std::min(index, int(display.size()) - 1));
    emit dataChanged();
    return true;
}

bool PipeLayerDoc::selectNear(double away, double other, bool profile)
{
    // A hidden layer offers nothing to select.
    if (isHidden())
        return false;
    const long i = VakRecords::findNear(display, away, other, profile);
    if (i < 0)
        return false;
    current = int(i);
    return true;
}

bool PipeLayerDoc::selectBase(double away, double lateral)
{
    return selectNear(away, lateral, false);
}

bool PipeLayerDoc::selectProfile(double away, double elevation)
{
    return selectNear(away, elevation, true);
}

bool PipeLayerDoc::selectNext()
{
    if (display.empty())
        return false;
    // Returns false on a normal step. Returns true when the selection wraps to the first pipe,
    // which also happens from no selection (-1 becomes 0).
    if (current >= 0 && current + 1 < int(display.size())) {
        ++current;
        return false;
    }
    current = 0;
    return true;
}

bool PipeLayerDoc::selectPrev()
{
    if (display.empty())
        return false;
    // Current 0 or -1 wraps to the last pipe and returns true.
    if (current > 0) {
        --current;
        return false;
    }
    current = int(display.size()) - 1;
    return true;
}

bool PipeLayerDoc::editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit)
{
    TLessData *pipe = currentPipe();
    // evenHidden lets editItem reach a pipe on a hidden layer, while the map edits stop there.
    if ((isHidden() && !evenHidden) || !pipe)
        return false;
    // A pipe the document made (a predicted pipe, an origin) is only shown,
    // read-only.
    if (!isRecorded(pipe)) {
        pipe->viewData();
        return false;
    }
    if (!edit(*pipe))
        return false;
    updateDrillString();
    // The rebuild can move the pipe within the shown list, so its index is looked up again by
    // pointer.
    setCurrentIndex(indexInDisplay(pipe));
    emit dataChanged();
    return true;
}

bool PipeLayerDoc::editBase(double away, double lateral)
{
    return editCurrent(false, [&](TLessData &p) { return p.editBase(away, lateral); });
}

bool PipeLayerDoc::editProfile(double away, double elevation)
{
    return editCurrent(false, [&](TLessData &p) { return p.editProfile(away, elevation); });
}

bool PipeLayerDoc::editItem()
{
    return editCurrent(true, [](TLessData &p) { return p.editItem(); });
}

bool PipeLayerDoc::moveCurrent(const std::function<void(TLessData &)> &place)
{
    TLessData *pipe = currentPipe();
    if (isHidden() || !pipe || !isRecorded(pipe))
        return false;
    // Unchaining keeps the pipe where place puts it; otherwise the rebuild would lay it from the
    // pipe before it again.
    pipe->setChained(false);
    place(*pipe);
    sortPipes();
    updateDrillString();
    setCurrentIndex(indexInDisplay(pipe));
    return true;
}

bool PipeLayerDoc::moveBase(double away, double lateral)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setLateral(lateral);
    });
}

bool PipeLayerDoc::moveProfile(double away, double elevation)
{
    return moveCurrent([&](TLessData &p) {
        p.setAway(away);
        p.setElevation(elevation);
    });
}

// --- Tracker records

TLessData *PipeLayerDoc::storePipe(std::unique_ptr<TLessData> pipe, RawData *record, bool rebuild)
{
    const int n = int(pipes.size());
    pipe->setLengthMm(pipeLength);
    // The new pipe's number is the count of recorded pipes; with 7 recorded, it gets 7. If setRod
    // throws, nothing has been stored and the record's status is not set.
    pipe->setRod(n);   // throws the range message past the last pipe number
    record->setStatus(n);
    placeStored(*pipe);
    TLessData *stored = pipe.get();
    // A pipe that arrives deleted goes straight to the deleted list and is never chained.
    if (pipe->isDeleted()) {
        deleted.push_back(std::move(pipe));
    } else {
        pipe->setChained(true);
        pipes.push_back(std::move(pipe));
    }
    // Passing false lets a batch of records be stored without rebuilding the shown list after each
    // one.
    if (rebuild) {
        updateDrillString();
        setCurrentIndex(indexInDisplay(stored));
        emitRefresh(*stored);
    }
    return stored;
}

TLessData *PipeLayerDoc::storeRecord(DataOrv *record, bool rebuild)
{
    auto pipe = newPipe(TLessData::Stamp::Unset);   // the record dates the pipe
    pipe->decodeOrv(record);   // throws "Checksum failed" before anything changes
    return storePipe(std::move(pipe), record, rebuild);
}

void PipeLayerDoc::storeRecord(DataTev *record)
{
    auto pipe = newPipe(TLessData::Stamp::Unset);   // the decoder dates the pipe
    pipe->decodeTev(record);
    storePipe(std::move(pipe), record);
}

void PipeLayerDoc::storeLive(RawData *record, const std::function<void()> &store)
{
    if (!record)
        return;
    // Nothing may leave the slot: it runs inside the link's poll step.
    QString why;
    try {
        store();
        // A successful store clears refusalTold, so the next refusal raises an alert again.
        refusalTold = false;
        return;
    } catch (...) {
        // What the program never throws keeps the document's own words.
        why = reasonOf(std::current_exception(), tr("Unknown error"));
    }
    // Refused: not stored, and the display gets no reply word, so it does
    // not count the pipe as recorded.
    record->setRefused(true);
    emit sendMessage(why);
    // Every refusal sends the message word, but the alert box appears only for the first refusal
    // in a row. For example, three refusals in a row give three messages and one alert.
    if (refusalTold)
        return;
    refusalTold = true;
    alert(tr("A pipe from the display was not stored: %1").arg(why));
}

void PipeLayerDoc::addPipe(DataOrv *record)
{
    storeLive(record, [&] { storeRecord(record); });
}

void PipeLayerDoc::addPipe(DataTev *record)
{
    storeLive(record, [&] { storeRecord(record); });
}

void PipeLayerDoc::curPipe(DataOrv *record)
{
    // Nothing is encoded when answerQuery gives nothing.
    if (auto answer = answerQuery())
        answer->encodeOrv(record);
}

void PipeLayerDoc::curPipe(DataTev *record)
{
    if (auto answer = answerQuery())
        answer->encodeTev(record);
}

TLessData *PipeLayerDoc::dropLastPipe()
{
    if (pipes.empty())
        return nullptr;
    // The pipe is moved to the deleted list, and the new last recorded pipe becomes current and is
    // refreshed on the map.
    deleted.push_back(std::move(pipes.back()));
    pipes.pop_back();
    // The shown list is rebuilt even when no pipe is left, so that it never
    // shows a deleted pipe.
    updateDrillString();
    if (pipes.empty())
        return nullptr;
    TLessData *last = pipes.back().get();
    setCurrentIndex(indexInDisplay(last));
    emitRefresh(*last);
    return last;
}

void PipeLayerDoc::setDisplayUnits(TLessData &answer)
{
    // The preferences are read from storage on every call.
    VakPreferences prefs;
    prefs.load();
    answer.setMetric(!prefs.isImperial());
}

// --- Import

void PipeLayerDoc::importData()
{
    VakImportProps dialog(nullptr, "import", true);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    if (dialog.getFileName().isEmpty())
        return;
    // When the dialog selects neither kind, nothing is imported.
    if (dialog.orvKind)
        importDisplayFile(dialog.getFileName());
    else if (dialog.converterKind)
        importConvertedFile(dialog.getFileName());
}

bool PipeLayerDoc::importConvertedFile(const QString &fileName)
{
    int left = 0;
    const bool ok = PipeImport::convertedFile(
        fileName, converterLibrary,
        [this, &left](const QString &line) {
            // Each line becomes a pipe with the document's length and ground relay.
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
    // The shown list is rebuilt only when the conversion succeeded. The count of lines left out is
    // reported either way.
    if (ok)
        updateDrillString();
    if (left > 0)
        inform(tr("%1 line(s) of the converted file were out of range and left out.").arg(left));
    return ok;
}

// --- Reports, exports and drawing

QString PipeLayerDoc::createReport(QString jobName)
{
    PipeOutput::ReportOptions options;
    options.title = title;
    options.jobName = jobName;
    options.minBend = minBend;
    // The report gets each column's on or off state through getColumn.
    for (int c = 0; c < ColumnCount; ++c)
        options.columns[size_t(c)] = getColumn(c);
    return PipeOutput::report(options, display, PipeOutput::pointers(deleted));
}

void PipeLayerDoc::exportData()
{
    // Only the recorded pipes are passed as the owned list, with the shown list beside them.
    PipeOutput::exportPipes(title, PipeOutput::exportedPipes(PipeOutput::pointers(pipes), display));
}

void PipeLayerDoc::drawPipes(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::Options options;
    options.style = style;
    options.side = side;
    options.diameter = diameter;
    options.minBend = minBend;
    // Pennants are drawn only while flags is off.
    options.pennants = !flags;
    PipePainter::drawPipes(p, map, display, PipeOutput::pointers(pipes), options);
}

void PipeLayerDoc::drawMarks(QPainter *p, MapWidget *map, bool side)
{
    if (isHidden())
        return;
    PipePainter::drawMarks(p, map, display, currentPipe(), side);
}

// side false draws the base view and side true draws the profile. The selection marks follow the
// same split.
void PipeLayerDoc::drawBase(QPainter *p, MapWidget *map) { drawPipes(p, map, false); }

void PipeLayerDoc::drawProfile(QPainter *p, MapWidget *map) { drawPipes(p, map, true); }

void PipeLayerDoc::drawBaseSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, false); }

void PipeLayerDoc::drawProfileSelection(QPainter *p, MapWidget *map) { drawMarks(p, map, true); }
