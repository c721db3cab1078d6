#pragma once
// One drill pipe of a bore or backream: where its far end lies, the depth
// below the ground there, the tracker readings taken at it, its length, the
// bend radius against the pipe before it and its status flags.

#include "vakdata.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

class DataOrv;
class DataTev;

class TLessData : public QObject, public VakData {
    Q_OBJECT
public:
    // Pipe numbers run from MinRod to MaxRod.
    static constexpr int MinRod = 0;
    static constexpr int MaxRod = 2047;
    // Depth above which a walkover depth sets the elevation of a chained pipe.
    static constexpr double WalkoverDepth = 0.5;

    // Whether a new pipe reads the clock. A pipe typed in takes today's date
    // and the current time (Now); a pipe about to be filled from a record or
    // a file leaves both null for its reader (Unset), as reading the local
    // time is far slower than reading the pipe.
    enum class Stamp { Now, Unset };

    explicit TLessData(QObject *parent = nullptr);
    explicit TLessData(Stamp stamp, QObject *parent = nullptr);
    ~TLessData() override;

    // Answers the ground questions of the pipes it is set on without a
    // connection of each pipe's getElevation signal: a document holding
    // thousands of pipes relays them all through one. Asked before the
    // signal's own receivers; it must outlive the pipes it is set on.
    class GroundRelay {
    public:
        virtual void relayElevation(double away, double &elevation) = 0;

    protected:
        ~GroundRelay() = default;
    };
    void setGroundRelay(GroundRelay *relay) { groundRelay = relay; }

    // The pipe editor's length boxes (length, depth, away, lateral) take up
    // to 5 km either way; the properties dialog's the same.
    static constexpr int MaxLengthMm = 5000000;
    static bool isDialogLength(qint32 mm) { return mm >= -MaxLengthMm && mm <= MaxLengthMm; }

    // Whether n is a pipe number a record can carry. Callers that number
    // pipes check this (or use trySetRod) rather than catching setRod.
    static bool isValidRod(int n) { return n >= MinRod && n <= MaxRod; }

    // --- VakData side: payload stream form and the pipe editor.
    void copy(const VakData &other) override;
    QDataStream &read(QDataStream &s) override;
    bool isFinite() const override;
    // Pitch and yaw (radians) stay within this either way. No real turn comes
    // near it, but an entry pitch taken from a steep exit slope can be many
    // radians; far beyond it the drill string's arithmetic would overflow.
    static constexpr double MaxAngle = 1.0e9;

    // Finite, with a length and a depth the pipe editor's boxes can hold and
    // pitch and yaw within MaxAngle. The drill string built from such pipes
    // stays finite: a pipe read from a file must pass this to be taken.
    bool isInRange() const;
    QDataStream &write(QDataStream &s) const override;
    // The pipe editor on the pipe's own values, on a top-view point or on a
    // side-view point. Refused (false, no dialog) for a projected pipe; true
    // when the user accepted and the values were taken over.
    bool editItem() override;
    bool editBase(double awayAt, double lateralAt) override;
    bool editProfile(double awayAt, double elevationAt) override;

signals:
    // Asks for the ground elevation under `away`; left alone when nobody answers.
    void getElevation(double away, double &elevation);

public:
    virtual void getElevation(double &v) const { VakData::getElevation(v); }
    virtual int getElevationMm() const { return VakData::getElevationMm(); }

    // Display records (throw "Checksum failed" when a record fails its test).
    virtual void encodeTev(DataTev *record);
    virtual void encodeOrv(DataOrv *record);
    virtual void decodeTev(DataTev *record);
    virtual void decodeOrv(DataOrv *record);

    // Every field but the range message, position and flags included.
    virtual void copy(const TLessData &other);
    // One line of the converted-bore text file "kx_bore.txt".
    virtual void readKxLine(const QString &line);
    // Shows the read-only pipe view; always false (nothing changes).
    virtual bool viewData();

    virtual int getRod() const { return rod; }
    // Throws the range message (a QString) for a number outside MinRod..MaxRod
    // and keeps the old number.
    virtual void setRod(int n);
    // The same without throwing: false (and the old number kept) when n is
    // outside the range.
    bool trySetRod(int n);

    virtual bool isDeleted() const { return deleted; }
    virtual bool isProjected() const { return projected; }
    virtual bool isModified() const { return modified; }
    virtual void setDeleted(bool on) { deleted = on; }
    virtual void setModified(bool on) { modified = on; }
    virtual void setProjected(bool on) { projected = on; }
    virtual void setChained(bool on) { manual = !on; }
    virtual bool isChained() const { return !manual; }
    virtual void setWalkover(bool on) { walkover = on; }
    virtual bool isWalkover() const { return walkover; }
    virtual void setMetric(bool on) { metric = on; }

    virtual void getDate(QDate &d) const { d = date; }
    virtual void setDate(const QDate &d) { date = d; }
    virtual void getTime(QTime &t) const { t = time; }
    virtual void setTime(const QTime &t);
    // Date and time of now, from one reading of the clock.
    void stampNow();
    // The clock every pipe's date and time is read from: each call is one
    // reading of it. The local time, unless setClock put another clock in
    // place (tests count and fix the readings so); an empty one puts the
    // local time back.
    using Clock = std::function<QDateTime()>;
    static QDateTime now();
    static void setClock(Clock clock);

