#pragma once
// The layer document of one backream pass: the pipes recorded while the
// reamer is pulled back from the exit towards the entry, from the tracker
// display or typed in, and the pipes deleted from the pass. The chain starts
// at an origin pipe (unless the first pipe is located) and runs backwards;
// nothing is predicted.

#include "borelink.h"
#include "pipeoutput.h"
#include "reampipe.h"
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

class ReamDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    using PipeList = std::vector<std::unique_ptr<ReamPipe>>;
    // Report columns as the bore's; a pass has no pitch column in degrees.
    using Column = PipeOutput::Column;
    using enum PipeOutput::Column;

    // The record version this document writes and the newest it reads.
    static constexpr double RecordVersion = 3.0;

    explicit ReamDoc(QObject *parent = nullptr);
    ~ReamDoc() override;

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
    // ColPitchDegrees is never chosen.
    bool getColumn(int column) const;
    void setColumn(int column, bool on);

    // Opens or closes the link to the tracker display.
    virtual void setConnection(bool connect, int port, bool orvMode);

    // The pass: the origin (when made), then the recorded pipes.
    const std::vector<TLessData *> &displayList() const { return display; }
    const PipeList &recordedPipes() const { return pipes; }
    const PipeList &deletedPipes() const { return deleted; }
    const PipeList &originPipes() const { return origin; }
    TLessData *currentPipe() const;
    int currentIndex() const { return current; }
    void setCurrentIndex(int index);

    bool importDisplayFile(const QString &fileName);
    bool importConvertedFile(const QString &fileName);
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
    // True when every pipe of the pass is projected or modified.
    bool isReversible() override;
    bool reverseLayer(double centreAway) override;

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
    virtual void updateDrillString();
    virtual void addPipe(DataTev *record);
    virtual void addPipe(DataOrv *record);
    virtual void delPipe(DataTev *record);
    virtual void delPipe(DataOrv *record);
    virtual void curPipe(DataTev *record);
    virtual void curPipe(DataOrv *record);
    virtual void dmpPipe(DownloadOrv *download);
    virtual void pinged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }

    std::unique_ptr<ReamPipe> newPipe();
    // Decodes and stores a display record; throws the decoder's or the
    // numbering's text, with nothing changed, when it cannot be stored.
    void storeRecord(DataOrv *record);
    void storeRecord(DataTev *record);
    void storePipe(std::unique_ptr<ReamPipe> pipe, RawData *record);
    // A store from the live link: nothing thrown leaves it; a refused record
    // gets no reply word.
    void storeLive(const std::function<void()> &store, RawData *record);
    TLessData *dropLastPipe();
    // The answer to a query: the last recorded pipe, copied.
    std::unique_ptr<ReamPipe> lastPipe();
    virtual void inform(const QString &text);
    virtual void alert(const QString &text);

    bool selectNear(double away, double other, bool profile);
    bool editCurrent(bool evenHidden, const std::function<bool(TLessData &)> &edit);
    bool moveCurrent(const std::function<void(TLessData &)> &place);
    void emitRefresh(const TLessData &pipe);
    void drawPipes(QPainter *p, MapWidget *map, bool side);
    void drawMarks(QPainter *p, MapWidget *map, bool side);
    void sortPipes();
    int indexInDisplay(const TLessData *pipe) const;
    bool isRecorded(const TLessData *pipe) const;

    bool connected = false;
    bool flags = false;
    int pipeLength = 3000;
    int diameter = 450;
    int minBend = 40000;
    std::vector<TLessData *> display;
    int current = -1;
    PipeList pipes;
    PipeList deleted;
    PipeList origin;
    BoreLink link{this};
    bool refusalTold = false;
    int port = 1;
    bool orvMode = true;
    PipeOutput::Columns columns{true, true, true, true, true, false, false,
                                false, false, false, true, true, true, true};
    QString converterLibrary;
};
