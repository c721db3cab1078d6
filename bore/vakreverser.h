#pragma once
// The entry-reversing wizard: three pages on a stack (whether the job can be
// reversed, the pitches after reversal, the backup), moving forward only.

#include "reverser.h"

class QStackedWidget;
class VakPreferences;
class VakRevOne;
class VakRevTwo;
class VakRevThree;

class VakReverser : public Reverser
{
    Q_OBJECT

public:
    explicit VakReverser(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~VakReverser() override;

    void setReversible(bool ok);
    void setNewEntryPitch(int v);
    void setNewExitPitch(int v);
    void setAutomaticEntry(bool automatic);
    void setSaveBackup(bool on);
    void setBackupFilename(const QString &name);
    int getNewEntryPitch() const;
    bool getSaveBackup() const;
    QString getBackupFilename() const;
    // Whether the user chose the backup name and agreed to replace the file
    // that had it.
    bool getReplaceBackup() const;

    QStackedWidget *pageStack() const { return stack; }
    VakRevOne *firstPage() const { return pageOne; }
    VakRevTwo *secondPage() const { return pageTwo; }
    VakRevThree *thirdPage() const { return pageThree; }

public slots:
    void processCancel() override;
    void processAccept() override;
    void processPageOne() override;
    void processPageTwo() override;
    void processPageThree() override;

private:
    QStackedWidget *stack = nullptr;
    VakRevOne *pageOne = nullptr;
    VakRevTwo *pageTwo = nullptr;
    VakRevThree *pageThree = nullptr;
    VakPreferences *preferences = nullptr;
};
