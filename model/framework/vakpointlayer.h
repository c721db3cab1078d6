#pragma once
// The layer-document operations that every point layer (text notes,
// pictures, line features, the survey, obstacles, the plan) shares: a
// VakPointList of records with one current record, hit tests, moves, the
// records' own edit dialogs, mirroring, extents, reading and writing the
// record list, and the square selection marks (a kind may draw its own). A document derives from QObject first and
// from VakPointLayer<Record> second, emits dataChanged() in notifyDataChanged(),
// and adds its record stream, drawing and report:
//
//     class TextDoc : public QObject, public VakPointLayer<TextData> { ... };
//
// Record needs a constructor (away, lateral, elevation), editItem / editBase /
// editProfile, and copy(const Record &).
//
// The hidden flag: a hidden layer refuses selection, moves and position edits;
// editItem, deleteItem, adding and stepping act on it all the same.
//
// Where the kinds differ they override the hooks below: how a record is made
// (makeRecord, newRecordAt), where a new record goes among equal ones
// (newGoesFirst), what a move also changes (recordMoved), and which records
// read from a file are taken (acceptRead).

#include "vakdoc.h"
#include "vakmarks.h"
#include "vakpointexport.h"
#include "vakpointlist.h"

template <class Record>
class VakPointLayer : public VakDoc {
public:
    using List = typename VakPointList<Record>::List;

    // How many records the layer holds, and the index of the current one
    // (-1: none).
    int count() const { return int(records.size()); }
    int currentIndex() const { return records.currentIndex(); }

