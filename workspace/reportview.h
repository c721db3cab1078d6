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
    // Any text is measured, however odd its HTML (cells outside rows, tags
    // never closed or cut off). A first guess at the window's size: the page
    // as the view lays it out has the last word (showEvent()).
    QSize contentSize(const QString &html) const;
    // Opens the window large enough to show `content` (a size within the
    // text view) where the screen's free area allows, never below LeastSize.
    void sizeToContent(const QSize &content);
    // Puts `html` into the text view without laying it out: the page is laid
    // out once, when the window shows at the size it opens at.
    void setPageUnlaid(const QString &html);
    // As the window opens, it grows by what its content turns out to need
    // beyond the guess sizeToContent() was given (a tool bar taller than its
    // hint, a page laid out wider or taller than measured), where the screen
    // allows.
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int Slack = 4;
    // How far the page as the view last laid it out reaches past the view's
    // right edge, in pixels and their fractions (less than zero when the
    // page is narrower than the view).
    qreal pageOverflow() const;
    // Whether a page that reaches `overflow` pixels past the view has nothing
    // but blank there: the page's margin and the blank right edge its tables
    // keep (the spacing outside their outer cells), that edge only where no
    // text outside the tables reaches into it. Compared as laid out, a
    // fraction of a pixel more than the blank counts.
    bool onlyBlankPast(qreal overflow) const;
    // Whether a line of the page outside its tables, as laid out, ends past
    // `viewWidth`.
    bool inkPastView(int viewWidth) const;
    // Shows the scroll bar across when the page as last laid out in the view
    // has more than blank past it (onlyBlankPast()), scrolling by the page's
    // overflow rounded up to a whole pixel, so that its right edge is always
    // reached; hides it (with no range to scroll) otherwise. Run whenever the
    // view sets the bar's range, which it does after every layout and every
    // change of the view's size.
    void fitScrollBarAcross();
    // Grows the window to the page as laid out in the view, where the screen
    // allows: wider by the same figure the bar would scroll by, where more
    // than blank lies past the view.
    void growToPage();

    // What sizeToContent() was asked to show, with room to spare; empty
    // when nothing was.
    QSize wantedContent;
    // Set by sizeToContent(): the next show may grow the window to its page.
    bool opening = false;
    // pageOverflow() when the view last set the bar's range.
    qreal overflowAcross = 0;
    // Set while the bar's range is set here, not by the view.
    bool settingAcross = false;
};
