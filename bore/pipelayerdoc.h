#pragma once
// What the bore and backream layer documents have in common: the pipes
// recorded from the tracker display or typed in, the pipes deleted, the list
// of pipes shown with its selection, the link to the display, the layer
// record's frame, the report, export and drawing. Each document builds its
// own shown list from the recorded pipes, places a stored pipe its own way
// and writes its own record tag and report columns.

#include "borelink.h"
#include "pipeoutput.h"
#include "pipepainter.h"
#include "tlessdata.h"
#include "vakdoc.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class DataOrv;
class DataTev;
class RawData;
struct DownloadOrv;

class PipeLayerDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    using PipeList = std::vector<std::unique_ptr<TLessData>>;

    // Columns of the HTML report, in report order.
    using Column = PipeOutput::Column;
    using enum PipeOutput::Column;

    // The record version the documents write and the newest they read.
    static constexpr double RecordVersion = 3.0;
    // Diameter, pipe length and bend radius as a record may hold them: any
    // length a pipe itself may have, so that the pipes given the layer's
    // length still read back. Zero and negative lengths are read as stored
    // (older wizards wrote them); the properties dialog gives positive ones
    // only, and the drill string, drawing and outputs cope with the others.
    // A record holding a length beyond 5 km either way is refused.
    static constexpr qint32 MaxLengthMm = TLessData::MaxLengthMm;
    static bool isStoredLength(qint32 mm) { return TLessData::isDialogLength(mm); }

    ~PipeLayerDoc() override;

    void setFlags(bool on);
    bool getFlags() const { return flags; }
    void setDiameter(int mm);
    int getDiameter() const { return diameter; }
    void setPipeLength(int mm);
    int getPipeLength() const { return pipeLength; }
    void setBendRadius(int mm);
    int getBendRadius() const { return minBend; }
    bool isConnected() const { return connected; }
    int getPort() const { return port; }
    bool isOrvMode() const { return orvMode; }
    // A column the document does not offer is never chosen.
    bool getColumn(int column) const;
    void setColumn(int column, bool on);

    // Opens or closes the link to the tracker display.
    virtual void setConnection(bool connect, int port, bool orvMode);

    // The pipes shown, in order, as the document builds them.
    const std::vector<TLessData *> &displayList() const { return display; }
    const PipeList &recordedPipes() const { return pipes; }
    const PipeList &deletedPipes() const { return deleted; }
    // The selected pipe of the shown list, or null.
    TLessData *currentPipe() const;
    int currentIndex() const { return current; }
    void setCurrentIndex(int index);

    // Adds the pipes of a display job file (".orv"). False, with a message to
    // the user, when nothing could be added.
    virtual bool importDisplayFile(const QString &fileName) = 0;
    // Converts an older job file (".trk") and adds its pipes.
    bool importConvertedFile(const QString &fileName);
    // The converter library to use; empty means the one beside the program.
    void setConverterLibrary(const QString &path) { converterLibrary = path; }

    // --- The layer interface.
    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                         double &maxAway, double &maxLateral, double &maxElevation) override;
    // A recorded pipe, or a shown pipe besides the origin the shown list
    // starts with when there is no recorded pipe (a planned bore's predicted
    // pipes).
    bool holdsData() override;
    void importData() override;
    void exportData() override;
    QString createReport(QString jobName) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;
    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void currentPosition(double &away, double &lateral, double &elevation) override;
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

signals:
    void getElevation(double away, double &elevation);
    void getPlanParameter(TLessData &pipe);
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
    // Rebuilds the shown list from the recorded pipes.
    virtual void updateDrillString() = 0;
    virtual void addPipe(DataTev *record);
    virtual void addPipe(DataOrv *record);
    // The display asks for the pipe to show: the document's answer goes back
    // in the record (left as it is when there is none).
    virtual void curPipe(DataTev *record);
    virtual void curPipe(DataOrv *record);
    // The display deletes its last pipe: the document drops it, and the
    // record carries the new last pipe back (left as it is when there is none).
    virtual void delPipe(DataTev *record) = 0;
    virtual void delPipe(DataOrv *record) = 0;
    // A download the display started while connected: the download wizard
    // opens on its last page to save the jobs.
    virtual void dmpPipe(DownloadOrv *download);
    virtual void pinged();

