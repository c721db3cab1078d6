#pragma once
// The user's preferences, kept in "vak.cfg" in the working directory, and the
// formatting of lengths, percentages, angles, dates and times that follows them.
// The dialogs that edit them are PreferencesDialogs; the page sizes are
// SheetLayout's table.
//
// There is no global instance: whoever formats or enters lengths makes its own,
// calls load() and drops it when done.

#include <QFont>
#include <QObject>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include "vakstream.h"

class QDate;
class QTime;

class VakPreferences : public QObject {
    Q_OBJECT
public:
    explicit VakPreferences(QObject *parent = nullptr);
    ~VakPreferences() override;

    // Reads the file, or runs the settings dialog when there is none.
    void load();
    // Takes the values from the file. False when the file cannot be opened, belongs
    // to another product, has a version this reader does not know or is cut short;
    // nothing is changed then.
    bool read();
    // Writes the file whole, in the current format. False when it could not be written.
    bool write();

    QString getLanguage() const;
    QFont getFont() const;
    bool isImperial() const;
    // Decimals of metre and percent texts, kept within 0..99.
    int getDecimals() const;
    QString getDecimalMark() const;
    QString getProductName() const;
    QString getVersion() const;
    // The About box's text: the product title and the version row.
    QString aboutText() const;

    QString formatLength(int mm) const;
    QString formatPercent(int thousandths) const;
    QString formatDegrees(int grade) const;
    QString formatDate(const QDate &date) const;
    QString formatTime(const QTime &time) const;

    // The 30 printer page sizes in stored order, and the page size of a stored index
    // (Letter for an index out of range). See SheetLayout.
    static QStringList pageSizeNames();
    static QPageSize::PageSizeId pageSizeId(int index);
    // The stored index of a printer page size; the count of sizes (30) for a
    // size that is not among them.
    static int pageSizeIndex(QPageSize::PageSizeId id);
    // The paper of a stored index in whole millimetres, portrait; false (and
    // 0 x 0) for an index out of range.
    static bool pageSizeMm(int index, int &widthMm, int &heightMm);

public slots:
    // The dialogs (see PreferencesDialogs).
    void showProperties();
    void showUnits();
    void showPageSetup();
    void showAbout();
    int getPageSize() const;
    bool isLandscape() const;

private:
    friend class PreferencesDialogs;

    void setFont(const QFont &f);
    // A stored order value: anything but 0, 1 or 2 becomes 0.
    static int orderValue(qint32 v);
    // A stored units value: 1 (imperial) or 0 (metric).
    static int unitsValue(qint32 v);

    QString language;
    QString productName;
    QString makerCode;
    double formatVersion;
    QString fileName;
    QFont font;
    // The font exactly as it stands in the file, so that writing back an unchanged
    // font keeps its bytes.
    VakStream::FontRecord fontRecord;
    int imperial;
    int timeOrder[3];
    int dateOrder[3];
    int decimals;
    QString decimalMark;
    QString version;
    QString reserved;
    int pageSize;
    int landscape;
};
