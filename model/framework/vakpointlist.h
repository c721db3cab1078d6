#pragma once
// An owning list of point records kept in the VakData order, with one current
// record: the part every point layer (see VakPointLayer) shares. The document keeps its own signals and hidden flag and
// calls these for the list work:
//
//     VakPointList<TextData> notes;
//     bool TextDoc::selectBase(double a, double l) { return !hidden && notes.select(a, l, false); }
//
// Records that compare equal keep the order they came in.

#include "vakdata.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

template <class T>
class VakPointList {
public:
    using List = std::vector<std::unique_ptr<T>>;

    const List &items() const { return list; }
    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    const T &at(std::size_t i) const { return *list[i]; }
    T &at(std::size_t i) { return *list[i]; }

    T *current() const { return cur; }
    // Index of the current record, -1 when there is none.
    int currentIndex() const { return int(VakRecords::indexOf(list, cur)); }
    void setCurrentIndex(int i) { cur = (i >= 0 && std::size_t(i) < list.size()) ? list[std::size_t(i)].get() : nullptr; }

    // Appends without sorting (a reader sorts once at the end).
    T *append(std::unique_ptr<T> item)
    {
        T *raw = item.get();
        list.push_back(std::move(item));
        return raw;
    }
    // Puts the list back in order; the current record stays current.
    void sort() { VakRecords::sort(list); }
    // Appends, sorts, and makes the record current: it goes after the records
    // that compare equal to it.
    void addSorted(std::unique_ptr<T> item)
    {
        cur = append(std::move(item));
        sort();
    }
    // Inserts before the first record that does not come before it (so before
    // the records that compare equal to it) and makes it current.
    void insertSorted(std::unique_ptr<T> item)
    {
        T *raw = item.get();
        VakRecords::insertSorted(list, std::move(item));
        cur = raw;
    }
    void clear()
    {
        list.clear();
        cur = nullptr;
    }
    // Takes the records of another list in their order (the other list ends empty).
    void appendAll(List &&other)
    {
        for (auto &r : other)
            list.push_back(std::move(r));
        other.clear();
    }
    // Takes over records as read from a file: the last one read becomes
    // current, all are added to those there and sorted once, so records that
    // compare equal keep their stored order.
    void takeRead(List &&read)
    {
        if (!read.empty())
            cur = read.back().get();
        appendAll(std::move(read));
        sort();
    }
    // Replaces the records by those read from a file, sorted once (records
    // that compare equal keep their stored order); the last one becomes current.
    void replaceWithRead(List &&read)
    {
        list = std::move(read);
        read.clear();
        sort();
        cur = list.empty() ? nullptr : list.back().get();
    }

    // Hit test: the first record strictly within 1 m of the click in away and
    // in lateral (top view) or elevation (side view) becomes current.
    bool select(double away, double other, bool profile)
    {
        return VakRecords::selectNear(list, cur, away, other, profile);
    }

    // The record after (before) the current one becomes current, wrapping round;
    // without a current record the first (last) one.
    void next() { VakRecords::stepNext(list, cur); }
    void prev() { VakRecords::stepPrev(list, cur); }

    // Deletes the current record; the one after it, or the new last one,
    // becomes current. False without a current record.
    bool eraseCurrent() { return VakRecords::eraseCurrent(list, cur); }

    // Runs an edit on the current record; when it answers true the list is
    // sorted again with the record kept current. False without a current record.
    bool editCurrent(const std::function<bool(T &)> &edit)
    {
        if (!cur || !edit(*cur))
            return false;
        sort();
        return true;
    }

    // Moves the current record to a top-view (away, lateral) or side-view
    // (away, elevation) point; `moved`, when given, then adjusts the record
    // (before the list is sorted again). False without a current record, and
    // for a point that is not finite (it would lie nowhere).
    bool moveCurrent(double away, double other, bool profile, const std::function<void(T &)> &moved = {})
    {
        if (!std::isfinite(away) || !std::isfinite(other))
            return false;
        return editCurrent([&](T &r) {
            r.setAway(away);
            if (profile)
                r.setElevation(other);
            else
                r.setLateral(other);
            if (moved)
                moved(r);
            return true;
        });
    }

    // Away, lateral and elevation of the current record; untouched without one.
    bool currentPosition(double &away, double &lateral, double &elevation) const
    {
        if (!cur)
            return false;
        cur->getAway(away);
        cur->getLateral(lateral);
        cur->getElevation(elevation);
        return true;
    }

    // The record of smallest elevation (the first among equals); false when empty.
    bool lowest(double &away, double &lateral, double &elevation) const
    {
        const T *low = nullptr;
        for (const auto &r : list) {
            if (!low || VakRecords::elevationOf(*r) < VakRecords::elevationOf(*low))
                low = r.get();
        }
        if (!low)
            return false;
        low->getAway(away);
        low->getLateral(lateral);
        low->getElevation(elevation);
        return true;
    }

    // Mirror for entry reversal about the away x: each record is replaced by a
    // copy (made by `copyOf`) at away 2x - away and lateral -lateral; the list
    // is sorted and its first record becomes current. False, nothing changed,
    // for an x that is not finite.
    bool mirror(double x, const std::function<std::unique_ptr<T>(const T &)> &copyOf)
    {
        if (!std::isfinite(x))
            return false;
        List mirrored;
        mirrored.reserve(list.size());
        for (const auto &r : list) {
            auto c = copyOf(*r);
            c->setAway(2.0 * x - VakRecords::awayOf(*r));
            c->setLateral(-VakRecords::lateralOf(*r));
            mirrored.push_back(std::move(c));
        }
        list = std::move(mirrored);
        sort();
        cur = list.empty() ? nullptr : list.front().get();
        return true;
    }

    void getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                   double &maxLateral, double &maxElevation) const
    {
        VakRecords::paddedExtent(list).get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    }
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                         double &maxLateral, double &maxElevation) const
    {
        VakRecords::Extent box;
        if (!VakRecords::strictExtent(list, box))
            return false;
        box.get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
        return true;
    }

    // True when all three values are finite: a record read from a file with a
    // NaN or infinite coordinate is refused.
    static bool isFinite(double away, double lateral, double elevation)
    {
        return std::isfinite(away) && std::isfinite(lateral) && std::isfinite(elevation);
    }

    // False when a record count read from a stream is negative or promises
    // more records of at least `minBytes` each than the stream still holds.
    static bool countFits(const QDataStream &s, qint64 count, qint64 minBytes)
    {
        if (count < 0)
            return false;
        const QIODevice *d = s.device();
        if (!d || d->isSequential() || minBytes <= 0)
            return true;
        return count <= d->bytesAvailable() / minBytes;
    }

private:
    List list;
    T *cur = nullptr;
};
