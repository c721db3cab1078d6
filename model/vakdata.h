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

} // namespace VakRecords
