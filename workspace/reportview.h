#pragma once
// Form of the report window: a tool bar with "Save As HTML" and "Print", the
// report text and a Done button. The cells of a report's tables keep their
// text on one line (a little apart); a table wider than the window scrolls.

#include <QDialog>

#include "ui_reportview.h"

class ReportView : public QDialog, public Ui::ReportView
{
    Q_OBJECT

public:
    explicit ReportView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                        Qt::WindowFlags f = {});
    ~ReportView() override;

public slots:
    virtual void setText(QString html);
    virtual void print();
    virtual void publish();

protected slots:
    virtual void languageChange();

protected:
    // The least size the window opens at.
    static constexpr QSize LeastSize{600, 338};

    // The size the report `html` takes when it is as narrow as it can be
    // without breaking a cell: a date or a number never breaks inside. It is
    // measured on a copy of the page in which each long table keeps only the
    // rows that set its width (its first rows and, for each column, those
    // with the longest cells); the rows left out add their share of height.
    QSize contentSize(const QString &html) const;
    // Opens the window large enough to show `content` (a size within the
    // text view) where the screen's free area allows, never below LeastSize.
    void sizeToContent(const QSize &content);
    // Puts `html` into the text view without laying it out: the page is laid
    // out once, when the window shows at the size it opens at.
    void setPageUnlaid(const QString &html);
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int Slack = 4;
    // Shows or hides the scroll bar across: a page at least as narrow as
    // the view needs none, though the laid-out tables may reach a pixel or
    // two past it.
    void fitScrollBarAcross();

    // What sizeToContent() was asked to show, with room to spare; empty
    // when nothing was.
    QSize wantedContent;
    // The width the page needs (contentSize()); -1 when unknown.
    int neededWidth = -1;
};
