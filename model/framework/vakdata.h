#pragma once
// The point record at the root of every layer's records: away, lateral and
// elevation in metres, with ordering, near tests, stream form and the
// position dialog.

#include <QDataStream>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

class VakData {
public:
    VakData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    virtual ~VakData();

    VakData(const VakData &) = default;
    VakData &operator=(const VakData &) = default;

    // Copies away, lateral and elevation.
    virtual void copy(const VakData &other);
    // All three values exactly equal (no tolerance; NaN never equals).
    virtual bool isEqual(const VakData &other) const;
    // No value is NaN or infinite. A record read from a file must be finite
    // to be taken: a NaN breaks the order of the sorted lists.
    virtual bool isFinite() const;
    // Strict order: away, then elevation, then lateral, all ascending.
    virtual bool isLess(const VakData &other) const;
    // Three doubles: away, lateral, elevation. A short or failed read leaves
    // the record unchanged.
    virtual QDataStream &read(QDataStream &s);
    virtual QDataStream &write(QDataStream &s) const;

    // Position dialog on the record's own values. True when accepted.
    virtual bool editItem();
    // Position dialog on a top-view point (metres) and the record's elevation.
    virtual bool editBase(double away, double lateral);
    // Position dialog on a side-view point (metres) and the record's lateral.
    virtual bool editProfile(double away, double elevation);

    // Closer than 1 m in that coordinate.
    virtual bool isNearAway(double v) const;
    virtual bool isNearLateral(double v) const;
    virtual bool isNearElevation(double v) const;

    void getAway(double &v) const { v = away; }
    void getLateral(double &v) const { v = lateral; }
    void getElevation(double &v) const { v = elevation; }
    void setAway(double v) { away = v; }
    void setLateral(double v) { lateral = v; }
    void setElevation(double v) { elevation = v; }
    void setAwayMm(int mm) { away = mm * 0.001; }
    void setLateralMm(int mm) { lateral = mm * 0.001; }
    void setElevationMm(int mm) { elevation = mm * 0.001; }
    int getAwayMm() const { return roundInt(away * 1000.0); }
    int getLateralMm() const { return roundInt(lateral * 1000.0); }
    int getElevationMm() const { return roundInt(elevation * 1000.0); }

    // floor(x), plus one when the fraction is 0.5 or more: halves go up, also
    // for negative values (-2.5 gives -2). Values beyond the int range are
    // clamped to it; NaN gives 0.
    static int roundInt(double x);
    // Millimetres of metres (a clicked position): the metres x 1000 truncated
    // toward zero, held to the int range; NaN gives 0.
    static int truncateMm(double metres);

    // The order of the sorted record lists: 0 when a isEqual b, -1 when a
    // isLess b, 1 otherwise.
    static int compare(const VakData &a, const VakData &b);

protected:
    double away;
    double lateral;
    double elevation;
};

// Strict "comes before" of the sorted record lists, for std::sort and friends.
struct VakDataOrder {
    bool operator()(const VakData &a, const VakData &b) const { return VakData::compare(a, b) < 0; }
    bool operator()(const VakData *a, const VakData *b) const { return VakData::compare(*a, *b) < 0; }
    template <class T, class U>
    bool operator()(const std::unique_ptr<T> &a, const std::unique_ptr<U> &b) const
    {
        return VakData::compare(*a, *b) < 0;
    }
};

// Owning record lists kept in the VakData order.
namespace VakRecords {

// Sorts the list; records that compare equal keep their relative order.
template <class T>
void sort(std::vector<std::unique_ptr<T>> &list)
{
    std::stable_sort(list.begin(), list.end(), VakDataOrder());
}

// Inserts the record before the first one that does not come before it and
// returns its index.
template <class T>
std::size_t insertSorted(std::vector<std::unique_ptr<T>> &list, std::unique_ptr<T> item)
{
    auto pos = std::find_if(list.begin(), list.end(), [&item](const std::unique_ptr<T> &r) {
        return VakData::compare(*r, *item) >= 0;
    });
    pos = list.insert(pos, std::move(item));
    return static_cast<std::size_t>(pos - list.begin());
}

// Index of the first record that compares equal to `key`, or -1.
template <class T>
long findEqual(const std::vector<std::unique_ptr<T>> &list, const VakData &key)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (VakData::compare(*list[i], key) == 0)
            return static_cast<long>(i);
    }
    return -1;
}

// Index of the record held at `item` (by address), or -1.
template <class T>
long indexOf(const std::vector<std::unique_ptr<T>> &list, const VakData *item)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item)
            return static_cast<long>(i);
    }
    return -1;
}

// A record's coordinates as values.
inline double awayOf(const VakData &r)
{
    double v = 0;
    r.getAway(v);
    return v;
}

inline double lateralOf(const VakData &r)
{
    double v = 0;
    r.getLateral(v);
    return v;
}

inline double elevationOf(const VakData &r)
{
    double v = 0;
    r.getElevation(v);
    return v;
}

