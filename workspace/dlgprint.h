#pragma once
// The print dialog of the workspace: which pages to print (the map at the zoom
// level, the visible screen, the selected layer's report), the zoom level, and
// whether to preview first. It lives as long as the workspace, so its choices
// persist between print commands.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class dlgPrint : public QDialog
{
    Q_OBJECT

public:
    explicit dlgPrint(QWidget *parent = nullptr, const QString &caption = QString());
    ~dlgPrint() override;

    bool isPreview() const { return preview; }
    bool mapChecked() const;
    bool screenChecked() const;
    bool reportChecked() const;
    int getScale() const;

    QTreeWidget *pageList() const { return list; }
    QTreeWidgetItem *mapItem() const { return itemMap; }
    QTreeWidgetItem *screenItem() const { return itemScreen; }
    QTreeWidgetItem *reportItem() const { return itemReport; }
    QSpinBox *scaleBox() const { return spin; }
    QPushButton *previewButton() const { return bttnPreview; }
    QPushButton *printButton() const { return bttnPrint; }

public slots:
    void setAll();
    void clearAll();
    void onPreview();
    void onPrint();
    void setScale(int percent);

private:
    QTreeWidget *list = nullptr;
    QTreeWidgetItem *itemMap = nullptr;
    QTreeWidgetItem *itemScreen = nullptr;
    QTreeWidgetItem *itemReport = nullptr;
    QPushButton *bttnPreview = nullptr;
    QPushButton *bttnPrint = nullptr;
    QGroupBox *scale = nullptr;
    QSpinBox *spin = nullptr;
    bool preview = false;
};