    void getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                   double &maxLateral, double &maxElevation) override
    {
        records.getExtent(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    }
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                         double &maxLateral, double &maxElevation) override
    {
        return records.getStrictExtent(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    }
    bool holdsData() override { return count() > 0; }
    void currentPosition(double &away, double &lateral, double &elevation) override
    {
        records.currentPosition(away, lateral, elevation);
    }

    bool addItem() override { return addItemAt(0.0, 0.0, 0.0); }
    // A new record there through its own dialog; on OK it joins the list in
    // order and becomes current. Anything thrown on the way gives false.
    bool addItemAt(double away, double lateral, double elevation) override
    {
        try {
            auto r = newRecordAt(away, lateral, elevation);
            if (!r || !r->editItem())
                return false;
            if (newGoesFirst())
                records.insertSorted(std::move(r));
            else
                records.addSorted(std::move(r));
            notifyDataChanged();
            return true;
        } catch (...) {
            return false;
        }
    }
    bool deleteItem() override { return changed(records.eraseCurrent()); }
    bool selectBase(double away, double lateral) override { return !hidden && records.select(away, lateral, false); }
    bool selectProfile(double away, double elevation) override
    {
        return !hidden && records.select(away, elevation, true);
    }
    bool selectNext() override
    {
        records.next();
        return false;
    }
    bool selectPrev() override
    {
        records.prev();
        return false;
    }
    bool editBase(double away, double lateral) override
    {
        return !hidden && changed(records.editCurrent([&](Record &r) { return r.editBase(away, lateral); }));
    }
    bool editProfile(double away, double elevation) override
    {
        return !hidden && changed(records.editCurrent([&](Record &r) { return r.editProfile(away, elevation); }));
    }
    bool editItem() override
    {
        return changed(records.editCurrent([](Record &r) { return r.editItem(); }));
    }
    bool moveBase(double away, double lateral) override
    {
        return !hidden
            && changed(records.moveCurrent(away, lateral, false, [this](Record &r) { recordMoved(r, false); }));
    }
    bool moveProfile(double away, double elevation) override
    {
        return !hidden
            && changed(records.moveCurrent(away, elevation, true, [this](Record &r) { recordMoved(r, true); }));
    }

    void drawProfileSelection(QPainter *p, MapWidget *map) override
    {
        if (!hidden)
            VakMarks::drawSquares(p, map, records.items(), records.current(), true);
    }
    void drawBaseSelection(QPainter *p, MapWidget *map) override
    {
        if (!hidden)
            VakMarks::drawSquares(p, map, records.items(), records.current(), false);
    }

    bool isReversible() override { return true; }
    // Copies at away 2x - away and lateral -lateral replace the records; the
    // first one becomes current. No signal. False, nothing changed, for a
    // centre that is not finite.
    bool reverseLayer(double midAway) override
    {
        return records.mirror(midAway, [this](const Record &r) {
            auto c = makeRecord(0.0, 0.0, 0.0);
            c->copy(r);
            return c;
        });
    }

protected:
    // Emit the document's dataChanged().
    virtual void notifyDataChanged() = 0;

    // A record of this layer: new ones, copies and those read from a file.
    virtual std::unique_ptr<Record> makeRecord(double away, double lateral, double elevation)
    {
        return std::make_unique<Record>(away, lateral, elevation);
    }
    // The record addItemAt offers its dialog; null refuses the point.
    virtual std::unique_ptr<Record> newRecordAt(double away, double lateral, double elevation)
    {
        return makeRecord(away, lateral, elevation);
    }
    // True: a new record goes before the records that compare equal to it;
    // false: after them.
    virtual bool newGoesFirst() const { return false; }
    // Called on a moved record (top view: away and lateral set; side view:
    // away and elevation set) before the list is sorted again.
    virtual void recordMoved(Record &, bool /*profile*/) {}
    // Whether a record read from a file is taken; false refuses the record.
    virtual bool acceptRead(const Record &) const { return true; }

    bool changed(bool result)
    {
        if (result)
            notifyDataChanged();
        return result;
    }

    // The records' positions in list order, as the point files take them.
    QList<VakPointExport::Point> exportPointList() const
    {
        QList<VakPointExport::Point> list;
        list.reserve(qsizetype(records.size()));
        for (const auto &r : records.items())
            list.append({VakRecords::awayOf(*r), VakRecords::lateralOf(*r), VakRecords::elevationOf(*r), {}});
        return list;
    }

    // For records that keep a depth below the ground: every elevation again
    // from its depth and the ground under it, then the list in order again
    // (new elevations can change the order of records at the same away), and
    // dataChanged().
    void updateFromDepths()
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            Record &r = records.at(i);
            double depth = 0.0;
            r.getDepth(depth);
            r.setDepth(depth);
        }
        records.sort();
        notifyDataChanged();
    }

    // Reads a record count and that many records (each by its own read, at
    // least minBytes long in the stream) into `out`; false, with `out` to be
    // dropped, when the stream cannot hold them or a record is refused.
    bool readRecords(QDataStream &s, List &out, int minBytes)
    {
        qint32 n = 0;
        s >> n;
        if (s.status() != QDataStream::Ok || !VakPointList<Record>::countFits(s, n, minBytes))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            auto r = makeRecord(0.0, 0.0, 0.0);
            r->read(s);
            if (s.status() != QDataStream::Ok || !acceptRead(*r))
                return false;
            out.push_back(std::move(r));
        }
        return true;
    }
    // Reads a record's tag (false unless `tag`), its version (false above
    // maxVersion or not a number; kept in `readVersion` when given), the title
    // and the hidden flag.
    static bool readHeader(QDataStream &s, const QString &tag, double maxVersion, QString &newTitle,
                           qint32 &newHidden, double *readVersion = nullptr)
    {
        QString t;
        s >> t;
        if (s.status() != QDataStream::Ok || t != tag)
            return false;
        double version = 0.0;
        s >> version;
        if (readVersion)
            *readVersion = version;
        if (s.status() != QDataStream::Ok || !(version <= maxVersion))
            return false;
        s >> newTitle >> newHidden;
        return s.status() == QDataStream::Ok;
    }
    // A whole record of header, count and records: read first, then taken
    // over (title, hidden flag, records added to those there and sorted once),
    // so a refused record leaves the layer as it was.
    bool loadRecord(QDataStream &s, const QString &tag, double maxVersion, int minBytes)
    {
        QString newTitle;
        qint32 newHidden = 0;
        List read;
        if (!readHeader(s, tag, maxVersion, newTitle, newHidden) || !readRecords(s, read, minBytes))
            return false;
        setTitle(newTitle);
        setHidden(newHidden != 0);
        records.appendAll(std::move(read));
        records.sort();
        return true;
    }
    // The tag, version, title and hidden flag.
    void writeHeader(QDataStream &s, const QString &tag, double version) const
    {
        s << tag << version << title << qint32(hidden ? 1 : 0);
    }
    // The count and the records in list order.
    void writeRecords(QDataStream &s) const
    {
        s << qint32(records.size());
        for (const auto &r : records.items())
            r->write(s);
    }

    VakPointList<Record> records;
};