protected:
    PipeLayerDoc(int diameterMm, PipePainter::Style style, QObject *parent);

    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }

    // --- What each document does its own way.
    // A plain pipe of the document's kind; Stamp::Unset for a pipe that a
    // reader fills at once.
    virtual std::unique_ptr<TLessData> makePipe(TLessData::Stamp stamp) const = 0;
    // The tag of the document's record.
    virtual const QString &recordTag() const = 0;
    // The report column words of the record, written and read in record
    // order; `into` starts as the document's columns.
    virtual void writeColumns(QDataStream &s) const = 0;
    virtual void readColumns(QDataStream &s, PipeOutput::Columns &into) const = 0;
    virtual bool offersColumn(int column) const;
    // Places a pipe from the display, numbered but not yet stored.
    virtual void placeStored(TLessData &pipe) = 0;
    // The answer to the display's query, copied (null when none); it
    // selects the answered pipe and pans the views to it.
    virtual std::unique_ptr<TLessData> answerQuery() = 0;

    // A pipe of the document's kind whose ground questions reach this
    // document's getElevation signal.
    std::unique_ptr<TLessData> newPipe(TLessData::Stamp stamp = TLessData::Stamp::Now);
    // A pipe typed in at a point, not yet edited.
    std::unique_ptr<TLessData> pipeAt(double away, double lateral, double elevation);
    // Lets the user edit the pipe, then stores it: chained at the end, or
    // sorted in when edited free. False, with nothing stored, when cancelled.
    bool addEdited(std::unique_ptr<TLessData> pipe);
    // Stores a decoded pipe (reply word, placement, lists). Throws the
    // numbering's text, with nothing changed, for a pipe past the last pipe
    // number. With `rebuild` false the shown list is left for the caller to
    // rebuild once (an import of many records). Returns the stored pipe.
    TLessData *storePipe(std::unique_ptr<TLessData> pipe, RawData *record, bool rebuild = true);
    // Decodes and stores a display record; throws the decoder's or the
    // numbering's text, with nothing changed, when it cannot be stored.
    TLessData *storeRecord(DataOrv *record, bool rebuild = true);
    void storeRecord(DataTev *record);
    // A store from the live link: nothing thrown leaves it; a refused record
    // gets no reply word, and the user is told once for a run of refusals.
    void storeLive(RawData *record, const std::function<void()> &store);
    // Moves the last recorded pipe to the deleted list; the new last one, or null.
    TLessData *dropLastPipe();
    // Shows a message to the user (through the asker).
    void inform(const QString &text);
    // Shows an error to the user (through the asker).
    void alert(const QString &text);

    bool selectNear(double away, double other, bool profile);
    bool editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit);
    bool moveCurrent(const std::function<void(TLessData &)> &place);
    void emitRefresh(const TLessData &pipe);
    static void positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation);
    // Sets the units of an answer to the display from the user's preferences.
    static void setDisplayUnits(TLessData &answer);
    void drawPipes(QPainter *p, MapWidget *map, bool side);
    void drawMarks(QPainter *p, MapWidget *map, bool side);
    void sortPipes();
    int indexInDisplay(const TLessData *pipe) const;
    bool isRecorded(const TLessData *pipe) const;

    bool connected = false;
    bool flags = false;
    int pipeLength = 3000;
    int diameter;
    int minBend = 40000;
    std::vector<TLessData *> display;
    int current = -1;
    PipeList pipes;
    PipeList deleted;
    BoreLink link{this};   // the display link, open while connected
    bool refusalTold = false;  // a run of refused stores has been reported
    int port = 1;
    bool orvMode = true;
    PipeOutput::Columns columns{true, true, true, true, true, false, false,
                                false, false, false, true, true, true, true};
    QString converterLibrary;

private:
    // Hands the pipes' ground questions on as getElevation().
    struct Ground : TLessData::GroundRelay {
        explicit Ground(PipeLayerDoc *d) : doc(d) {}
        void relayElevation(double away, double &elevation) override;
        PipeLayerDoc *doc;
    };

    const PipePainter::Style style;
    Ground ground{this};
};