// Index of the first record strictly within 1 m of a clicked point in both
// coordinates: (away, lateral) in the top view, (away, elevation) in the side
// view; -1 when none is. Works on lists of owning or plain pointers.
template <class List>
long findNear(const List &list, double away, double other, bool profile)
{
    long i = 0;
    for (const auto &item : list) {
        const VakData &r = *item;
        if (r.isNearAway(away) && (profile ? r.isNearElevation(other) : r.isNearLateral(other)))
            return i;
        ++i;
    }
    return -1;
}

// Makes the first record strictly within 1 m of a clicked point current (see
// findNear); false, and the current record unchanged, when none is.
template <class T>
bool selectNear(const std::vector<std::unique_ptr<T>> &list, T *&current, double away, double other,
                bool profile)
{
    const long i = findNear(list, away, other, profile);
    if (i < 0)
        return false;
    current = list[std::size_t(i)].get();
    return true;
}

// Makes the record after the current one current, wrapping to the first (also
// when none is current). Nothing happens on an empty list.
template <class T>
void stepNext(const std::vector<std::unique_ptr<T>> &list, T *&current)
{
    if (list.empty())
        return;
    const long i = indexOf(list, current);
    current = (i < 0 || std::size_t(i) + 1 >= list.size()) ? list.front().get() : list[std::size_t(i) + 1].get();
}

// Makes the record before the current one current, wrapping to the last (also
// when none is current). Nothing happens on an empty list.
template <class T>
void stepPrev(const std::vector<std::unique_ptr<T>> &list, T *&current)
{
    if (list.empty())
        return;
    const long i = indexOf(list, current);
    current = i <= 0 ? list.back().get() : list[std::size_t(i) - 1].get();
}

// Removes the current record from the list; the record after it, or the last
// one, becomes current (null when the list is empty). False when current is
// not in the list.
template <class T>
bool eraseCurrent(std::vector<std::unique_ptr<T>> &list, T *&current)
{
    const long index = indexOf(list, current);
    if (index < 0)
        return false;
    list.erase(list.begin() + index);
    if (list.empty())
        current = nullptr;
    else if (std::size_t(index) < list.size())
        current = list[std::size_t(index)].get();
    else
        current = list.back().get();
    return true;
}

// The record of lowest elevation, the first one in list order on ties; null
// for an empty list.
template <class T>
const T *lowest(const std::vector<std::unique_ptr<T>> &list)
{
    const T *low = nullptr;
    for (const auto &r : list) {
        if (!low || elevationOf(*r) < elevationOf(*low))
            low = r.get();
    }
    return low;
}

// A box round record positions: minimum away, lateral, elevation, then maximum.
struct Extent {
    double minAway = 0, minLateral = 0, minElevation = 0;
    double maxAway = 0, maxLateral = 0, maxElevation = 0;

    void get(double &a0, double &l0, double &e0, double &a1, double &l1, double &e1) const
    {
        a0 = minAway;
        l0 = minLateral;
        e0 = minElevation;
        a1 = maxAway;
        l1 = maxLateral;
        e1 = maxElevation;
    }
};

// The exact bounds of the records' positions (a list of owning or plain
// pointers); false when there are none.
template <class List>
bool strictExtent(const List &list, Extent &box)
{
    bool first = true;
    for (const auto &item : list) {
        const VakData &r = *item;
        double a, l, e;
        r.getAway(a);
        r.getLateral(l);
        r.getElevation(e);
        if (first) {
            box = {a, l, e, a, l, e};
            first = false;
            continue;
        }
        box.minAway = std::min(box.minAway, a);
        box.minLateral = std::min(box.minLateral, l);
        box.minElevation = std::min(box.minElevation, e);
        box.maxAway = std::max(box.maxAway, a);
        box.maxLateral = std::max(box.maxLateral, l);
        box.maxElevation = std::max(box.maxElevation, e);
    }
    return !first;
}

// The extent a layer offers the views: the bounds, widened to at least 1 m
// round the first record, then 5 m more on away and lateral. The elevation
// interval narrows by 5 m at each end (the views use only its midpoint and
// span). With no record: (-10, -10, 10) to (10, 10, -10).
template <class List>
Extent paddedExtent(const List &list)
{
    Extent box;
    if (!strictExtent(list, box))
        return {-10, -10, 10, 10, 10, -10};
    const VakData &first = **list.begin();
    double a, l, e;
    first.getAway(a);
    first.getLateral(l);
    first.getElevation(e);
    box.minAway = std::min(box.minAway, a - 1.0) - 5.0;
    box.minLateral = std::min(box.minLateral, l - 1.0) - 5.0;
    box.minElevation = std::min(box.minElevation, e - 1.0) + 5.0;
    box.maxAway = std::max(box.maxAway, a + 1.0) + 5.0;
    box.maxLateral = std::max(box.maxLateral, l + 1.0) + 5.0;
    box.maxElevation = std::max(box.maxElevation, e + 1.0) - 5.0;
    return box;
}

} // namespace VakRecords
