#pragma once
// The layer document of one actual bore: the drill pipes recorded from the
// tracker display or typed in, the pipes deleted from the bore, and the
// predicted pipes that carry the drill string on along the plan to the exit.

#include "borelink.h"
#include "pipeimport.h"
#include "pipeoutput.h"
#include "tlessdata.h"
#include "vakdoc.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class DataOrv;
class DataTev;
class RawData;
struct DownloadOrv;

class BoreDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    using PipeList = std::vector<std::unique_ptr<TLessData>>;

    // Columns of the HTML report, in report order.
    using Column = PipeOutput::Column;
    using enum PipeOutput::Column;

    // The record version this document writes and the newest it reads.
    static constexpr double RecordVersion = 3.0;
    // The format number at the head of a display job file.
    static constexpr qint32 DisplayFileFormat = PipeImport::DisplayFileFormat;

    explicit BoreDoc(QObject *parent = nullptr);
    ~BoreDoc() override;

    void setFlags(bool on);
    bool getFlags() const { return flags; }
    void setDiameter(int mm);
    int getDiameter() const { return diameter; }
    void setPipeLength(int mm);
    int getPipeLength() const { return pipeLength; }
    void setBendRadius(int mm);
    int getBendRadius() const { return minBend; }
    // Diameter, pipe length and bend radius stay within the range of the
    // properties dialog's length boxes; a record holding more is refused.
    static constexpr qint32 MaxLengthMm = TLessData::MaxLengthMm;
    static bool isDialogLength(qint32 mm) { return TLessData::isDialogLength(mm); }
    bool isConnected() const { return connected; }
    int getPort() const { return port; }
    bool isOrvMode() const { return orvMode; }
    bool getColumn(int column) const;
    void setColumn(int column, bool on);

    // Opens or closes the link to the tracker display.
    virtual void setConnection(bool connect, int port, bool orvMode);

    // The whole drill string: recorded pipes, then the predicted ones.
    const std::vector<TLessData *> &displayList() const { return display; }
    const PipeList &recordedPipes() const { return pipes; }
    const PipeList &deletedPipes() const { return deleted; }
    const PipeList &projectedPipes() const { return projected; }
    // The selected pipe of the drill string, or null.
    TLessData *currentPipe() const;
    int currentIndex() const { return current; }
    void setCurrentIndex(int index);

    // Entry search from an entry pitch grade and an away in millimetres.
    bool planFromPitch(int pitchGrade, int awayMm);

    // Adds the pipes of a display job file (".orv") to the end of the drill
    // string. False, with a message to the user, when nothing could be added.
    bool importDisplayFile(const QString &fileName);
    // Converts an older job file (".trk") and adds its pipes.
    bool importConvertedFile(const QString &fileName);
    // The converter library to use; empty means the one beside the program.
    void setConverterLibrary(const QString &path) { converterLibrary = path; }

    // --- The layer interface.
    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                         double &maxAway, double &maxLateral, double &maxElevation) override;
    void importData() override;
    void exportData() override;
    void saveDXF(QTextStream &s, int typeCode) override;
    QString createReport(QString jobName) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;
    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void currentPosition(double &away, double &lateral, double &elevation) override;
    bool addItem() override;
    bool addItemAt(double away, double lateral, double elevation) override;
    bool deleteItem() override;
    bool selectBase(double away, double lateral) override;
    bool selectProfile(double away, double elevation) override;
    bool selectNext() override;
    bool selectPrev() override;
    bool editBase(double away, double lateral) override;
    bool editProfile(double away, double elevation) override;
    bool editItem() override;
    bool moveBase(double away, double lateral) override;
    bool moveProfile(double away, double elevation) override;
    bool canImport() override { return true; }
    bool canExport() override { return true; }
    bool isReversible() override { return true; }
    bool calcEntryPitch() override;
    bool estimateExitPitch() override;
    void getEntryPitch(double &pitch) override { pitch = entryPitch; }
    void getExitPitch(double &pitch) override { pitch = exitPitch; }
    void setExitPitch(double pitch) override { exitPitch = pitch; }
    bool reverseLayer(double centreAway) override;

signals:
    void getElevation(double away, double &elevation);
    void getPlanParameter(TLessData &pipe);
    void checkTopo(double away, bool *covered);
    void refreshMap(double away, double lateral, double elevation);
    void titleChanged();
    void visibilityChanged();
    void connectionChanged();
    void dataChanged();
    void diameterChanged();
    void lengthChanged();
    void bendChanged();
    void sendMessage(QString text);
    void sendError(QString text);

public slots:
    virtual void updateDrillString();
    virtual void addPipe(DataTev *record);
    virtual void addPipe(DataOrv *record);
    virtual void delPipe(DataTev *record);
    virtual void delPipe(DataOrv *record);
    virtual void curPipe(DataTev *record);
    virtual void curPipe(DataOrv *record);
    // A download the display started while connected: the download wizard
    // opens on its last page to save the jobs.
    virtual void dmpPipe(DownloadOrv *download);
    virtual void pinged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }

    // A new pipe whose ground questions reach this document's relay.
    std::unique_ptr<TLessData> newPipe();
    // Stores a decoded pipe (reply word, placement, lists) and rebuilds.
    // Throws the numbering's text, with nothing changed, for a pipe past the
    // last pipe number.
    // With `rebuild` false the drill string is left for the caller to
    // rebuild once (an import of many records). Returns the stored pipe.
    TLessData *storePipe(std::unique_ptr<TLessData> pipe, RawData *record, bool rebuild = true);
    // Decodes and stores a display record; throws the decoder's or the
    // numbering's text, with nothing changed, when it cannot be stored.
    TLessData *storeRecord(DataOrv *record, bool rebuild = true);
    void storeRecord(DataTev *record);
    // A store from the live link: a record that cannot be stored is refused
    // (no reply word), and the user is told once for a run of refusals.
    template <class Record> void storeLive(Record *record);
    // Moves the last recorded pipe to the deleted list; the new last one, or null.
    TLessData *dropLastPipe();
    // The pipe the display is asked to drill next, copied (null when none).
    std::unique_ptr<TLessData> nextPipe();
    // Shows a message to the user.
    virtual void inform(const QString &text);
    // Shows an error to the user.
    virtual void alert(const QString &text);

    bool selectNear(double away, double other, bool profile);
    bool editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit);
    bool moveCurrent(const std::function<void(TLessData &)> &place);
    void emitRefresh(const TLessData &pipe);
    static void positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation);

    bool entrySearch(double pitch, double away);
    void drawPipes(QPainter *p, MapWidget *map, bool side);
    void drawMarks(QPainter *p, MapWidget *map, bool side);
    void sortPipes();
    int indexInDisplay(const TLessData *pipe) const;
    double groundAt(double away);
    bool isRecorded(const TLessData *pipe) const;

    bool connected = false;
    bool flags = false;
    int pipeLength = 3000;
    int diameter = 100;
    int minBend = 40000;
    double entryPitch = 0.0;
    double exitPitch = 0.0;
    std::vector<TLessData *> display;
    int current = -1;
    PipeList pipes;
    PipeList deleted;
    PipeList projected;
    BoreLink link{this};   // the display link, open while connected
    bool refusalTold = false;  // a run of refused stores has been reported
    int port = 1;
    bool orvMode = true;
    PipeOutput::Columns columns{true, true, true, true, true, false, false,
                                false, false, false, true, true, true, true};
    QString converterLibrary;
};
