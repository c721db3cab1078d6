#pragma once
// Third page of the entry-reversing wizard: whether to save the job as it is
// before reversing it, and under which name.

#include "revthree.h"

class VakRevThree : public RevThree
{
    Q_OBJECT

public:
    explicit VakRevThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakRevThree() override;

    void setSaveBackup(bool on);
    bool getSaveBackup() const { return saveBackup; }
    // A name given here (the free one the wizard proposes) never replaces a
    // file; one chosen with Browse whose file the user agreed to overwrite does.
    void setBackupFilename(const QString &name);
    QString getBackupFilename() const { return backupFilename; }
    bool getReplaceBackup() const { return replaceBackup; }

public slots:
    void onCancel() override;
    void onNext() override;
    virtual void onPrev();
    void onClickedSaveAs() override;
    // Browse: asks (through the asker) for the file to save to, with ".vak"
    // added when missing; an existing file is taken only after a Yes to
    // overwriting it, a No asks for another name.
    void onChooseBackupFilename() override;

signals:
    void requestCancel();
    void requestNext();
    void requestPrev();

private:
    bool saveBackup = true;
    QString backupFilename;
    bool replaceBackup = false;
};