    virtual void getAway(double &v) const { VakData::getAway(v); }
    virtual int getAwayMm() const { return VakData::getAwayMm(); }
    virtual void getLateral(double &v) const { VakData::getLateral(v); }
    virtual int getLateralMm() const { return VakData::getLateralMm(); }

    virtual void getDepth(double &v) const { v = depth; }
    virtual int getDepthMm() const { return roundInt(depth * 1000.0); }
    virtual void setDepth(double d);
    virtual void setDepthMm(int mm);

    virtual int getRoll() const { return roll; }
    virtual void setRoll(int r);
    virtual int getBattery() const { return battery; }
    virtual int getTemperature() const { return temperature; }

    virtual void getPitch(double &v) const { v = pitch; }
    virtual int getPitchGrade() const;
    virtual void setPitchGrade(int grade);
    virtual void setPitch(double p) { pitch = p; }

    virtual int getYawGrade() const;
    virtual void getYaw(double &v) const { v = yaw; }
    virtual void setYawGrade(int grade);
    virtual void setYaw(double y) { yaw = y; }

    virtual int getBendMm() const { return roundInt(bend * 1000.0); }
    virtual void setBendMm(int mm) { bend = mm * 0.001; }
    virtual void setBend(double b) { bend = b; }

    virtual int getAux() const { return aux; }
    virtual void setAux(int a) { aux = qint16(a); }

    virtual void setLengthMm(int mm) { length = mm * 0.001; }
    virtual void setLength(double l) { length = l; }
    virtual int getLengthMm() const { return roundInt(length * 1000.0); }

    // Lays this pipe from the end of `previous` (straight, or along a circular arc).
    virtual void bendFrom(const TLessData &previous);
    virtual void positionFrom(const TLessData &previous);
    // elevation := ground - depth; depth := ground - elevation.
    virtual void updateElevation();
    virtual void updateDepth();
    virtual double getLength() const { return length; }

    // --- Plain accessors of the remaining readings and flags.
    double getDepth() const { return depth; }
    double getPitch() const { return pitch; }
    double getYaw() const { return yaw; }
    double getBend() const { return bend; }
    double getReserve() const { return reserve; }
    void setReserve(double r) { reserve = r; }
    QDate getDate() const { return date; }
    QTime getTime() const { return time; }
    void setBattery(int b) { battery = qint16(b); }
    void setTemperature(int t) { temperature = qint16(t); }
    int getWordA() const { return wordA; }
    int getWordB() const { return wordB; }
    void setWordA(int w) { wordA = quint16(w); }
    void setWordB(int w) { wordB = quint16(w); }
    bool isMetric() const { return metric; }
    bool isYawNegative() const { return yawNegative; }
    void setYawNegative(bool on) { yawNegative = on; }
    bool isYawPercent() const { return yawPercent; }
    void setYawPercent(bool on) { yawPercent = on; }
    bool isManual() const { return manual; }
    bool isRawDepth() const { return rawDepth; }
    void setRawDepth(bool on) { rawDepth = on; }
    bool isRollDegrees() const { return rollDegrees; }
    void setRollDegrees(bool on) { rollDegrees = on; }
    bool isPitchTenths() const { return pitchTenths; }
    void setPitchTenths(bool on) { pitchTenths = on; }
    bool isRawYaw() const { return rawYaw; }
    void setRawYaw(bool on) { rawYaw = on; }

    // The ground elevation under `away` as the owner answers it (0 unanswered).
    double groundAt(double awayAt);

protected:
    // The displacement from the end of `previous` to this pipe's end (away,
    // lateral, elevation), straight or along a circular arc; sets the bend.
    void chordFrom(const TLessData &previous, double &dx, double &dl, double &dz);

private:
    friend class DisplayRecordCodec;
    // The payload's fields from the first `count` of its bytes as the
    // stream holds them.
    void readPayload(const uchar *bytes, int count, bool bigEndian);
    bool runEditor(int awayMm, int lateralMm, int depthMm, bool manualLocate);

    GroundRelay *groundRelay = nullptr;

protected:
    QDate date;
    QTime time;
    bool metric = true;
    bool yawNegative = true;
    bool yawPercent = true;
    bool deleted = false;
    bool projected = false;
    bool modified = false;
    bool manual = false;
    bool walkover = true;
    bool rawDepth = false;
    bool rollDegrees = false;
    bool pitchTenths = true;
    bool rawYaw = false;
    qint16 rod = 0;
    qint16 aux = 0;
    double depth = 0.0;
    qint16 roll = 9;
    qint16 battery = 100;
    qint16 temperature = 10;
    quint16 wordA = 0;
    quint16 wordB = 0;
    double reserve = 0.0;
    double pitch = 0.0;
    double yaw = 0.0;
    double bend = 0.0;
    double length = 1.0;
    QString rangeMessage;
};
