#pragma once
// Third page of the entry-reversing wizard: whether to save the job as it is
// before reversing it, and under which name.

#include "revthree.h"

#include <functional>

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

    // Seams for the questions Browse asks. Each defaults to the real dialog.
    // The file to save to; empty when cancelled.
    std::function<QString()> chooseFile;
    // Whether an existing file may be overwritten.
    std::function<bool(const QString &name)> confirmOverwrite;

public slots:
    void onCancel() override;
    void onNext() override;
    virtual void onPrev();
    void onClickedSaveAs() override;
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
